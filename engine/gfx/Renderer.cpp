#include "engine/gfx/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/gfx/Sprite.h"

namespace ts {

namespace {
constexpr int kMaxCanvas = 4096;
// The widest strip of frames a pack holds is far below this.
constexpr int kMaxPackSide = 16384;

// An SDL stream that appends what is written to a string, so the PNG encoder
// never opens a file itself.
size_t appendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}
Sint64 noSize(SDL_RWops*) { return -1; }
Sint64 noSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t noRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int closeStringWriter(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}
SDL_RWops* stringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = noSize;
  rw->seek = noSeek;
  rw->read = noRead;
  rw->write = appendToString;
  rw->close = closeStringWriter;
  rw->hidden.unknown.data1 = &out;
  return rw;
}

SDL_Texture* uploadPicture(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Assets& assets) : sdl_(renderer), assets_(assets) {
  ensureTarget(screen_, kScreenW, kScreenH);
}

Renderer::~Renderer() {
  // A later renderer may get this one's address: no cached text may outlive it.
  Font::forgetRenderer(sdl_);
  for (auto& [id, t] : stripTex_) SDL_DestroyTexture(t);
  for (auto& [f, t] : patternTex_) SDL_DestroyTexture(t);
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (screen_) SDL_DestroyTexture(screen_);
}

SDL_Texture* Renderer::ensureTarget(SDL_Texture*& t, int w, int h) {
  if (t) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (tw == w && th == h) return t;
    SDL_DestroyTexture(t);
  }
  t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  }
  return t;
}

SDL_Texture* Renderer::textureFor(const Sprite& s, int frame) {
  switch (s.source()) {
    case Sprite::Source::Picture:
    case Sprite::Source::Strip: {
      auto it = stripTex_.find(s.id());
      if (it != stripTex_.end()) return it->second;
      SDL_Texture* t = nullptr;
      if (s.source() == Sprite::Source::Picture) {
        if (s.picture()) t = uploadPicture(sdl_, s.picture());
      } else if (SDL_Surface* surf = loadPictureFile(s.fileOf(0), kMaxPackSide)) {
        t = uploadPicture(sdl_, surf);
        SDL_FreeSurface(surf);
      }
      stripTex_[s.id()] = t;  // a file that fails to load is not retried every frame
      return t;
    }
    case Sprite::Source::Pattern: {
      const std::string file = s.fileOf(frame);
      auto it = patternTex_.find(file);
      if (it != patternTex_.end()) {
        patternOrder_.remove(file);
        patternOrder_.push_front(file);
        return it->second;
      }
      SDL_Texture* t = nullptr;
      if (SDL_Surface* surf = loadPictureFile(file, kMaxPackSide)) {
        t = uploadPicture(sdl_, surf);
        SDL_FreeSurface(surf);
      }
      patternTex_[file] = t;
      patternOrder_.push_front(file);
      while (patternOrder_.size() > kPatternCache) {
        auto old = patternTex_.find(patternOrder_.back());
        if (old->second) SDL_DestroyTexture(old->second);
        patternTex_.erase(old);
        patternOrder_.pop_back();
      }
      return t;
    }
  }
  return nullptr;
}

void Renderer::drawCmd(const DrawCmd& c) {
  switch (c.kind) {
    case DrawCmd::Kind::Sprite: {
      SDL_Texture* t = textureFor(*c.sprite, c.frame);
      if (!t) return;
      const Sprite& s = *c.sprite;
      SDL_Rect src{s.stripOffset(c.frame), 0, s.width(), s.height()};
      const double w = s.width() * std::abs(c.xscale), h = s.height() * std::abs(c.yscale);
      // The origin stays at (x, y); a negative scale mirrors around it.
      const double ox = s.xorig() * std::abs(c.xscale), oy = s.yorig() * std::abs(c.yscale);
      const double left = c.xscale < 0 ? c.x - (w - ox) : c.x - ox;
      const double top = c.yscale < 0 ? c.y - (h - oy) : c.y - oy;
      SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
      SDL_FPoint centre{static_cast<float>(c.x - left), static_cast<float>(c.y - top)};
      int flip = SDL_FLIP_NONE;
      if (c.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
      if (c.yscale < 0) flip |= SDL_FLIP_VERTICAL;
      SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::clamp(c.alpha, 0.0, 1.0) * 255 + 0.5));
      // SDL turns clockwise; the game's angles turn counter-clockwise.
      SDL_RenderCopyExF(sdl_, t, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
      return;
    }
    case DrawCmd::Kind::Rect: {
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b,
                             static_cast<Uint8>(std::clamp(c.alpha, 0.0, 1.0) * 255 + 0.5));
      SDL_FRect r{static_cast<float>(std::min(c.x, c.x2)), static_cast<float>(std::min(c.y, c.y2)),
                  static_cast<float>(std::abs(c.x2 - c.x)), static_cast<float>(std::abs(c.y2 - c.y))};
      if (c.outline)
        SDL_RenderDrawRectF(sdl_, &r);
      else
        SDL_RenderFillRectF(sdl_, &r);
      return;
    }
    case DrawCmd::Kind::Text:
      if (c.font) c.font->draw(sdl_, c.x, c.y, c.text, c.style);
      return;
  }
}

void Renderer::render(const DrawList& list, const Views& views, int roomW, int roomH, Color bg) {
  const int cw = std::clamp(roomW, 1, kMaxCanvas), ch = std::clamp(roomH, 1, kMaxCanvas);
  if (!ensureTarget(canvas_, cw, ch) || !screen_) return;
  SDL_SetRenderTarget(sdl_, canvas_);
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(sdl_);
  for (const DrawCmd& c : list.commands()) drawCmd(c);

  SDL_SetRenderTarget(sdl_, screen_);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  auto compose = [&](const View& v) {
    SDL_Rect src{static_cast<int>(std::lround(v.region.x)), static_cast<int>(std::lround(v.region.y)),
                 static_cast<int>(std::lround(v.region.w)), static_cast<int>(std::lround(v.region.h))};
    SDL_FRect dst{static_cast<float>(v.port.x), static_cast<float>(v.port.y), static_cast<float>(v.port.w),
                  static_cast<float>(v.port.h)};
    // Smoothing only where the view scales: a 1:1 copy stays a plain blit.
    const bool scaled = src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h);
    SDL_SetTextureScaleMode(canvas_, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopyF(sdl_, canvas_, &src, &dst);
  };
  compose(views[0]);
  for (int i = 1; i < kViewCount; ++i)
    if (views[i].visible) compose(views[i]);
  SDL_SetRenderTarget(sdl_, nullptr);
}

bool Renderer::encodeScreen(std::string& png) {
  png.clear();
  if (!screen_) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  SDL_SetRenderTarget(sdl_, screen_);
  const bool read = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_RWops* out = read ? stringWriter(png) : nullptr;
  const bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0 && !png.empty();
  SDL_FreeSurface(s);
  return ok;
}

bool Renderer::saveScreen(const std::filesystem::path& file) {
  std::string png;
  if (!encodeScreen(png)) return false;
  // Closed by hand, so that a full disk or a failed flush is a failure too.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  return !out.fail();
}

}  // namespace ts
