/*
 * Owns a cairo surface and the context that draws on it, and encodes the pixels as PNG in memory
 * before a file is opened, so an encoding that yields no bytes leaves an existing file as it was.
 */
#include "tools/artgen/Canvas.h"

#include <cassert>
#include <fstream>

namespace artgen {

namespace {

// Cairo hands over the PNG in chunks, so each one is appended.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// surface_ must stay declared before cr_: members initialise in declaration order, and the context
// is created from the surface.
Canvas::Canvas(int width, int height, bool opaque)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  assert(width > 0 && height > 0 && "every sprite and picture has a size");
  assert(cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && "cairo makes surfaces of the game's small sizes");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<unsigned char> Canvas::png() const {
  std::vector<unsigned char> bytes;
  cairo_surface_flush(surface_);
  cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes);
  return bytes;
}

bool Canvas::writePng(const std::filesystem::path& file) const {
  const std::vector<unsigned char> bytes = png();
  if (bytes.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace artgen
