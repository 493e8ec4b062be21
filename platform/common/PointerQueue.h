// Pointer changes are handed to the game one per frame, so a click that goes
// down and up between two frames is still a press followed by a release.
#pragma once
#include <deque>

#include "engine/Input.h"
#include "engine/Types.h"

namespace ts {

class PointerQueue {
 public:
  void move(Vec2 logical, Vec2 device);
  void button(bool down, Vec2 logical, Vec2 device);
  void back() { back_ = true; }
  // The touch ends without a tap (a second finger landed): the button goes up
  // far below the screen, where no object and no sideways swipe can take it.
  void cancel();
  // The input of the next frame.
  InputFrame next();

 private:
  InputFrame current_, last_;
  std::deque<InputFrame> pending_;
  bool back_ = false;
};

}  // namespace ts
