/*
 * Counts whole steps up and down and derives the scale from the count, so no rounding error builds
 * up over many breaths.
 */
#include "play/PulseRing.h"

#include "play/PlayDepths.h"

namespace ts {

namespace {
constexpr double kStep = 0.02;
constexpr int kSteps = 30;  // 1 down to 0.4
}  // namespace

void PulseRing::create() {
  setSprite("sRing");
  imageSpeed = 0;
  depth = depth::kTutorialMark;
  expose("scale", scale);
}

void PulseRing::step() {
  steps_ += shrinking_ ? 1 : -1;
  if (steps_ >= kSteps) shrinking_ = false;
  if (steps_ <= 0) shrinking_ = true;
  scale = 1 - kStep * steps_;
  xscale = yscale = scale;
}

}  // namespace ts
