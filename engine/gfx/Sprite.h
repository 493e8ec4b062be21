// An image with frames: a strip (one file, frames side by side), a pattern
// (one file per frame, loaded only when drawn: the 300 level pictures), or a
// picture held in memory (loaded from an address at run time).
#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

namespace ts {

class Sprite {
 public:
  enum class Source { Strip, Pattern, Picture };

  Sprite(std::string name, int id) : name_(std::move(name)), id_(id) {}

  const std::string& name() const { return name_; }
  int id() const { return id_; }
  int frames() const { return frames_; }
  int width() const { return w_; }  // one frame
  int height() const { return h_; }
  double xorig() const { return xo_; }
  double yorig() const { return yo_; }
  Source source() const { return source_; }

  // The file that holds `frame` (absolute), and for a strip the frame's x offset.
  std::string fileOf(int frame) const;
  int stripOffset(int frame) const { return source_ == Source::Strip ? clampFrame(frame) * w_ : 0; }
  int clampFrame(int frame) const;
  SDL_Surface* picture() const { return picture_.get(); }

  void setStrip(std::string file, int frames, int stripWidth, int height);
  void setPattern(std::string pattern, int first, int frames, int w, int h);
  void setPicture(SDL_Surface* surface, int frames);  // takes ownership
  void setOrigin(double xo, double yo) {
    xo_ = xo;
    yo_ = yo;
  }

 private:
  struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
  };
  std::string name_;
  int id_;
  Source source_ = Source::Strip;
  std::string file_;  // strip file or pattern
  int first_ = 0;
  int frames_ = 1, w_ = 0, h_ = 0;
  double xo_ = 0, yo_ = 0;
  std::unique_ptr<SDL_Surface, SurfaceFree> picture_;
};

}  // namespace ts
