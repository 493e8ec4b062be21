// SDL's window events turned into the runtime's input: mouse and touch as the
// finger, Escape / Backspace / the Android back key as the device back key,
// size changes as the device's display size, and the window's own needs of a
// repaint.
#pragma once
#include <SDL.h>

#include "platform/common/FirstFinger.h"
#include "platform/common/PointerQueue.h"

namespace ts {

class Device;
class HouseAds;
class Presenter;

class EventTranslator {
 public:
  EventTranslator(SDL_Window* window, const Presenter& presenter, Device& device);

  // Handles every waiting event; false once the window was closed.
  bool pump();
  void translate(const SDL_Event& e);
  // The display size as the window has it now.
  void updateDisplaySize();
  PointerQueue& input() { return input_; }
  // Whether the window asked to be drawn again (shown, exposed, resized,
  // restored) since the last call.
  bool takeRepaint() {
    const bool r = repaint_;
    repaint_ = false;
    return r;
  }
  // The house ads, which place their banner in the window's pixels.
  void setHouseAds(HouseAds* house) { house_ = house; }

 private:
  void finger(const SDL_TouchFingerEvent& f, Uint32 type);

  SDL_Window* window_;
  const Presenter& presenter_;
  Device& device_;
  HouseAds* house_ = nullptr;
  PointerQueue input_;
  FirstFinger finger_;
  bool quit_ = false;
  bool repaint_ = true;
};

}  // namespace ts
