/*
 * Moves view 0 against the finger: dragging from 500 to 460 adds 40 to its y.
 */
#include "promo/FeedScroll.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "promo/MoreGames.h"

namespace ts {

void FeedScroll::create() {
  lastY = rt().pointer().screenY;
  expose("lastY", lastY);
}

void FeedScroll::step() {
  const Pointer& p = rt().pointer();
  // A new press restarts the measure, so the view does not jump.
  if (p.pressed) lastY = p.screenY;
  if (!p.down) return;
  RectD& view = rt().views()[0].region;
  view.y += lastY - p.screenY;
  lastY = p.screenY;
  const auto* list = rt().first<MoreGames>();
  view.y = std::clamp(view.y, 0.0, list ? list->scrollLimit() : 0.0);
}

}  // namespace ts
