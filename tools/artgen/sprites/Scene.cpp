/*
 * Paints a small landscape from back to front in a fixed 300 x 180 design space, which is scaled
 * to the rectangle asked for. The flags of the variant drop the sun, cloud, apples or flower, or
 * turn the roof blue, and leave the rest as it was, so two calls can give pictures that differ in
 * chosen details. card() puts a shadow and a white border around the rectangle, then calls draw()
 * inside a rounded clip. Both restore the cairo state they change.
 */
#include "tools/artgen/sprites/Scene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/artgen/Effects.h"
#include "tools/artgen/Shapes.h"

namespace artgen::scene {

void draw(cairo_t* cr, double x, double y, double w, double h, const Variant& v) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The sky is laid down with cairo_paint, which covers the whole clip region; without this clip
  // it would spill over the rest of the canvas.
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  // The two axes scale separately, so a rectangle that is not 5:3 stretches the picture. At 250 x
  // 150 both factors are 0.83.
  cairo_scale(cr, w / 300, h / 180);
  cairo_new_path(cr);
  // Sky and sun.
  shape::setVertical(cr, 0, 120, hex(0x5BB8F0), hex(0xC8EEFF));
  cairo_paint(cr);
  if (v.sun) {
    shape::circle(cr, kSun.x, kSun.y, 26);
    shape::setRadial(cr, kSun.x, kSun.y, 40, hex(0xFFF2A8, 0.9), hex(0xFFF2A8, 0));
    cairo_fill(cr);
    shape::circle(cr, kSun.x, kSun.y, 18);
    shape::setVertical(cr, kSun.y - 18, kSun.y + 18, hex(0xFFE45C), hex(0xFFB428));
    cairo_fill(cr);
  }
  if (v.cloud) {
    for (auto [cx, cy, r] : {std::tuple{74.0, 42.0, 14.0}, {92.0, 34.0, 18.0}, {112.0, 42.0, 14.0}})
      shape::circle(cr, cx, cy, r);
    shape::roundedRect(cr, 62, 40, 62, 16, 8);
    // The three puffs and the pill are filled as one path, so the slightly transparent white does
    // not build up where they overlap.
    shape::setColour(cr, pal::white.withAlpha(0.95));
    cairo_fill(cr);
  }
  // Two rolling hills.
  cairo_move_to(cr, 0, 120);
  cairo_curve_to(cr, 60, 90, 130, 92, 190, 118);
  cairo_line_to(cr, 190, 180);
  cairo_line_to(cr, 0, 180);
  cairo_close_path(cr);
  shape::setVertical(cr, 90, 180, hex(0x8ED66B), hex(0x4FA84A));
  cairo_fill(cr);
  // The nearer hill must follow the first one: it hides the upright edge where that one is cut off
  // at x 190.
  cairo_move_to(cr, 110, 130);
  cairo_curve_to(cr, 170, 100, 250, 98, 300, 112);
  cairo_line_to(cr, 300, 180);
  cairo_line_to(cr, 110, 180);
  cairo_close_path(cr);
  shape::setVertical(cr, 100, 180, hex(0x6CC56B), hex(0x3A8F3F));
  cairo_fill(cr);
  // The house.
  shape::roundedRect(cr, 58, 100, 52, 44, 2);
  shape::setColour(cr, hex(0xFFF1D6));
  cairo_fill(cr);
  shape::polygon(cr, {{50, 104}, {84, 76}, {118, 104}});
  shape::setColour(cr, v.redRoof ? hex(0xE8533F) : hex(0x3F7FE8));
  cairo_fill(cr);
  shape::roundedRect(cr, 76, 118, 16, 26, 2);
  shape::setColour(cr, hex(0x9A5B34));
  cairo_fill(cr);
  shape::roundedRect(cr, 64, 110, 10, 10, 1);
  shape::roundedRect(cr, 95, 110, 10, 10, 1);
  shape::setColour(cr, hex(0x7CC8F2));
  cairo_fill(cr);
  // The tree.
  shape::roundedRect(cr, 201, 108, 10, 36, 3);
  shape::setColour(cr, hex(0x8A5330));
  cairo_fill(cr);
  // The crown spans y 66 to 126 and so covers the top of the trunk, which starts at y 108.
  shape::circle(cr, 206, 96, 30);
  shape::setVertical(cr, 66, 126, hex(0x5CC25A), hex(0x2E8B3C));
  cairo_fill(cr);
  if (v.apples) {
    for (auto [ax, ay] : {std::pair{194.0, 90.0}, {216.0, 84.0}, {208.0, 108.0}, {224.0, 102.0}})
      shape::circle(cr, ax, ay, 4.5);
    shape::setColour(cr, hex(0xE53935));
    cairo_fill(cr);
  }
  if (v.flower) {
    cairo_move_to(cr, kFlower.x, kFlower.y);
    cairo_line_to(cr, kFlower.x, kFlower.y + 16);
    shape::setColour(cr, hex(0x2E7D32));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Five petals, 72 degrees apart, go over the top of the stalk, and the yellow centre then
    // covers where they meet.
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * shape::kPi / 5;
      shape::circle(cr, kFlower.x + 6 * std::cos(a), kFlower.y + 6 * std::sin(a), 4.5);
    }
    shape::setColour(cr, hex(0xFF7BB0));
    cairo_fill(cr);
    shape::circle(cr, kFlower.x, kFlower.y, 3.5);
    shape::setColour(cr, hex(0xFFD23F));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void card(cairo_t* cr, double x, double y, double w, double h, const Variant& v) {
  // The border lies outside the given rectangle, so the card is larger than w x h. It is 2.5 % of
  // the width but at least 3: 6.25 pixels for a width of 250, 3 for widths up to 120.
  const double edge = std::max(3.0, w * 0.025);
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::roundedRect(m, x - edge, y - edge, w + 2 * edge, h + 2 * edge, edge * 2);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
      },
      Shadow{pal::ink.withAlpha(0.5), 6, 0, 4});
  cairo_new_path(cr);
  shape::roundedRect(cr, x - edge, y - edge, w + 2 * edge, h + 2 * edge, edge * 2);
  shape::setColour(cr, pal::white);
  cairo_fill(cr);
  cairo_save(cr);
  // The outer corner radius is twice the border, so an inner radius of one border width keeps the
  // white edge even around the corners. draw() adds its own clip, which can narrow this one but
  // not widen it.
  shape::roundedRect(cr, x, y, w, h, edge);
  cairo_clip(cr);
  draw(cr, x, y, w, h, v);
  cairo_restore(cr);
}

}  // namespace artgen::scene
