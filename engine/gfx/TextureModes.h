// Texture settings changed only when they differ. A texture's scale mode is
// read when the renderer runs its queue of copies, not when a copy is queued:
// before a change, the copies queued so far are run, so that each keeps the
// mode it was queued with.
#pragma once
#include <SDL.h>

namespace ts {

inline void useScaleMode(SDL_Renderer* r, SDL_Texture* t, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(t, &now) == 0 && now == mode) return;
  SDL_RenderFlush(r);
  SDL_SetTextureScaleMode(t, mode);
}

inline void useBlendMode(SDL_Texture* t, SDL_BlendMode mode) {
  SDL_BlendMode now = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(t, &now) != 0 || now != mode) SDL_SetTextureBlendMode(t, mode);
}

}  // namespace ts
