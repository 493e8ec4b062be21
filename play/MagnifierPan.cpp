#include "play/MagnifierPan.h"

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "play/MagnifierButton.h"

namespace ts {

namespace {
constexpr double kHoldSeconds = 0.2;
// Below the pictures (the HUD) a touch does not pan.
constexpr double kPicturesEnd = kBottomCopyY + kCopyH;
}  // namespace

void MagnifierPan::create() {
  const Pointer& p = rt().pointer();
  drag_x = p.screenX;
  drag_y = p.screenY;
  expose("drag_x", drag_x);
  expose("drag_y", drag_y);
  defineAction("hold", [this] { gs(rt()).play = playmode::kClosed; });
}

void MagnifierPan::step() {
  const Pointer& p = rt().pointer();
  if (p.pressed) {
    drag_x = p.screenX;
    drag_y = p.screenY;
    schedule("hold", seconds(kHoldSeconds));
  }
  if (p.y <= kPicturesEnd && p.down) {
    // Against the finger's movement: the enlarged pictures follow it.
    panRegions(rt(), drag_x - p.screenX, drag_y - p.screenY);
    drag_x = p.screenX;
    drag_y = p.screenY;
  }
}

void MagnifierPan::globalRelease() {
  cancel("hold");
  if (gs(rt()).play == playmode::kClosed) gs(rt()).play = playmode::kOpen;
}

}  // namespace ts
