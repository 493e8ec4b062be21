// Texture settings changed only when they differ. On the accelerated renderer
// a change of scale mode takes effect at once on the texture, for the copies
// already queued too, and costs a state change each time.
#pragma once
#include <SDL.h>

namespace ts {

inline void useScaleMode(SDL_Texture* t, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(t, &now) != 0 || now != mode) SDL_SetTextureScaleMode(t, mode);
}

inline void useBlendMode(SDL_Texture* t, SDL_BlendMode mode) {
  SDL_BlendMode now = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(t, &now) != 0 || now != mode) SDL_SetTextureBlendMode(t, mode);
}

}  // namespace ts
