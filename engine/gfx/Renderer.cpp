#include "engine/gfx/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/WorkerThreads.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureModes.h"

namespace ts {

namespace {
constexpr int kMaxCanvas = 4096;
// A room drawn straight needs no canvas, only a viewport: a tall list screen
// is drawn whole up to this height.
constexpr int kMaxRoomSide = 16384;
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

bool whole(double v) { return v == std::floor(v); }

SDL_Rect rounded(const RectD& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
          static_cast<int>(std::lround(r.h))};
}

// Whether every pixel of `s` is fully opaque: such a picture is copied, not blended.
bool opaqueSurface(SDL_Surface* s) {
  if (SDL_HasColorKey(s)) return false;
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return !SDL_ISPIXELFORMAT_INDEXED(s->format->format);
  if (s->format->BytesPerPixel != 4) return false;
  const Uint32 amask = s->format->Amask;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

// Nothing magnified, and view 0 shows its region 1:1 on whole pixels: the list
// can be drawn straight where the screen is.
bool drawsStraight(const Views& views) {
  for (int i = 1; i < kViewCount; ++i)
    if (views[i].visible) return false;
  const View& v = views[0];
  const SDL_Rect src = rounded(v.region);
  return whole(v.port.x) && whole(v.port.y) && src.w == v.port.w && src.h == v.port.h;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Assets& assets) : sdl_(renderer), assets_(assets) {
  ensureTarget(screen_, kScreenW, kScreenH);
}

Renderer::~Renderer() {
  for (auto& [file, pending] : ahead_) SDL_FreeSurface(pending.get().surface);
  // A later renderer may get this one's address: no cached text may outlive it.
  Font::forgetRenderer(sdl_);
  for (auto& [id, t] : stripTex_) SDL_DestroyTexture(t.texture);
  for (auto& [f, t] : patternTex_) SDL_DestroyTexture(t.texture);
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

Renderer::Texture Renderer::upload(SDL_Surface* s) const {
  return prepared({SDL_CreateTextureFromSurface(sdl_, s), opaqueSurface(s)});
}

Renderer::Texture Renderer::upload(const Decoded& d) const {
  return prepared({d.surface ? SDL_CreateTextureFromSurface(sdl_, d.surface) : nullptr, d.opaque});
}

Renderer::Texture Renderer::prepared(Texture t) {
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

// Runs on a worker: the file decoded as the game thread would decode it (the
// same pixel format, so that the copies blend alike).
Renderer::Decoded Renderer::decode(const std::string& file) {
  Decoded d;
  d.surface = loadPictureFile(file, kMaxPackSide);
  if (d.surface) d.opaque = opaqueSurface(d.surface);
  return d;
}

void Renderer::decodeAhead(const Sprite& s, int frame) {
  if (frame < 0 || frame >= s.frames()) return;
  std::string file = s.fileOf(frame);
  if ((s.source() == Sprite::Source::Pattern && patternTex_.count(file)) || ahead_.count(file)) return;
  // Without worker threads the decode waits for the frame that draws it.
  auto pending = std::async(kWorkerThreads ? std::launch::async : std::launch::deferred, &Renderer::decode, file);
  ahead_.emplace(std::move(file), std::move(pending));
}

bool Renderer::decodedAhead(const Sprite& s, int frame) const { return ahead_.count(s.fileOf(frame)) != 0; }

Renderer::Texture Renderer::textureFor(const Sprite& s, int frame) {
  switch (s.source()) {
    case Sprite::Source::Picture:
    case Sprite::Source::Strip: {
      auto it = stripTex_.find(s.id());
      if (it != stripTex_.end()) return it->second;
      Texture t;
      if (s.source() == Sprite::Source::Picture) {
        if (s.picture()) t = upload(s.picture());
      } else if (auto pending = ahead_.find(s.fileOf(0)); pending != ahead_.end()) {
        const Decoded d = pending->second.get();
        ahead_.erase(pending);
        t = upload(d);
        SDL_FreeSurface(d.surface);
      } else if (SDL_Surface* surf = loadPictureFile(s.fileOf(0), kMaxPackSide)) {
        t = upload(surf);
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
      auto pending = ahead_.find(file);
      const Decoded d = pending != ahead_.end() ? pending->second.get() : decode(file);
      if (pending != ahead_.end()) ahead_.erase(pending);
      const Texture t = upload(d);
      SDL_FreeSurface(d.surface);
      patternTex_[file] = t;
      patternOrder_.push_front(file);
      while (patternOrder_.size() > kPatternCache) {
        auto old = patternTex_.find(patternOrder_.back());
        if (old->second.texture) SDL_DestroyTexture(old->second.texture);
        patternTex_.erase(old);
        patternOrder_.pop_back();
      }
      decodeAhead(s, s.clampFrame(frame) + 1);
      return t;
    }
  }
  return {};
}

void Renderer::drawCmd(const DrawCmd& c) {
  switch (c.kind) {
    case DrawCmd::Kind::Sprite: {
      const Texture tex = textureFor(*c.sprite, c.frame);
      SDL_Texture* t = tex.texture;
      if (!t) {
        drewMissing_ = true;
        return;
      }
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
      const auto alpha = static_cast<Uint8>(std::clamp(c.alpha, 0.0, 1.0) * 255 + 0.5);
      SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(t, alpha);
      // An opaque picture at full opacity is copied, not blended; smoothing
      // only where it is scaled, turned or between pixels. Only a turned or
      // mirrored picture takes the turning copy.
      useBlendMode(t, tex.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const bool plain = w == s.width() && h == s.height() && c.angle == 0 && whole(left) && whole(top);
      useScaleMode(sdl_, t, plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      if (c.angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl_, t, &src, &dst);
      } else {
        // SDL turns clockwise; the game's angles turn counter-clockwise.
        SDL_RenderCopyExF(sdl_, t, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
      }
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

bool Renderer::drawOver(const DrawList& list) {
  const bool missingBefore = drewMissing_;  // the frame's own account stays
  drewMissing_ = false;
  for (const DrawCmd& c : list.commands()) drawCmd(c);
  const bool complete = !drewMissing_;
  drewMissing_ = missingBefore;
  return complete;
}

bool Renderer::differs(const DrawList& list, const Views& views, int roomW, int roomH, Color bg) const {
  return !drawn_ || roomW != last_.roomW || roomH != last_.roomH || !(bg == last_.background) || views != last_.views ||
         !(list == last_.list);
}

void Renderer::remember(const DrawList& list, const Views& views, int roomW, int roomH, Color bg) {
  // Every picture this frame shows for the first time decodes at once, side by side.
  for (const DrawCmd& c : list.commands()) {
    if (c.kind != DrawCmd::Kind::Sprite) continue;
    if (c.sprite->source() == Sprite::Source::Pattern) decodeAhead(*c.sprite, c.sprite->clampFrame(c.frame));
    if (c.sprite->source() == Sprite::Source::Strip && !stripTex_.count(c.sprite->id())) decodeAhead(*c.sprite, 0);
  }
  if (&list != &last_.list) last_.list = list;
  last_.views = views;
  last_.roomW = roomW;
  last_.roomH = roomH;
  last_.background = bg;
  drawn_ = true;
}

// The part of the room that view 0 shows, in room coordinates; empty when
// it shows none.
SDL_Rect Renderer::shownPart() const {
  const int cw = std::clamp(last_.roomW, 1, kMaxRoomSide), ch = std::clamp(last_.roomH, 1, kMaxRoomSide);
  const SDL_Rect src = rounded(last_.views[0].region);
  const SDL_Rect room{0, 0, cw, ch};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&src, &room, &shown)) return {0, 0, 0, 0};
  return shown;
}

// Whether the room covers the whole screen: then clearing the target to the
// background is all the preparation a straight drawing needs.
bool Renderer::roomFillsScreen() const {
  const View& v = last_.views[0];
  const SDL_Rect shown = shownPart(), src = rounded(v.region);
  return v.port == RectD{0, 0, kScreenW, kScreenH} && SDL_RectEquals(&shown, &src);
}

// The screen's top-left corner is at (originX, originY) of the current target,
// which holds black there (or the background, with `filled`). The room is
// placed by the viewport and cut to the part that view 0 shows.
void Renderer::drawStraight(int originX, int originY, bool filled) {
  const int cw = std::clamp(last_.roomW, 1, kMaxRoomSide), ch = std::clamp(last_.roomH, 1, kMaxRoomSide);
  const View& v = last_.views[0];
  const SDL_Rect src = rounded(v.region);
  const int px = static_cast<int>(v.port.x), py = static_cast<int>(v.port.y);
  const SDL_Rect viewport{originX + px - src.x, originY + py - src.y, cw, ch};
  const SDL_Rect shown = shownPart();
  if (SDL_RectEmpty(&shown)) return;
  // The room at the target's corner and covering the screen needs neither a
  // viewport nor a clip: the target's own edges cut it.
  const bool placed = viewport.x != 0 || viewport.y != 0 || !filled || !roomFillsScreen();
  if (placed) {
    SDL_RenderSetViewport(sdl_, &viewport);
    SDL_RenderSetClipRect(sdl_, &shown);
  }
  if (!filled) {
    const Color bg = last_.background;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(sdl_, &shown);
  }
  for (const DrawCmd& c : last_.list.commands()) drawCmd(c);
  if (placed) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderSetViewport(sdl_, nullptr);
  }
}

// Whether `box` covers the whole of the current target: no border shows.
bool Renderer::fillsTarget(const RectD& box) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return box.x <= 0 && box.y <= 0 && box.x + box.w >= w && box.y + box.h >= h;
}

void Renderer::clearTo(Color c) {
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
  SDL_RenderClear(sdl_);
}

// The list into a canvas the size of the room, unless the canvas already
// holds it: while the magnifier pans, only the views move, and the canvas is
// neither drawn again nor made the target (each change of target costs the
// GPU a check of the framebuffer). A canvas drawn without a picture that was
// not there yet is drawn again next time.
bool Renderer::drawCanvas() {
  const int cw = std::clamp(last_.roomW, 1, kMaxCanvas), ch = std::clamp(last_.roomH, 1, kMaxCanvas);
  const bool same = canvasValid_ && canvasOf_.roomW == last_.roomW && canvasOf_.roomH == last_.roomH &&
                    canvasOf_.background == last_.background && canvasOf_.list == last_.list;
  if (same && canvas_) return true;
  if (!ensureTarget(canvas_, cw, ch)) return false;
  SDL_SetRenderTarget(sdl_, canvas_);
  const Color bg = last_.background;
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(sdl_);
  drewMissing_ = false;
  for (const DrawCmd& c : last_.list.commands()) drawCmd(c);
  canvasOf_.list = last_.list;
  canvasOf_.roomW = last_.roomW;
  canvasOf_.roomH = last_.roomH;
  canvasOf_.background = last_.background;
  canvasValid_ = !drewMissing_;
  return true;
}

// Where view `v` lands on the current target, the screen at `box` of it, and
// the part of the canvas it shows there; false when it shows none of it.
bool Renderer::viewOnTarget(const View& v, const RectD& box, SDL_Rect& src, SDL_FRect& dst) const {
  const int cw = std::clamp(last_.roomW, 1, kMaxCanvas), ch = std::clamp(last_.roomH, 1, kMaxCanvas);
  const double k = box.w / kScreenW;
  const SDL_Rect region = rounded(v.region);
  const SDL_Rect room{0, 0, cw, ch};
  if (region.w <= 0 || region.h <= 0 || !SDL_IntersectRect(&region, &room, &src)) return false;
  // A region past the room's edge shows black there: the port shrinks with it
  // rather than stretching what is left.
  const double sx = v.port.w / region.w, sy = v.port.h / region.h;
  dst = {static_cast<float>(box.x + (v.port.x + (src.x - region.x) * sx) * k),
         static_cast<float>(box.y + (v.port.y + (src.y - region.y) * sy) * k), static_cast<float>(src.w * sx * k),
         static_cast<float>(src.h * sy * k)};
  return true;
}

// Each visible view from the canvas into the current target, the screen at
// `box` of it (the screen texture's own 480 x 800, or the window's letterbox).
void Renderer::composeViews(const RectD& box) {
  // Smoothing for the zoom views; a 1:1 copy stays a plain blit whatever the
  // mode, and the mode is one for every copy of a frame.
  useScaleMode(sdl_, canvas_, SDL_ScaleModeLinear);
  for (int i = 0; i < kViewCount; ++i) {
    SDL_Rect src{};
    SDL_FRect dst{};
    if ((i == 0 || last_.views[i].visible) && viewOnTarget(last_.views[i], box, src, dst))
      SDL_RenderCopyF(sdl_, canvas_, &src, &dst);
  }
}

// The same into the window, drawing each pixel once where it can: view 0 only
// in the bands the enlarged views leave (they copy the canvas opaque, over the
// whole width of the pictures), and no black under view 0 where it covers the
// screen. A software GPU fills every pixel it is given, and the magnifier's
// views cover most of the screen.
void Renderer::composeViewsOnce(const SDL_Rect& screen, const RectD& box) {
  useScaleMode(sdl_, canvas_, SDL_ScaleModeLinear);
  SDL_Rect src0{};
  SDL_FRect dst0{};
  const bool shows0 = viewOnTarget(last_.views[0], box, src0, dst0);
  const bool covered = shows0 && dst0.x <= screen.x && dst0.y <= screen.y && dst0.x + dst0.w >= screen.x + screen.w &&
                       dst0.y + dst0.h >= screen.y + screen.h;
  if (!covered) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &screen);
  }
  // The rows of the screen each overlay covers whole, across view 0's width:
  // a pixel short of its edges unless they are view 0's own, as renderers
  // round a rectangle's edges their own ways (a row whose centre it covers,
  // or its edges cut down).
  std::vector<std::pair<int, int>> hidden;
  const float right0 = dst0.x + dst0.w;
  for (int i = 1; i < kViewCount && shows0; ++i) {
    SDL_Rect src{};
    SDL_FRect dst{};
    if (!last_.views[i].visible || !viewOnTarget(last_.views[i], box, src, dst)) continue;
    const float right = dst.x + dst.w;
    if (!(dst.x == dst0.x || dst.x <= dst0.x - 1) || !(right == right0 || right >= right0 + 1)) continue;
    const int top = static_cast<int>(std::ceil(dst.y)), bottom = static_cast<int>(std::floor(dst.y + dst.h)) - 1;
    if (bottom > top) hidden.emplace_back(top, bottom);
  }
  std::sort(hidden.begin(), hidden.end());
  if (shows0) {
    const int left = static_cast<int>(std::floor(dst0.x)), right = static_cast<int>(std::ceil(dst0.x + dst0.w));
    auto band = [&](int top, int bottom) {
      const SDL_Rect part{left, top, right - left, bottom - top};
      SDL_Rect clip{};
      if (bottom <= top || !SDL_IntersectRect(&part, &screen, &clip)) return;
      SDL_RenderSetClipRect(sdl_, &clip);
      SDL_RenderCopyF(sdl_, canvas_, &src0, &dst0);
    };
    int from = static_cast<int>(std::floor(dst0.y));
    for (const auto& [top, bottom] : hidden) {
      band(from, top);
      from = std::max(from, bottom);
    }
    band(from, static_cast<int>(std::ceil(dst0.y + dst0.h)));
  }
  SDL_RenderSetClipRect(sdl_, &screen);
  for (int i = 1; i < kViewCount; ++i) {
    SDL_Rect src{};
    SDL_FRect dst{};
    if (last_.views[i].visible && viewOnTarget(last_.views[i], box, src, dst))
      SDL_RenderCopyF(sdl_, canvas_, &src, &dst);
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::drawComposed() {
  if (!drawCanvas()) return;
  SDL_SetRenderTarget(sdl_, screen_);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  composeViews({0, 0, kScreenW, kScreenH});
}

void Renderer::render(const DrawList& list, const Views& views, int roomW, int roomH, Color bg) {
  remember(list, views, roomW, roomH, bg);
  if (!screen_) return;
  drewMissing_ = false;
  if (!drawsStraight(last_.views)) {
    drawComposed();  // chooses its own targets
    screenComplete_ = canvasValid_;
  } else {
    SDL_SetRenderTarget(sdl_, screen_);
    const bool fills = roomFillsScreen();
    clearTo(fills ? bg : Color::black());
    drawStraight(0, 0, fills);
    screenComplete_ = !drewMissing_;
  }
  SDL_SetRenderTarget(sdl_, nullptr);
  screenStale_ = false;
}

void Renderer::renderToWindow(const DrawList& list, const Views& views, int roomW, int roomH, Color bg,
                              const RectD& box, Color border) {
  const bool oneToOne = box.w == kScreenW && box.h == kScreenH && whole(box.x) && whole(box.y);
  if (oneToOne && drawsStraight(views)) {
    remember(list, views, roomW, roomH, bg);
    SDL_SetRenderTarget(sdl_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const SDL_Rect screenRect{static_cast<int>(box.x), static_cast<int>(box.y), kScreenW, kScreenH};
    const bool noBorder = screenRect.x == 0 && screenRect.y == 0 && w == kScreenW && h == kScreenH;
    if (noBorder && roomFillsScreen()) {
      clearTo(bg);
      drawStraight(0, 0, true);
    } else {
      clearTo(border);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
      SDL_RenderFillRect(sdl_, &screenRect);
      drawStraight(screenRect.x, screenRect.y, false);
    }
    screenStale_ = true;
    return;
  }
  if (!drawsStraight(views)) {
    // The zoom views straight from the canvas into the letterbox: no screen
    // texture between them, and no target but the window while only the
    // views move.
    remember(list, views, roomW, roomH, bg);
    if (!drawCanvas()) return;
    SDL_SetRenderTarget(sdl_, nullptr);
    const SDL_Rect screenRect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                              static_cast<int>(box.h)};
    if (!fillsTarget(box)) clearTo(border);
    composeViewsOnce(screenRect, box);
    screenStale_ = true;
    return;
  }
  // The screen texture scaled into the letterbox; drawn again only when the
  // frame differs (or lacked a picture), for each drawing into it costs the
  // GPU a check of the framebuffer.
  if (!screen_ || screenStale_ || !screenComplete_ || differs(list, views, roomW, roomH, bg))
    render(list, views, roomW, roomH, bg);
  SDL_SetRenderTarget(sdl_, nullptr);
  if (!fillsTarget(box)) clearTo(border);
  SDL_FRect dst{float(box.x), float(box.y), float(box.w), float(box.h)};
  if (screen_) SDL_RenderCopyF(sdl_, screen_, nullptr, &dst);
}

SDL_Texture* Renderer::screen() {
  if (screenStale_) render(last_.list, last_.views, last_.roomW, last_.roomH, last_.background);
  return screen_;
}

bool Renderer::encodeScreen(std::string& png) {
  png.clear();
  SDL_Texture* shown = screen();
  if (!shown) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  SDL_SetRenderTarget(sdl_, shown);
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
