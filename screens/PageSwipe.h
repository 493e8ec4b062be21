// The level-select swipe, `oPageSwipe`: a finger drawn across the page at
// least 60 screen pixels, more sideways than up or down, turns the page (to
// the left: the next page, to the right: the previous one, wrapping around as
// the arrows do) and chooses no level, whichever thumbnail it ends on.
#pragma once
#include "engine/Instance.h"

namespace ts {

class PageSwipe : public Instance {
 public:
  void create() override;
  void globalPress() override;
  void globalRelease() override;

  // Whether the touch now ending is a swipe (read by the thumbnails, whose
  // release comes before this object's).
  bool isSwipe() const;

 private:
  int direction() const;  // +1 next page, -1 previous, 0 not a swipe

  double startX = 0, startY = 0;  // where the finger went down, in screen pixels
  int armed = 0;                  // a touch that began on this page is down
};

}  // namespace ts
