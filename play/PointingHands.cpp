/*
 * Both hands run on actions that reschedule themselves: TapHand's pair swaps the frame,
 * SweepHand's single one turns its speed around. Each step also tests the pointer, and the hand
 * destroys itself once touchedInPlay holds.
 */
#include "play/PointingHands.h"

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "play/PlayDepths.h"

namespace ts {

namespace {

constexpr int kRaised = 0, kTapping = 1;
constexpr int kRaisedFrames = 30, kTappingFrames = 10;
constexpr double kSweepSpeed = 2;
constexpr int kSweepFrames = 30;

bool touchedInPlay(const Runtime& rt) { return rt.pointer().down && gs(rt).play == playmode::kOpen; }

}  // namespace

void TapHand::create() {
  setSprite("sHand");
  imageIndex = kRaised;
  imageSpeed = 0;
  depth = depth::kHand;
  defineAction("tap", [this] {
    imageIndex = kTapping;
    schedule("lift", kTappingFrames);
  });
  defineAction("lift", [this] {
    imageIndex = kRaised;
    schedule("tap", kRaisedFrames);
  });
  schedule("tap", kRaisedFrames);
}

void TapHand::step() {
  if (touchedInPlay(rt())) destroy();
}

void SweepHand::create() {
  setSprite("sHand");
  imageIndex = kTapping;
  imageSpeed = 0;
  // Half size: the zoom view it stands in shows it twice as big.
  xscale = yscale = 0.5;
  depth = depth::kHand;
  defineAction("turn", [this] {
    // From rest the first turn goes left at 2 pixels a frame; 30 frames later it flips, so x
    // swings between its start and 60 pixels to the left.
    vx_ = vx_ == 0 ? -kSweepSpeed : -vx_;
    schedule("turn", kSweepFrames);
  });
  schedule("turn", 1);
}

void SweepHand::step() {
  if (touchedInPlay(rt())) {
    destroy();
    return;
  }
  x += vx_;
}

}  // namespace ts
