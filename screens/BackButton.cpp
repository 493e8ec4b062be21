#include "screens/BackButton.h"

#include <string>

#include "core/PlayOverlay.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "screens/MenuDepths.h"
#include "screens/Navigation.h"

namespace ts {

namespace {
constexpr int kBackFrame = 0, kExitFrame = 1;
}  // namespace

BackButton::BackButton() : Button(1) {
  setSprite("sBack");
  depth = menudepth::kButton;
}

void BackButton::create() {
  Button::create();
  go = 0;
  imageIndex = kBackFrame;
  imageSpeed = 0;
  const std::string& room = rt().roomName();
  const bool menu = room == kStartRoom || room == kLevelRoom || room == kOptionRoom || room == kStatRoom;
  if (room == kStartRoom) {
    // Where the game cannot close itself (a browser page) there is no exit
    // button; the back key still asks, as the page's own back gesture.
    const Device* device = rt().svc().device;
    if (device && !device->canClose()) {
      destroy();
      return;
    }
    imageIndex = kExitFrame;
  }
  if (menu) {
    baseX = 0.9;
    baseY = 0.72;
    x -= 5;
    y -= 10;
  }
  restore();
}

void BackButton::action() {
  const std::string& room = rt().roomName();
  if (room == kStartRoom)
    askToExit(rt());
  else if (leadsHome(room))
    rt().gotoRoom(kStartRoom);
  else if (room == kPlayRoom)
    closePlayOverlay(rt());  // the in-play options overlay brings it
}

}  // namespace ts
