// The desktop frame: a fixed step of 60 frames a second against the wall
// clock, then draw and present when a frame ran. A failed frame check is
// logged and aborts the program.
#pragma once
#include <SDL.h>

namespace ts {

class Presenter;
class PointerQueue;
class Renderer;
class Runtime;

class FrameLoop {
 public:
  FrameLoop(Runtime& rt, Renderer& renderer, Presenter& presenter);

  // Runs the frames that are due with the queued input, shows the result and
  // sleeps until the next one is due.
  void tick(PointerQueue& input);

 private:
  bool step(PointerQueue& input);
  void show();
  void sleepUntilDue() const;

  Runtime& rt_;
  Renderer& renderer_;
  Presenter& presenter_;
  Uint64 freq_;
  Uint64 last_;
  double due_ = 0;
};

}  // namespace ts
