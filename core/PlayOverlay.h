// The in-play options overlay as the navigation reaches it: on the play screen
// the on-screen back button and the device back key close it. The play screen
// registers its closing once at set-up; without it the call does nothing.
#pragma once
#include <functional>

namespace ts {

class Runtime;

void setPlayOverlayCloser(std::function<void(Runtime&)> close);
void closePlayOverlay(Runtime& rt);

}  // namespace ts
