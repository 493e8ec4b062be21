/*
 * Turns cairo surfaces and PNG files into plain opaque pixels that can be compared by value.
 * fromSurface does the conversion, and both loaders end in it; copyRect refreshes just a part of
 * an existing picture from a repainted scene. The loaders own the surfaces they create and destroy
 * them on success and failure alike, while fromSurface and copyRect leave the caller's surface
 * alive.
 */
#include "tools/levelgen/Image.h"

#include <algorithm>
#include <cassert>

namespace ts::levelgen {

Image Image::fromSurface(cairo_surface_t* surface) {
  // Cairo may still hold pending drawing; the flush must come before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // In RGB24 the top byte is unused and may hold anything, so it counts as alpha only for ARGB32.
  const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows are stride bytes apart, which can be more than four times the width.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      const uint32_t a = p >> 24;
      // For example, a stored channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
      // Alpha 0 gives black, which also avoids dividing by zero.
      if (alpha && a != 255) {
        // Premultiplied: undo it (over black) so that a patch reads as its colour.
        auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
        p = (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
      }
      img.set(x, y, p & 0xFFFFFF);
    }
  }
  return img;
}

void Image::copyRect(cairo_surface_t* surface, int x, int y, int w, int h) {
  cairo_surface_flush(surface);
  assert(cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 && "scenes are painted opaque");
  assert(cairo_image_surface_get_width(surface) == w_ && cairo_image_surface_get_height(surface) == h_ &&
         "the scene is painted at the picture's size");
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Clipping lets a rectangle hang over an edge: x = -5 with w = 20 copies columns 0 to 14.
  const int x0 = std::max(0, x), x1 = std::min(w_, x + w);
  for (int row = std::max(0, y); row < std::min(h_, y + h); ++row) {
    const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(row) * stride);
    for (int col = x0; col < x1; ++col) set(col, row, src[col] & 0xFFFFFF);
  }
}

std::optional<Image> Image::loadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the surface's status, and even that surface has to be
  // destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  Image img = fromSurface(s);
  cairo_surface_destroy(s);
  return img;
}

std::optional<Image> Image::loadPatched(const std::string& base, const std::string& patch) {
  cairo_surface_t* b = cairo_image_surface_create_from_png(base.c_str());
  cairo_surface_t* p = cairo_image_surface_create_from_png(patch.c_str());
  std::optional<Image> out;
  if (cairo_surface_status(b) == CAIRO_STATUS_SUCCESS && cairo_surface_status(p) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_width(b) == cairo_image_surface_get_width(p) &&
      cairo_image_surface_get_height(b) == cairo_image_surface_get_height(p)) {
    // An opaque target, so fromSurface takes the blended colours as they are, with no alpha to
    // undo.
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(b),
                                                      cairo_image_surface_get_height(b));
    cairo_t* cr = cairo_create(dst);
    cairo_set_source_surface(cr, b, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_source_surface(cr, p, 0, 0);
    // OVER keeps the base wherever the patch is transparent; the SOURCE set for the base would
    // replace it there.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_destroy(cr);
    out = fromSurface(dst);
    cairo_surface_destroy(dst);
  }
  cairo_surface_destroy(b);
  cairo_surface_destroy(p);
  return out;
}

}  // namespace ts::levelgen
