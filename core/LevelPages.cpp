/*
 * Chooses the level-select page from the current level, stores it in the game state and then
 * changes room.
 */
#include "core/LevelPages.h"

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"

namespace ts {

int levelCount() {
  // Without a controller the built-in constants stand in.
  const oControl* c = control();
  return c ? c->level : kLevels;
}

int pageCount() {
  const oControl* c = control();
  return c ? c->maxpantallas : kPages;
}

void openLevelSelect(Runtime& rt) {
  GameState& g = gs(rt);
  const int levels = levelCount(), pages = pageCount();
  g.mouse = 1;
  // The division rounds up: at eight to a page, level 8 gives 15 / 8 = 1 and level 9 gives 16 / 8
  // = 2.
  if (g.level >= 1 && g.level <= levels)
    g.pantallas = (g.level + kLevelsPerPage - 1) / kLevelsPerPage;
  else if (g.level == levels + 1)
    g.pantallas = pages;  // the last level has just been won
  else if (g.pantallas < 1 || g.pantallas > pages)
    g.pantallas = 1;
  rt.gotoRoom(kLevelRoom);
}

}  // namespace ts
