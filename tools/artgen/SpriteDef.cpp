/*
 * Builds sprite definitions, derives their file names and renders their frames into one horizontal
 * strip. A definition carries its painter as a callback, which runs once per frame when the strip
 * is rendered.
 */
#include "tools/artgen/SpriteDef.h"

#include <cassert>
#include <cctype>

namespace artgen {

std::string SpriteDef::file() const {
  assert(name.size() > 1 && name[0] == 's' && "a sprite's name starts with s");
  std::string out = "ui/";
  for (size_t i = 1; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // The first letter after the s gets no underscore, and digits do not either: "sPlay9" becomes
    // "ui/play9.png".
    if (std::isupper(c) && i > 1) out += '_';
    out += static_cast<char>(std::tolower(c));
  }
  return out + ".png";
}

SpriteDef centred(std::string name, int width, int height, int frames, std::function<void(cairo_t*, int)> draw) {
  // Dividing by 2.0 keeps the half pixel, so a width of 45 gives an origin of 22.5.
  return SpriteDef{std::move(name), width, height, frames, width / 2.0, height / 2.0, false, std::move(draw)};
}

SpriteDef topLeft(std::string name, int width, int height, int frames, std::function<void(cairo_t*, int)> draw,
                  bool opaque) {
  return SpriteDef{std::move(name), width, height, frames, 0, 0, opaque, std::move(draw)};
}

std::unique_ptr<Canvas> renderStrip(const SpriteDef& sprite) {
  assert(sprite.width > 0 && sprite.height > 0 && sprite.frames > 0 && sprite.draw &&
         "every sprite of the table has a size, frames and a painter");
  auto strip = std::make_unique<Canvas>(sprite.width * sprite.frames, sprite.height, sprite.opaque);
  for (int k = 0; k < sprite.frames; ++k) {
    // A fresh canvas per frame cuts off drawing that overruns the frame and keeps one frame's
    // context state from reaching the next.
    Canvas frame(sprite.width, sprite.height, sprite.opaque);
    sprite.draw(frame.cr(), k);
    cairo_surface_flush(frame.surface());
    cairo_set_source_surface(strip->cr(), frame.surface(), k * sprite.width, 0);
    cairo_paint(strip->cr());
  }
  cairo_surface_flush(strip->surface());
  return strip;
}

}  // namespace artgen
