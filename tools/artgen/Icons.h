// Flat icons drawn in one colour inside a box `s` pixels wide centred on
// (cx, cy). Buttons draw them white over their gradient face.
#pragma once
#include <cairo.h>

#include "tools/artgen/Palette.h"

namespace artgen::icon {

// Declares the icon drawing calls, all with the same leading arguments: a cairo context, the
// centre, the box width and the colour. A caller can therefore swap one icon for another without
// changing those arguments. Only arrow and chevron also take a Dir, and it has no default, so each
// call to them must choose a side.
enum class Dir { Left, Right };

// The position is the middle of the icon, not a corner: with cx = 100 and s = 40 the box runs from
// x = 80 to x = 120. A caller that starts from a left edge adds s / 2 first.
void play(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void arrow(cairo_t* cr, double cx, double cy, double s, const Rgba& c, Dir dir);
void chevron(cairo_t* cr, double cx, double cy, double s, const Rgba& c, Dir dir);
void power(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void gear(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void bulb(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void magnifier(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void heart(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void brokenHeart(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void star(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void check(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void cross(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void home(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void retry(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void grid(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void chart(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void moreGames(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void speaker(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void music(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void vibration(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void trash(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void question(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void info(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void trophy(cairo_t* cr, double cx, double cy, double s, const Rgba& c);
void eye(cairo_t* cr, double cx, double cy, double s, const Rgba& c);

}  // namespace artgen::icon
