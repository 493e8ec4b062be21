#include "core/Splash.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/Rooms.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace ts {

namespace {
constexpr int kFadeFrames = 20;  // 0.05 more opaque a frame
// The rings of the splash art that fill while it shows: the last is filled
// a sixth of the wait before the start screen opens.
constexpr int kDots = 5;
constexpr double kFirstDotX = 160, kDotGap = 40, kDotY = 610;
}  // namespace

oFirst::oFirst() {
  defineAction("handOver", [this] { handOver(); });
}

void oFirst::create() {
  setSprite("sSplash");
  alpha = 0;
  schedule("handOver", seconds(2));
}

void oFirst::step() {
  // Counted in whole frames, so that it is exactly opaque on the 20th.
  if (fade_ < kFadeFrames) alpha = std::min(1.0, ++fade_ / double(kFadeFrames));
  ++frames_;
}

void oFirst::draw() const {
  drawSelf();
  const int wait = std::max(1, seconds(2));
  const int filled = std::min(kDots, frames_ * (kDots + 1) / wait);
  for (int i = 0; i < filled; ++i)
    drawSprite("sSplashDot", 0, kFirstDotX + i * kDotGap, kDotY, 1, 1, 0, Color::white(), alpha);
}

void oFirst::handOver() {
  Device* device = rt().svc().device;
  if (device && device->networkUp()) {
    // Feed 1 and 2 take turns over the starts that can fetch them.
    GameState& g = gs(rt());
    if (g.daygame == 1)
      g.daygame = 2;
    else if (g.daygame == 2)
      g.daygame = 1;
    SaveFile save(rt());
    save.write(&GameState::daygame);
    save.close();
  }
  rt().gotoRoom(kStartRoom);
}

}  // namespace ts
