/*
 * Turns SDL events into pointer and back input, and keeps the display size known to the device and
 * the house ads. pump() empties SDL's queue through translate(), which sends touches on to
 * finger(); both feed the one input queue that the frame loop reads afterwards. Positions go in as
 * pairs, logical for the game's screen and device for the window's pixels.
 */
#include "platform/desktop/EventTranslator.h"

#include "core/HouseAds.h"
#include "engine/device/Device.h"
#include "platform/desktop/Presenter.h"

namespace ts {

EventTranslator::EventTranslator(SDL_Window* window, const Presenter& presenter, Device& device)
    : window_(window), presenter_(presenter), device_(device) {}

bool EventTranslator::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(e);
  // Read again on each pump, so the coming frame has the right size even when no size event came.
  updateDisplaySize();
  // Nothing clears quit_, so after a close request each later pump() returns false too.
  return !quit_;
}

void EventTranslator::updateDisplaySize() {
  int w = 0, h = 0;
  presenter_.drawableSize(w, h);
  device_.setDisplaySize(w, h);
  if (house_) house_->setView(w, h, presenter_.scale());
}

void EventTranslator::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
  // SDL already counts the new finger here, so a count of one means that no other is down; a
  // finger still remembered from a lost release is dropped first.
  if (type == SDL_FINGERDOWN && SDL_GetNumTouchFingers(f.touchId) <= 1) finger_.forget();
  const auto change = type == SDL_FINGERDOWN ? FirstFinger::Change::Down
                      : type == SDL_FINGERUP ? FirstFinger::Change::Up
                                             : FirstFinger::Change::Move;
  const FirstFinger::Action action = finger_.on(f.fingerId, change);
  if (action == FirstFinger::Action::Ignore) return;
  if (action == FirstFinger::Action::Cancel) {
    input_.cancel();
    return;
  }
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Touch positions run from 0 to 1 across the window: 0.5 in a window 480 wide gives 240, the
  // unit mouse events use.
  const double wx = f.x * ww, wy = f.y * wh;
  const Vec2 l = presenter_.toLogical(wx, wy), d = presenter_.toDevice(wx, wy);
  if (action != FirstFinger::Action::Move)
    input_.button(action == FirstFinger::Action::Down, l, d);
  else
    input_.move(l, d);
}

void EventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEMOTION:
      // A mouse event that SDL made from a touch is skipped, since the finger event already brings
      // it.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input_.move(presenter_.toLogical(e.motion.x, e.motion.y), presenter_.toDevice(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        input_.button(e.type == SDL_MOUSEBUTTONDOWN, presenter_.toLogical(e.button.x, e.button.y),
                      presenter_.toDevice(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(e.tfinger, e.type); break;
    case SDL_KEYUP:
      // Taken on release, because a held key repeats its key-down event and would go back many
      // times.
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
        input_.back();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          updateDisplaySize();
          repaint_ = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: repaint_ = true; break;
        default: break;
      }
      break;
    default: break;
  }
}

}  // namespace ts
