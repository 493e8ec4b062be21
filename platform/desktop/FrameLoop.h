// The desktop frame: a fixed step of 60 frames a second against the wall
// clock, then draw and present when the frame differs from the one shown (or
// the window asks for a repaint), never while the window is hidden or
// minimised; then sleep until the next frame is due. A failed frame check is
// logged and aborts the program.
#pragma once
#include <SDL.h>

#include "platform/common/FrameChange.h"

namespace ts {

class HouseAdWindow;
class HouseAds;
class Presenter;
class PointerQueue;
class Renderer;
class Runtime;

class FrameLoop {
 public:
  FrameLoop(SDL_Window* window, Runtime& rt, Renderer& renderer, Presenter& presenter);

  // Runs the frames that are due with the queued input, shows the result when
  // it changed (or `repaint`) and sleeps until the next one is due.
  void tick(PointerQueue& input, bool repaint);
  // Frames drawn and presented so far.
  long shown() const { return shown_; }
  // The house ads: they see each frame's input before the game, their clock
  // runs with the game's frames, and a card they show is painted over the
  // game, which runs on under it.
  void setHouseAds(HouseAds* house, HouseAdWindow* window, SDL_Renderer* sdl) {
    house_ = house, houseWindow_ = window, sdl_ = sdl;
  }

 private:
  bool step(PointerQueue& input);
  bool hidden() const;
  void show();
  void sleepUntilDue() const;

  SDL_Window* window_;
  Runtime& rt_;
  Renderer& renderer_;
  Presenter& presenter_;
  Uint64 freq_;
  Uint64 last_;
  double due_;
  bool repaintPending_ = true;
  long shown_ = 0;
  bool exitAfterFirst_ = false;  // TS_EXIT_AFTER_FIRST_FRAME: the start benchmark
  HouseAds* house_ = nullptr;
  HouseAdWindow* houseWindow_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  FrameChange change_;
};

}  // namespace ts
