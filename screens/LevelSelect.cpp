#include "screens/LevelSelect.h"

#include <string>

#include "core/Control.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "screens/LevelLabels.h"
#include "screens/LevelThumbnail.h"
#include "screens/Navigation.h"
#include "screens/PageButton.h"
#include "screens/ThumbnailParts.h"

namespace ts {

namespace {

constexpr int kPageSize = 8;

int pageCount() {
  const oControl* c = control();
  return c ? c->maxpantallas : 38;
}

int levelCount() {
  const oControl* c = control();
  return c ? c->level : kLevels;
}

}  // namespace

void openLevelSelect(Runtime& rt) {
  GameState& g = gs();
  const int levels = levelCount(), pages = pageCount();
  g.mouse = 1;
  if (g.level >= 1 && g.level <= levels) g.pantallas = (g.level + kPageSize - 1) / kPageSize;
  else if (g.level == levels + 1) g.pantallas = pages;  // the last level has just been won
  else if (g.pantallas < 1 || g.pantallas > pages) g.pantallas = 1;
  rt.gotoRoom(kLevelRoom);
}

void registerLevelSelect(Runtime& rt) {
  for (int slot = 1; slot <= kPageSize; ++slot)
    rt.defineObject<LevelThumbnail>("oMiniLevels" + std::to_string(slot), slot);
  rt.defineObject<ThumbBorder>("oRecuadro");
  rt.defineObject<ThumbPlate>("oMiniLevel");
  rt.defineObject<CompletedMark>("oCompleted");
  rt.defineObject<LevelLabels>("oLevelsLoad");
  rt.defineObject<PageButton>("oFSiguiente", +1);
  rt.defineObject<PageButton>("oFAtras", -1);

  using namespace levellayout;
  RoomDef room;
  room.name = kLevelRoom;
  room.layout = {{"oBgMenu", 0, 0}, {"oCartel", 0, 0}};
  for (int slot = 1; slot <= kPageSize; ++slot)
    room.layout.push_back({"oMiniLevels" + std::to_string(slot), kColumnX[(slot - 1) % 2], kRowY[(slot - 1) / 2]});
  room.layout.push_back({"oLevelsLoad", 0, 0});
  room.layout.push_back({"oFAtras", kPreviousX, kArrowY});
  room.layout.push_back({"oFSiguiente", kNextX, kArrowY});
  room.layout.push_back({"obj_back", kBackX, kBackY});
  room.layout.push_back({"oBack", 0, 0});
  rt.defineRoom(std::move(room));
}

}  // namespace ts
