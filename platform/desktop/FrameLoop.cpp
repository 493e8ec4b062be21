#include "platform/desktop/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/HouseAds.h"
#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "platform/common/HouseAdWindow.h"
#include "platform/common/PointerQueue.h"
#include "platform/desktop/Presenter.h"

namespace ts {

namespace {
constexpr double kStep = 1.0 / kFps;
}

FrameLoop::FrameLoop(SDL_Window* window, Runtime& rt, Renderer& renderer, Presenter& presenter)
    : window_(window),
      rt_(rt),
      renderer_(renderer),
      presenter_(presenter),
      freq_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()),
      due_(kStep),
      exitAfterFirst_(std::getenv("TS_EXIT_AFTER_FIRST_FRAME") != nullptr) {}

void FrameLoop::tick(PointerQueue& input, bool repaint) {
  repaintPending_ = repaintPending_ || repaint;
  const bool ran = step(input);
  if (!hidden()) {
    const bool changed = ran && change_.due(rt_, renderer_, house_);
    if (changed || (repaintPending_ && rt_.frame() > 0)) {
      show();
      change_.shown(house_);
    }
  }
  sleepUntilDue();
}

bool FrameLoop::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool FrameLoop::step(PointerQueue& input) {
  const Uint64 now = SDL_GetPerformanceCounter();
  due_ += double(now - last_) / freq_;
  last_ = now;
  due_ = std::min(due_, kStep * 5);  // after a stall (a box, a drag of the window) do not race
  bool ran = false;
  while (due_ >= kStep && !rt_.ended()) {
    InputFrame in = input.next();
    if (house_) house_->take(in);
    rt_.runFrame(in);
    if (!rt_.failedCheck().empty()) {
      // The runtime has printed the check; a broken frame must not go on.
      std::fflush(stderr);
      std::abort();
    }
    if (house_) house_->frame();
    due_ -= kStep;
    ran = true;
  }
  return ran;
}

void FrameLoop::show() {
  if (house_ && house_->covering()) {
    // A card stands over the game: the screen texture, the card painted on it.
    renderer_.render(rt_.drawList(), rt_.views(), rt_.room().width, rt_.room().height, rt_.room().background);
    houseWindow_->paintCard(sdl_);
    presenter_.present(renderer_.screen());
  } else {
    presenter_.show(renderer_, rt_.drawList(), rt_.views(), rt_.room().width, rt_.room().height, rt_.room().background);
  }
  repaintPending_ = false;
  ++shown_;
  if (exitAfterFirst_) {
    std::fflush(stdout);
    std::_Exit(0);
  }
}

// Sleeps the whole wait: the step counts the time that really passed, so a
// late wake-up only moves the next frame, and the game keeps 60 frames a second.
void FrameLoop::sleepUntilDue() const {
  const double elapsed = double(SDL_GetPerformanceCounter() - last_) / freq_;
  const double wait = kStep - due_ - elapsed;
  if (wait > 0) SDL_Delay(std::max<Uint32>(1, Uint32(wait * 1000)));
}

}  // namespace ts
