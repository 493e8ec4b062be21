#include "promo/FeedScroll.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "promo/MoreGames.h"

namespace ts {

void FeedScroll::create() {
  lastY = rt().pointer().deviceY;
  expose("lastY", lastY);
}

// Screen pixels per device pixel, so that the list follows the finger on a
// display of any size.
double FeedScroll::deviceToScreen() const {
  const Device* device = rt().svc().device;
  const int h = device ? device->displayHeight() : 0;
  return h > 0 ? static_cast<double>(kScreenH) / h : 1.0;
}

void FeedScroll::step() {
  const Pointer& p = rt().pointer();
  if (p.pressed) lastY = p.deviceY;
  if (!p.down) return;
  RectD& view = rt().views()[0].region;
  view.y += (lastY - p.deviceY) * deviceToScreen();
  lastY = p.deviceY;
  const auto* list = rt().first<MoreGames>();
  view.y = std::clamp(view.y, 0.0, list ? list->scrollLimit() : 0.0);
}

}  // namespace ts
