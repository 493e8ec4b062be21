#include "platform/desktop/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "platform/desktop/PointerQueue.h"
#include "platform/desktop/Presenter.h"

namespace ts {

namespace {
constexpr double kStep = 1.0 / kFps;
}

FrameLoop::FrameLoop(Runtime& rt, Renderer& renderer, Presenter& presenter)
    : rt_(rt), renderer_(renderer), presenter_(presenter), freq_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()) {}

void FrameLoop::tick(PointerQueue& input) {
  if (step(input)) show();
  sleepUntilDue();
}

bool FrameLoop::step(PointerQueue& input) {
  const Uint64 now = SDL_GetPerformanceCounter();
  due_ += double(now - last_) / freq_;
  last_ = now;
  due_ = std::min(due_, kStep * 5);  // after a stall (a box, a drag of the window) do not race
  bool ran = false;
  while (due_ >= kStep && !rt_.ended()) {
    rt_.runFrame(input.next());
    if (!rt_.failedCheck().empty()) {
      // The runtime has printed the check; a broken frame must not go on.
      std::fflush(stderr);
      std::abort();
    }
    due_ -= kStep;
    ran = true;
  }
  return ran;
}

void FrameLoop::show() {
  renderer_.render(rt_.drawList(), rt_.views(), rt_.room().width, rt_.room().height, rt_.room().background);
  presenter_.present(renderer_.screen());
}

void FrameLoop::sleepUntilDue() const {
  const double wait = kStep - due_;
  if (wait > 0.002) SDL_Delay(Uint32(wait * 1000) - 1);
}

}  // namespace ts
