// Texture settings changed only when they differ: on the accelerated renderer
// a change of scale mode flushes the queued draws, so setting it before every
// copy would send each copy on its own.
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
