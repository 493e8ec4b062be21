/*
 * Asks the day screen to open its link when activated, and runs the pulse as a chain of one-frame
 * actions, each scheduling the next until two pulses are done.
 */
#include "promo/OpenButton.h"

#include "engine/Runtime.h"
#include "promo/PromoNames.h"

namespace ts {
namespace {

constexpr double kPulseStep = 0.06;
constexpr double kPulseTop = 1.1;
constexpr double kRest = 1.0;
constexpr double kTolerance = 1e-9;
constexpr int kPulseCount = 2;

}  // namespace

OpenButton::OpenButton() : Button(1) {
  setSprite("sGplay");
  depth = promo::kOverDepth;
}

void OpenButton::create() {
  Button::create();
  expose("pulsing", pulsing);
  defineAction("pulse", [this] { pulseStep(); });
}

void OpenButton::action() {
  if (Instance* screen = rt().find(promo::oDayGame)) screen->schedule("open", 1);
}

void OpenButton::startPulse() {
  if (pulsing) return;
  pulsing = 1;
  grow = 1;
  pulses = 0;
  schedule("pulse", 1);
}

// One pulse takes four steps: 1.06, 1.12, 1.06, 1. The tolerance absorbs rounding in the sums, and
// the reset to kRest keeps it from piling up.
void OpenButton::pulseStep() {
  if (grow) {
    xscale += kPulseStep;
    yscale += kPulseStep;
    if (xscale >= kPulseTop - kTolerance) grow = 0;
  } else {
    xscale -= kPulseStep;
    yscale -= kPulseStep;
    if (xscale <= kRest + kTolerance) {
      xscale = yscale = kRest;
      grow = 1;
      if (++pulses == kPulseCount) {
        pulsing = 0;
        return;
      }
    }
  }
  schedule("pulse", 1);
}

}  // namespace ts
