// A ring that breathes: from full size it shrinks by 0.02 a frame to 0.4,
// then grows back to 1, and so on, 30 frames each way. The tutorial's rings
// (oTutoHint) are just that; the hint's ring adds its own life.
#pragma once
#include "engine/Instance.h"

namespace ts {

class PulseRing : public Instance {
 public:
  void create() override;
  void step() override;

  double scale = 1;

 protected:
  // The scale is counted in whole steps so that each way takes exactly 30 frames.
  int steps_ = 0;  // 0 at full size, 30 at the smallest
  bool shrinking_ = true;
};

}  // namespace ts
