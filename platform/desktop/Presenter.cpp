/*
 * Fits the screen into the window at one scale, centred between borders, and turns window
 * positions back into screen ones. Drawing and mapping both use letterbox(), worked out anew from
 * the current output size, so they agree after a resize. The overlay is drawn last, just before
 * the frame is presented.
 */
#include "platform/desktop/Presenter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace ts {

void Presenter::drawableSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }

RectD Presenter::letterbox() const {
  int w = 0, h = 0;
  drawableSize(w, h);
  // The tighter side sets the scale: a 1000 x 800 drawable gives min(2.08, 1) = 1, so the box is
  // 480 wide at x 260.
  const double scale = std::min(w / double(kScreenW), h / double(kScreenH));
  const double bw = kScreenW * scale, bh = kScreenH * scale;
  return {(w - bw) / 2, (h - bh) / 2, bw, bh};
}

Vec2 Presenter::toDevice(double wx, double wy) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  drawableSize(dw, dh);
  return {wx * dw / std::max(1, ww), wy * dh / std::max(1, wh)};
}

Vec2 Presenter::toLogical(double wx, double wy) const {
  const Vec2 d = toDevice(wx, wy);
  const RectD box = letterbox();
  // Positions on the border fall outside 0 to 480 or 0 to 800.
  return {(d.x - box.x) * kScreenW / box.w, (d.y - box.y) * kScreenH / box.h};
}

void Presenter::present(SDL_Texture* screen) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBorder.r, kBorder.g, kBorder.b, 255);
  SDL_RenderClear(renderer_);
  const RectD box = letterbox();
  SDL_FRect dst{float(box.x), float(box.y), float(box.w), float(box.h)};
  SDL_RenderCopyF(renderer_, screen, nullptr, &dst);
  if (overlay_) overlay_(renderer_);
  SDL_RenderPresent(renderer_);
}

void Presenter::show(Renderer& renderer, const DrawList& list, const Views& views, int roomW, int roomH, Color bg) {
  renderer.renderToWindow(list, views, roomW, roomH, bg, letterbox(), kBorder);
  if (overlay_) overlay_(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace ts
