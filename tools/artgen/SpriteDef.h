// One sprite of the pack: its name, frame size, frame count, origin and the
// code that draws each frame. Frames are drawn one by one on their own canvas
// and laid side by side into a strip.
#pragma once
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct SpriteDef {
  std::string name;           // the name the game asks for, e.g. "sFound"
  int width = 0, height = 0;  // one frame
  int frames = 1;
  double xorig = 0, yorig = 0;
  bool opaque = false;  // no alpha channel (full-screen grounds)
  std::function<void(cairo_t*, int frame)> draw;

  // "sBtnLevels" -> "ui/btn_levels.png".
  std::string file() const;
};

// A frame-centred origin, the usual one for buttons and markers.
SpriteDef centred(std::string name, int width, int height, int frames, std::function<void(cairo_t*, int frame)> draw);
// A top-left origin, for screens, panels and banners.
SpriteDef topLeft(std::string name, int width, int height, int frames, std::function<void(cairo_t*, int frame)> draw,
                  bool opaque = false);

std::unique_ptr<Canvas> renderStrip(const SpriteDef& sprite);

}  // namespace artgen
