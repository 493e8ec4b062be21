// Path builders and paint helpers shared by every image.
#pragma once
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "tools/artgen/Palette.h"

namespace artgen::shape {

constexpr double kPi = 3.14159265358979323846;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
// A star with `points` tips, the first one straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
// A heart `size` wide centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double size);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

void setColour(cairo_t* cr, const Rgba& c);
// Sets a vertical gradient from `top` at y0 to `bottom` at y1 as the source.
void setVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// Sets a radial gradient from `inner` at the centre to `outer` at radius r.
void setRadial(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer);

// Fills the current path and keeps it.
void fillWith(cairo_t* cr, const Rgba& c);
void strokeWith(cairo_t* cr, const Rgba& c, double width);

}  // namespace artgen::shape
