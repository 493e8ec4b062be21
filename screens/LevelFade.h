// The fade `oTrans2` that covers level select while a chosen level opens:
// from clear to opaque in 20 frames, gone on the 21st. It takes no taps.
#pragma once
#include "engine/Instance.h"

namespace ts {

class LevelFade : public Instance {
 public:
  void create() override;
  void step() override;

 private:
  int steps_ = 0;  // counted whole, so that 20 steps of 0.05 land on 1 exactly
};

}  // namespace ts
