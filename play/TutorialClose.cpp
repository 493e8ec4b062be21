#include "play/TutorialClose.h"

#include <algorithm>

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "i18n/Language.h"
#include "play/PlayDepths.h"
#include "play/Tutorial.h"

namespace ts {

namespace {
constexpr double kPulseStep = 0.06;
constexpr int kPulseFrames = 8;  // 1.06 1.12 1.06 1 1.06 1.12 1.06 1
}  // namespace

TutorialClose::TutorialClose() : Button(1) {
  setSprite("sPlay2");
  imageSpeed = 0;
  depth = depth::kTutorialClose;
}

void TutorialClose::create() {
  Button::create();
  imageIndex = std::clamp(gs(rt()).idioma, 0, kLanguages - 1);
}

void TutorialClose::globalRelease() {
  if (pulseFrames_ == 0 && !pulseDue_) pulseDue_ = true;
}

void TutorialClose::step() {
  if (pulseDue_) {
    // The release's own frame has passed: the pulse runs from the next one.
    pulseDue_ = false;
    pulseFrames_ = kPulseFrames;
    return;
  }
  if (pulseFrames_ == 0) return;
  // Whole steps of 0.06 over each half: up, top, down, rest.
  const int phase = (kPulseFrames - pulseFrames_) % 4;
  const int steps = phase == 0 || phase == 2 ? 1 : phase == 1 ? 2 : 0;
  xscale = yscale = 1 + kPulseStep * steps;
  --pulseFrames_;
}

void TutorialClose::action() { endTutorial(rt()); }

}  // namespace ts
