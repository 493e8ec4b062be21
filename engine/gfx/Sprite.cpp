/*
 * Fills in a sprite from one of three sources and maps a frame number to the file holding it.
 * Frames are wrapped on lookup, so callers may pass a running counter.
 */
#include "engine/gfx/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace ts {

void Sprite::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

// The remainder keeps the sign of `frame`, so negatives are shifted up: with 4 frames, 5 gives 1
// and -1 gives 3.
int Sprite::clampFrame(int frame) const {
  if (frames_ <= 1) return 0;
  frame %= frames_;
  return frame < 0 ? frame + frames_ : frame;
}

std::string Sprite::fileOf(int frame) const {
  if (source_ != Source::Pattern) return file_;
  char buf[1024];
  std::snprintf(buf, sizeof buf, file_.c_str(), clampFrame(frame) + first_);
  return buf;
}

void Sprite::setStrip(std::string file, int frames, int stripWidth, int height) {
  source_ = Source::Strip;
  file_ = std::move(file);
  // At least 1, so the division below is never by zero.
  frames_ = std::max(1, frames);
  w_ = stripWidth / frames_;
  h_ = height;
}

void Sprite::setPattern(std::string pattern, int first, int frames, int w, int h) {
  source_ = Source::Pattern;
  file_ = std::move(pattern);
  first_ = first;
  frames_ = std::max(1, frames);
  w_ = w;
  h_ = h;
}

void Sprite::setPicture(SDL_Surface* surface, int frames) {
  source_ = Source::Picture;
  picture_.reset(surface);
  frames_ = std::max(1, frames);
  w_ = surface ? surface->w / frames_ : 0;
  h_ = surface ? surface->h : 0;
}

}  // namespace ts
