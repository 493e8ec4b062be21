/*
 * Derives the cover's alpha from a step count, so step 5 gives 0.25; the count is tested before it
 * grows, which leaves the opaque step standing for a frame.
 */
#include "screens/LevelFade.h"

#include "screens/MenuDepths.h"

namespace ts {

namespace {
constexpr int kStepsToOpaque = 20;  // 0.05 a frame
}  // namespace

void LevelFade::create() {
  setSprite("sCover");
  depth = menudepth::kFade;
  alpha = 0;
}

void LevelFade::step() {
  if (steps_ >= kStepsToOpaque) {
    destroy();
    return;
  }
  ++steps_;
  alpha = static_cast<double>(steps_) / kStepsToOpaque;
}

}  // namespace ts
