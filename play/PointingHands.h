// The pointing hands. oHand taps (frame 1 for 10 frames in every 40): the
// tutorial's two hands, and the first hint's. oHand2, at half size, sweeps
// 60 pixels left and right to show the first magnifier's drag. Either goes at
// the first frame the finger is down while taps are open, so the tutorial's
// stay (taps are closed there) and the others go at the player's next touch.
#pragma once
#include "engine/Instance.h"

namespace ts {

class TapHand : public Instance {
 public:
  void create() override;
  void step() override;
};

class SweepHand : public Instance {
 public:
  void create() override;
  void step() override;

 private:
  double vx_ = 0;  // pixels a frame
};

}  // namespace ts
