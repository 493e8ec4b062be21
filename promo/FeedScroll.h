// oView2: drags the more-games list. The drag is measured on the device
// display, so the view's own movement never feeds back into it.
#pragma once
#include "engine/Instance.h"

namespace ts {

class FeedScroll : public Instance {
 public:
  void create() override;
  void step() override;

 private:
  double deviceToScreen() const;

  double lastY = 0;
};

}  // namespace ts
