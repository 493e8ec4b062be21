#include "platform/web/FrameClock.h"

#include <algorithm>

namespace ts {

namespace {
// Display callbacks jitter by a fraction of a millisecond; a callback that is
// due this much early still runs its frame and the debt is paid next time, so
// a 60 Hz display runs one frame per callback instead of zero, then two.
constexpr double kEarly = 0.002;
}  // namespace

int FrameClock::advance(double now) {
  if (!started_) {
    started_ = true;
    last_ = now;
    due_ = 0;
    return 1;
  }
  due_ += std::max(0.0, now - last_);
  last_ = now;
  due_ = std::min(due_, kStep * kMaxCatchUp);
  int frames = 0;
  while (due_ >= kStep - kEarly) {
    due_ -= kStep;
    ++frames;
  }
  return frames;
}

}  // namespace ts
