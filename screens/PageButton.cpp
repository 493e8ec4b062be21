/*
 * Turns the level-select page for both the arrows and the swipe, which share turnPage.
 */
#include "screens/PageButton.h"

#include "core/GameState.h"
#include "core/LevelPages.h"
#include "engine/Runtime.h"
#include "screens/MenuDepths.h"

namespace ts {

PageButton::PageButton(int direction) : Button(0), direction_(direction) {
  setSprite("sArrow");
  imageIndex = direction > 0 ? 1 : 0;
  imageSpeed = 0;
  depth = menudepth::kButton;
}

void turnPage(Runtime& rt, int direction) {
  GameState& g = gs(rt);
  const int pages = pageCount();
  // With 38 pages, 38 + 1 gives 39 and wraps to 1, while 1 - 1 gives 0 and wraps to 38.
  g.pantallas += direction;
  if (g.pantallas > pages) g.pantallas = 1;
  if (g.pantallas < 1) g.pantallas = pages;
  // Thumbnails work out their level in create(), so the room is rebuilt to show the new page.
  rt.restartRoom();
}

void PageButton::action() { turnPage(rt(), direction_); }

}  // namespace ts
