// An opaque RGB picture held as 0x00RRGGBB pixels, as read from a cairo
// surface or a PNG file.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts::levelgen {

class Image {
 public:
  Image() = default;
  Image(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, 0) {}

  static Image fromSurface(cairo_surface_t* surface);
  // Copies the rectangle (x, y, w, h), clipped to both, from an opaque
  // (RGB24) surface of this picture's size.
  void copyRect(cairo_surface_t* surface, int x, int y, int w, int h);
  // Nothing when the file is missing or not a PNG.
  static std::optional<Image> loadPng(const std::string& path);
  // The picture `base` with the PNG `patch` drawn over it (how the game shows a
  // level's bottom copy); nothing when a file is missing or the sizes differ.
  static std::optional<Image> loadPatched(const std::string& base, const std::string& patch);

  int width() const { return w_; }
  int height() const { return h_; }
  uint32_t at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void set(int x, int y, uint32_t v) { px_[static_cast<size_t>(y) * w_ + x] = v; }
  const std::vector<uint32_t>& pixels() const { return px_; }
  bool operator==(const Image&) const = default;

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> px_;
};

}  // namespace ts::levelgen
