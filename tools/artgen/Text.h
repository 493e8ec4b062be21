// Words on the UI art: DejaVu Sans for Latin and Cyrillic, WenQuanYi Micro
// Hei for Chinese and Japanese, picked per string. Text is drawn as outlines
// (no hinting), so it is sharp at any size and the same on every run.
#pragma once
#include <cairo.h>

#include <optional>
#include <string>

#include "tools/artgen/Effects.h"
#include "tools/artgen/FontFiles.h"
#include "tools/artgen/Palette.h"

namespace artgen {

enum class Weight { Regular, Bold };
enum class Align { Left, Centre, Right };

struct TextLook {
  double size = 24;
  Weight weight = Weight::Bold;
  Rgba fill = pal::white;
  Rgba outline{0, 0, 0, 0};
  double outlineWidth = 0;
  std::optional<Shadow> shadow;
};

namespace text {

// Must be called once before any text is drawn.
void useFonts(const FontFiles& files);

bool needsCjk(const std::string& utf8);
double width(cairo_t* cr, const std::string& s, double size, Weight weight = Weight::Bold);
// The largest size up to `maxSize` at which `s` is at most `maxWidth` wide.
double fit(cairo_t* cr, const std::string& s, double maxSize, double maxWidth, Weight weight = Weight::Bold);
// Adds the outline of `s` to the current path; `x` is the left edge, centre
// or right edge by `align`, `yMiddle` the middle of the capitals.
void addPath(cairo_t* cr, const std::string& s, double x, double yMiddle, double size, Weight weight, Align align);
void draw(cairo_t* cr, const std::string& s, double x, double yMiddle, const TextLook& look,
          Align align = Align::Centre);

}  // namespace text
}  // namespace artgen
