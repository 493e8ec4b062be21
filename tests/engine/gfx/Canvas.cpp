/*
 * Supplies the drawing tests with a font shared by a suite and a canvas whose software renderer
 * draws into a surface in memory. SDL may queue drawing commands, so the public readers flush the
 * renderer before they look at the surface.
 */
#include "tests/engine/gfx/Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace ts {

Font* FontTest::font_ = nullptr;

void FontTest::SetUpTestSuite() {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  font_ = Font::open(kDejaVuFile, 22, {kWenQuanYiFile}).release();
  ASSERT_NE(font_, nullptr) << "install fonts-dejavu-core and fonts-wqy-microhei";
}

void FontTest::TearDownTestSuite() {
  // SDL_ttf fonts have to be closed before TTF_Quit, so the order matters.
  delete font_;
  font_ = nullptr;
  TTF_Quit();
}

Canvas::Canvas(int w, int h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  EXPECT_NE(renderer_, nullptr) << SDL_GetError();
}

Canvas::~Canvas() {
  // The font drops what it holds for this renderer while the renderer still exists; the surface
  // goes last because the renderer draws into it.
  Font::forgetRenderer(renderer_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

Canvas::Pixel Canvas::at(int x, int y) {
  SDL_RenderFlush(renderer_);
  return raw(x, y);
}

// Callers flush first and keep x and y inside the surface, as nothing is checked here. The pitch
// is in bytes and may exceed the width times four, so the row is found on a byte pointer.
Canvas::Pixel Canvas::raw(int x, int y) const {
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(v, surface_->format, &r, &g, &b);
  return {r, g, b};
}

std::vector<Canvas::Pixel> Canvas::pixels() {
  std::vector<Pixel> all;
  all.reserve(size_t(surface_->w) * surface_->h);
  SDL_RenderFlush(renderer_);
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) all.push_back(raw(x, y));
  return all;
}

Canvas::Ink Canvas::ink(Color background) {
  const Pixel bg{background.r, background.g, background.b};
  Ink ink;
  // The minimum starts past the picture and the maximum at -1, so the first inked pixel sets both.
  // With no ink the box stays inverted and count is 0.
  ink.minX = surface_->w, ink.minY = surface_->h;
  SDL_RenderFlush(renderer_);
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) {
      if (raw(x, y) == bg) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
    }
  return ink;
}

}  // namespace ts
