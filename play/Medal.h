// The medal of an attempt's end (oWinF): frame 1 won, frame 0 lost. A frame
// after it appears it pulses once, up to 112 % and back, 3 % a frame.
#pragma once
#include "engine/Instance.h"

namespace ts {

class Medal : public Instance {
 public:
  void create() override;
  void step() override;

 private:
  enum Phase { kWaiting, kGrowing, kShrinking, kDone };
  int phase_ = kWaiting;
  int percent_ = 100;  // the scale in whole percent, so the pulse lands on exactly 1
};

}  // namespace ts
