// Mouse and touch as the one pointer of the game, one change a frame: a tap
// that goes down and up between two frames is still a press, then a release.
#pragma once
#include <deque>

#include "engine/Input.h"
#include "engine/Types.h"

namespace ts {

class WebPointer {
 public:
  void move(Vec2 logical, Vec2 device);
  void button(bool down, Vec2 logical, Vec2 device);
  void back() { back_ = true; }
  // Whether a change waits for the next frame.
  bool pending() const { return !pending_.empty() || back_; }
  InputFrame next();

 private:
  InputFrame current_, last_;
  std::deque<InputFrame> pending_;
  bool back_ = false;
};

}  // namespace ts
