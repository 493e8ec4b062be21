/*
 * Adds closed outlines to a cairo context's current path, sets flat or gradient sources, and
 * paints the result. Each outline opens its own sub-path and leaves earlier ones in place, so
 * several can be gathered and painted together. The fill and stroke helpers keep the path, so a
 * caller clears it with cairo_new_path before an unrelated shape.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen::shape {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The cap at half the shorter side keeps corners from overlapping: a 100 by 20 box with r 24
  // gets 10 and so has semicircular ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // cairo_arc joins each arc to the previous point with a straight line, which is how the sides
  // get drawn.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Five points give ten corners 36 degrees apart, with the even ones on the outer radius.
    const double a = -kPi / 2 + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  // Three curves climb the left side from tip to notch and the next three mirror them in reverse,
  // so a change to one side needs its twin.
  cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.62, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0, cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.78, cx - s * 0.58, cy - s * 0.98, cx - s * 0.48, cy - s * 0.98);
  cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.98, cx - s * 0.05, cy - s * 0.8, cx, cy - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.05, cy - s * 0.8, cx + s * 0.2, cy - s * 0.98, cx + s * 0.48, cy - s * 0.98);
  cairo_curve_to(cr, cx + s * 0.58, cy - s * 0.98, cx + s * 1.0, cy - s * 0.78, cx + s * 1.0, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.2, cx + s * 0.35, cy + s * 0.62, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  cairo_new_sub_path(cr);
  for (auto& [x, y] : points) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

void setColour(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void setVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this drops just the local one.
  cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void fillWith(cairo_t* cr, const Rgba& c) {
  setColour(cr, c);
  cairo_fill_preserve(cr);
}

void strokeWith(cairo_t* cr, const Rgba& c, double width) {
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

}  // namespace artgen::shape
