/*
 * Registers the object types of the level-select page and defines its room. The layout places
 * thumbnails, labels, arrows, the swipe and the back controls. The border, plate and badge are
 * defined but not placed, because each thumbnail creates its own at run time.
 */
#include "screens/LevelSelect.h"

#include "core/ObjectNames.h"

#include <string>

#include "engine/Runtime.h"
#include "screens/LevelLabels.h"
#include "screens/LevelThumbnail.h"
#include "screens/Navigation.h"
#include "screens/PageButton.h"
#include "screens/PageSwipe.h"
#include "screens/ThumbnailParts.h"

namespace ts {

void registerLevelSelect(Runtime& rt) {
  for (int slot = 1; slot <= kLevelsPerPage; ++slot)
    rt.defineObject<LevelThumbnail>(obj::oMiniLevels + std::to_string(slot), slot);
  rt.defineObject<ThumbBorder>(obj::oRecuadro);
  rt.defineObject<ThumbPlate>(obj::oMiniLevel);
  rt.defineObject<CompletedMark>(obj::oCompleted);
  rt.defineObject<LevelLabels>("oLevelsLoad");
  rt.defineObject<PageButton>("oFSiguiente", +1);
  rt.defineObject<PageButton>("oFAtras", -1);
  rt.defineObject<PageSwipe>("oPageSwipe");

  using namespace levellayout;
  RoomDef room;
  room.name = kLevelRoom;
  room.layout = {{obj::oBgMenu, 0, 0}, {obj::oCartel, 0, 0}};
  // Slots fill row by row: the remainder picks the column and the quotient the row, so slot 4
  // lands at 260, 290. The tables cover two columns and four rows, so kLevelsPerPage must not
  // exceed 8.
  for (int slot = 1; slot <= kLevelsPerPage; ++slot)
    room.layout.push_back({obj::oMiniLevels + std::to_string(slot), kColumnX[(slot - 1) % 2], kRowY[(slot - 1) / 2]});
  room.layout.push_back({"oLevelsLoad", 0, 0});
  room.layout.push_back({"oFAtras", kPreviousX, kArrowY});
  room.layout.push_back({"oFSiguiente", kNextX, kArrowY});
  room.layout.push_back({"oPageSwipe", 0, 0});
  room.layout.push_back({obj::obj_back, kBackX, kBackY});
  room.layout.push_back({obj::oBack, 0, 0});
  rt.defineRoom(std::move(room));
}

}  // namespace ts
