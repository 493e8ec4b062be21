/*
 * Paints the house ads' draw lists through the game's renderer: the card straight onto the current
 * target, the banner by way of a texture kept between frames.
 */
#include "platform/desktop/HouseAdWindow.h"

#include <SDL.h>

#include "core/HouseAds.h"
#include "engine/gfx/Renderer.h"

namespace ts {

HouseAdWindow::~HouseAdWindow() {
  // Must run before the SDL renderer is destroyed, which would free the texture itself.
  if (strip_) SDL_DestroyTexture(strip_);
}

void HouseAdWindow::paintCard() {
  list_.clear();
  ads_.drawCard(list_);
  renderer_.drawOver(list_);
}

void HouseAdWindow::paintBanner(SDL_Renderer* r) {
  list_.clear();
  ads_.drawBanner(list_);
  if (list_.commands().empty()) return;
  if (!strip_)
    strip_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kHouseBannerW, kHouseBannerH);
  if (!strip_) return;
  // The caller's target is put back before the copy, or the strip would be copied onto itself.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, strip_);
  renderer_.drawOver(list_);
  SDL_SetRenderTarget(r, previous);
  const RectD box = ads_.bannerRect();
  const SDL_FRect dst{float(box.x), float(box.y), float(box.w), float(box.h)};
  SDL_RenderCopyF(r, strip_, nullptr, &dst);
}

}  // namespace ts
