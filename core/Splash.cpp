#include "core/Splash.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "core/Rooms.h"

namespace ts {

namespace {
constexpr int kFadeFrames = 20;  // 0.05 more opaque a frame
}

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
}

void oFirst::handOver() {
  Device* device = rt().svc().device;
  if (device && device->networkUp()) {
    // Feed 1 and 2 take turns over the starts that can fetch them.
    GameState& g = gs();
    if (g.daygame == 1) g.daygame = 2;
    else if (g.daygame == 2) g.daygame = 1;
    SaveFile save;
    save.write("daygame", g.daygame);
    save.close();
  }
  rt().gotoRoom(kStartRoom);
}

}  // namespace ts
