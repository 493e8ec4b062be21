/*
 * Paints backgrounds in layers, from gradient and glow through scattered circles to a vignette
 * that darkens everything before it. A Style holds all the settings, including the seed of the
 * generator that places the circles, so the same style and size repeat the same picture. The rays
 * are separate and go over whatever the context already shows.
 */
#include "tools/artgen/sprites/Ground.h"

#include <cmath>

#include "tools/artgen/Shapes.h"

namespace artgen::ground {

namespace {

// A small deterministic generator: the same rings on every run.
struct Rng {
  uint32_t s;
  double next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<double>(s) / 4294967296.0;
  }
};

}  // namespace

Style start() { return {hex(0x0E2A4F), hex(0x0B6E78), hex(0x46CFD0, 0.35), 0.3, 28, 11, 0.45}; }
Style menu() { return {hex(0x102748), hex(0x0F4F64), hex(0x46CFD0, 0.22), 0.2, 18, 23, 0.45}; }
Style play() { return {hex(0x0B1A33), hex(0x122C52), hex(0x46CFD0, 0.12), 0.5, 10, 37, 0.35}; }
Style promo() { return {hex(0x2A1E5C), hex(0x0E5F73), hex(0xFFD23F, 0.25), 0.3, 22, 41, 0.45}; }

void paint(cairo_t* cr, double w, double h, const Style& st) {
  shape::setVertical(cr, 0, h, st.top, st.bottom);
  cairo_paint(cr);
  shape::setRadial(cr, w / 2, h * st.glowY, w * 0.9, st.glow, st.glow.withAlpha(0));
  cairo_paint(cr);
  // The multiplication wraps at 32 bits and spreads neighbouring seeds apart; the 1 keeps seed 0
  // from giving a zero state, which xorshift never leaves.
  Rng rng{st.seed * 2654435761u + 1};
  for (int i = 0; i < st.bokeh; ++i) {
    // Multiplying two draws favours small circles: radii run from 8 to 68 but average about 23. An
    // extra draw here would change all later circles.
    const double x = rng.next() * w, y = rng.next() * h, r = 8 + rng.next() * rng.next() * 60;
    const double a = 0.03 + rng.next() * 0.06;
    cairo_new_path(cr);
    shape::circle(cr, x, y, r);
    if (rng.next() < 0.55) {
      shape::setRadial(cr, x, y, r, pal::white.withAlpha(a * 0.6), pal::white.withAlpha(a));
      cairo_fill(cr);
    } else {
      shape::setColour(cr, pal::white.withAlpha(a * 1.4));
      cairo_set_line_width(cr, 1.5 + r * 0.05);
      cairo_stroke(cr);
    }
  }
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, h * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, pal::ink.r, pal::ink.g, pal::ink.b, st.vignette);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

void rays(cairo_t* cr, double cx, double cy, double length, int count, const Rgba& colour) {
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    // Each ray fills half its slot: 12 rays start 30 degrees apart and are 15 degrees wide.
    const double a0 = 2 * shape::kPi * i / count, a1 = a0 + shape::kPi / count;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + length * std::cos(a0), cy + length * std::sin(a0));
    cairo_line_to(cr, cx + length * std::cos(a1), cy + length * std::sin(a1));
    cairo_close_path(cr);
  }
  shape::setRadial(cr, cx, cy, length, colour, colour.withAlpha(0));
  cairo_fill(cr);
}

}  // namespace artgen::ground
