/*
 * Decides whether a frame needs drawing by comparing it with what was last shown.
 */
#include "platform/common/FrameChange.h"

#include "core/HouseAds.h"
#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"

namespace ts {

bool FrameChange::due(const Runtime& rt, const Renderer& renderer, const HouseAds* house) {
  const bool houseBusy = house && house->covering();
  // Only shown() updates bannerShown_, so a changed banner stays due until a frame has really been
  // shown.
  const bool bannerMoved = house && house->bannerLook() != bannerShown_;
  const bool changed =
      houseBusy || houseWasBusy_ || bannerMoved ||
      renderer.differs(rt.drawList(), rt.views(), rt.room().width, rt.room().height, rt.room().background);
  houseWasBusy_ = houseBusy;
  return changed;
}

void FrameChange::shown(const HouseAds* house) {
  if (house) bannerShown_ = house->bannerLook();
}

}  // namespace ts
