// One cairo image to draw on: a sprite frame, a strip or a full screen.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

class Canvas {
 public:
  // An opaque canvas has no alpha channel and is written as an RGB PNG.
  Canvas(int width, int height, bool opaque = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  std::vector<unsigned char> png() const;
  bool writePng(const std::filesystem::path& file) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen
