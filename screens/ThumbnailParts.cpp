/*
 * Sets the look of a thumbnail's border, plate and badge, and lights the border when its level is
 * chosen.
 */
#include "screens/ThumbnailParts.h"

#include "core/GameState.h"
#include "screens/LevelSelect.h"
#include "screens/MenuDepths.h"

namespace ts {

void ThumbBorder::create() {
  setSprite("sThumbBorder");
  depth = menudepth::kThumb;
}

void ThumbBorder::release() {
  GameState& g = gs(rt());
  if (g.mouse != tapstate::kChosen) return;
  if (g.gridAt(g.level, row::kFoundCount) < 5) {
    blend = {0, 0, 255};
    // One step nearer than the fade, -51 against -50, so the lit border stays visible.
    depth = menudepth::kChosen;
  }
  // Leaving kChosen makes later border releases do nothing.
  g.mouse = tapstate::kLit;
}

void ThumbPlate::create() {
  setSprite("sThumbPlate");
  depth = menudepth::kPlate;
}

void CompletedMark::create() {
  setSprite("sCompleted");
  depth = menudepth::kMark;
}

}  // namespace ts
