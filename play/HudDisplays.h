// The HUD's displays: the found counter with the lives (oInfo), the score
// (oScore) and the lives plate (oVidas, an image only).
#pragma once
#include "engine/Instance.h"

namespace ts {

// "n/5" for the differences found (each shows as two markers), and one heart
// per life left in a row from a fixed point.
class FoundCounter : public Instance {
 public:
  void create() override;
  void draw() const override;
};

class ScoreDisplay : public Instance {
 public:
  void create() override;
  void draw() const override;
};

class LivesPlate : public Instance {
 public:
  void create() override;
};

}  // namespace ts
