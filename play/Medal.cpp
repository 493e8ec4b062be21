/*
 * Plays one pulse as a small state machine: the scheduled action starts it and step carries it
 * through.
 */
#include "play/Medal.h"

#include "play/PlayDepths.h"

namespace ts {

namespace {
constexpr int kStep = 3, kTop = 110, kRest = 100;
}  // namespace

void Medal::create() {
  setSprite("sMedal");
  imageIndex = 1;
  imageSpeed = 0;
  depth = depth::kMedal;
  defineAction("pulse", [this] { phase_ = kGrowing; });
  schedule("pulse", 1);
}

void Medal::step() {
  if (phase_ == kGrowing) {
    percent_ += kStep;
    // Steps of 3 go 103, 106, 109, 112, so the turn comes at 112 and the way back meets 100
    // exactly.
    if (percent_ >= kTop) phase_ = kShrinking;
  } else if (phase_ == kShrinking) {
    percent_ -= kStep;
    if (percent_ <= kRest) {
      percent_ = kRest;
      phase_ = kDone;
    }
  } else {
    return;
  }
  xscale = yscale = percent_ / 100.0;
}

}  // namespace ts
