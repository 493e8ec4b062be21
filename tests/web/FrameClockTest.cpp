#include "platform/web/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ts {
namespace {

// Game frames run over `seconds` of display callbacks at `hz`, the callback
// times jittered by up to `jitterMs` either way.
long framesOver(double hz, double seconds, double jitterMs = 0) {
  FrameClock clock;
  long frames = 0;
  const long callbacks = std::lround(hz * seconds);
  for (long i = 0; i <= callbacks; ++i) {
    const double jitter = jitterMs / 1000 * ((i % 3) - 1);  // -j, 0, +j, ...
    frames += clock.advance(1.0 + i / hz + (i ? jitter : 0));
  }
  return frames;
}

TEST(FrameClock, SixtyGameFramesASecondWhateverTheDisplayRate) {
  struct Case {
    double hz, jitterMs;
  } cases[] = {{60, 0}, {60, 0.9}, {75, 0}, {90, 0.5}, {120, 0}, {120, 0.4}, {144, 0.3}, {240, 0}, {30, 0}};
  for (const Case& c : cases) {
    const long frames = framesOver(c.hz, 10, c.jitterMs);
    EXPECT_NEAR(frames, 600, 2) << c.hz << " Hz, jitter " << c.jitterMs << " ms";
  }
}

TEST(FrameClock, A120HzDisplayAdvancesEveryOtherCallback) {
  FrameClock clock;
  clock.advance(0);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(clock.advance(i / 120.0), i % 2 == 0 ? 1 : 0) << "callback " << i;
}

TEST(FrameClock, A60HzDisplayWithJitterRunsOneFrameEachCallback) {
  FrameClock clock;
  clock.advance(0);
  double t = 0;
  for (int i = 1; i <= 120; ++i) {
    t += 1.0 / 60 + (i % 2 ? 0.0008 : -0.0008);
    EXPECT_EQ(clock.advance(t), 1) << "callback " << i;
  }
}

TEST(FrameClock, AStallCatchesUpAFewFramesOnly) {
  FrameClock clock;
  clock.advance(0);
  EXPECT_EQ(clock.advance(3.0), FrameClock::kMaxCatchUp);  // a hidden tab for three seconds
  EXPECT_EQ(clock.advance(3.0 + 1.0 / 60), 1);             // then the normal pace again
}

TEST(FrameClock, ARestartForgetsThePause) {
  FrameClock clock;
  clock.advance(0);
  clock.advance(1.0 / 60);
  clock.restart();
  EXPECT_EQ(clock.advance(10.0), 1);
  EXPECT_EQ(clock.advance(10.0 + 0.5 / 60), 0);
}

}  // namespace
}  // namespace ts
