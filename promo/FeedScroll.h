// oView2: drags the more-games list. The drag is measured on the game's
// 480 x 800 screen (not through the scrolled view, so the view's own movement
// never feeds back into it): the list follows the finger on a display of any
// size or density.
#pragma once
#include "engine/Instance.h"

namespace ts {

class FeedScroll : public Instance {
 public:
  void create() override;
  void step() override;

 private:
  double lastY = 0;
};

}  // namespace ts
