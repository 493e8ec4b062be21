/*
 * Brings the ad banner in line with the room just entered, using a flag in the game state that
 * outlasts the placement itself.
 */
#include "core/BannerPlacement.h"

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/Ads.h"

namespace ts {

void oBanner::create() {
  AdService* ads = rt().svc().ads;
  Device* device = rt().svc().device;
  oControl* c = control();
  if (!ads || !device || !c) return;
  GameState& g = gs(rt());
  const std::string& room = rt().roomName();
  if (room == kPlayRoom && g.banner == 0) {
    ads->addBanner(c->gbanner, kBannerSizeCode);
    // A 320 x 50 banner on a 1080 x 1920 display goes to 380, 1870.
    ads->moveBanner(device->displayWidth() / 2 - ads->bannerWidth() / 2, device->displayHeight() - ads->bannerHeight());
    g.banner = 1;
  } else if ((room == kLevelRoom || room == kStartRoom) && g.banner == 1) {
    ads->removeBanner();
    g.banner = 0;
  }
}

}  // namespace ts
