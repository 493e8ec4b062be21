// A small cartoon landscape standing for a level picture in the splash, the
// icon and the tutorial. Its variant switches off some details, so two copies
// can differ in the way the game's pictures do.
#pragma once
#include <cairo.h>

namespace artgen::scene {

struct Variant {
  bool sun = true;
  bool cloud = true;
  bool redRoof = true;  // else a blue roof
  bool apples = true;
  bool flower = true;
};

// The picture fills (x, y, w, h), drawn for a 300 x 180 design scaled to fit.
void draw(cairo_t* cr, double x, double y, double w, double h, const Variant& v = {});
// Where a detail of the 300 x 180 design lies, for marking it.
struct Spot {
  double x, y;
};
constexpr Spot kSun{246, 40}, kCloud{92, 38}, kRoof{84, 96}, kApples{206, 104}, kFlower{138, 160};

// A white-edged photo card holding the scene, with a shadow.
void card(cairo_t* cr, double x, double y, double w, double h, const Variant& v = {});

}  // namespace artgen::scene
