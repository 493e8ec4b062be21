/*
 * Finds a rumble device on demand and owns it; a search that fails is not repeated, as looked_ is
 * set before it begins.
 */
#include "platform/desktop/HapticVibration.h"

#include <SDL.h>

namespace ts {

HapticVibration::~HapticVibration() {
  // The device is closed before the subsystem it belongs to, which is left only if open() started
  // it.
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticVibration::open() {
  looked_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  subsystem_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      haptic_ = h;
    else
      SDL_HapticClose(h);
  }
}

void HapticVibration::rumble(int ms) {
  if (!looked_) open();
  if (haptic_ && ms > 0) SDL_HapticRumblePlay(haptic_, 1.0f, static_cast<Uint32>(ms));
}

}  // namespace ts
