// The web build's frame pacing: the browser calls back once per display
// refresh (60, 90, 120 Hz...), the game advances exactly 60 frames a second.
// A fixed step with an accumulator: a 120 Hz display advances a frame every
// other callback; after a stall (a hidden tab, a long load) only a few
// catch-up frames run, as on the desktop.
#pragma once

namespace ts {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  // Most frames one callback runs after a stall.
  static constexpr int kMaxCatchUp = 5;

  // The number of game frames to run for a callback at `nowSeconds`. The
  // first call starts the clock and runs one frame.
  int advance(double nowSeconds);
  // Forgets the time that passed (after a pause the game should not see).
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  double last_ = 0;
  double due_ = 0;
};

}  // namespace ts
