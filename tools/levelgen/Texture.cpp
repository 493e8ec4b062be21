/*
 * Paints faint wood, plaster, brick, sand, grass and water onto a cairo context, in shades
 * lightened or darkened from the colour passed in. Each painter starts its own generator from its
 * seed, so equal arguments repeat the same strokes, while adding or moving one random draw changes
 * what is drawn after it. The painters given a box keep their marks inside it by clipping or
 * trimming; those given only a band from y0 to y1 span the copy's width and do not clip. A floor
 * of boards calls the grain painter once per board, with a fresh seed for each.
 */
#include "tools/levelgen/Texture.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen::texture {

using namespace paint;

namespace {
constexpr double W = kCopyWidth;

// Rounds to steps of 1/64, so tiny differences in a computed position keep the same seed: 10 and
// 10.005 both give 640.
uint64_t bits(double v) { return static_cast<uint64_t>(std::llround(v * 64.0)); }
}  // namespace

// Green and blue share one number, blue weighted 255 times as much as green.
uint64_t seedOf(double a, double b, Rgb c) {
  return mixSeed(mixSeed(bits(a), bits(b)), mixSeed(bits(c.r * 255), bits(c.g * 255 + c.b * 65025)));
}

// Boxes under 2 pixels high or without width stay plain. The clip matters because streaks start up
// to 30 pixels left of the box and may run past its right end.
void woodGrain(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wood, uint64_t seed) {
  Rng r(seed);
  const double h = y1 - y0;
  if (h < 2 || x1 <= x0) return;
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, h);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const int streaks = std::clamp(static_cast<int>(h / 3.5), 1, 3);
  for (int i = 0; i < streaks; ++i) {
    // Each streak keeps to the middle half of its own equal band, so two never start on the same
    // height.
    const double y = y0 + h * (i + r.uniform(0.25, 0.75)) / streaks;
    double x = x0 + r.uniform(-30, 10);
    while (x < x1) {
      const double len = r.uniform(40, 120), bow = r.uniform(-0.8, 0.8) * std::min(1.5, h * 0.2);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.33, y + bow, x + len * 0.66, y - bow, x + len, y + bow * 0.3);
      stroke(cr, r.chance(0.6) ? darken(wood, 0.18) : lighten(wood, 0.12), r.uniform(0.5, 0.9), r.uniform(0.25, 0.45));
      x += len + r.uniform(6, 30);
    }
  }
  // Now and then a knot.
  if (h >= 5 && r.chance(0.5)) {
    const double kx = r.uniform(x0, x1), ky = y0 + h * r.uniform(0.3, 0.7);
    ellipse(cr, kx, ky, std::min(4.0, h * 0.5), std::min(1.6, h * 0.22));
    stroke(cr, darken(wood, 0.25), 0.6, 0.4);
  }
  cairo_restore(cr);
}

// rowHeight must be above 0, or y would not advance. With rowHeight 10 and grow 0.1 the rows are
// 10, 11 and 12.1 high; the last is cut at y1.
void boards(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wood, double rowHeight, double grow,
            uint64_t seed) {
  Rng r(seed);
  for (double y = y0; y < y1;) {
    const double rh = rowHeight + (y - y0) * grow;
    const double yb = std::min(y1, y + rh);
    // Each board a touch lighter or darker than the next.
    double x = x0 - r.uniform(0, 90);
    while (x < x1) {
      // The shortest board, 90, matches the largest shift to the left, so the first one still
      // reaches x0.
      const double len = r.uniform(90, 170) * (1 + (y - y0) / std::max(1.0, y1 - y0));
      const double tone = r.uniform(-0.05, 0.05);
      cairo_rectangle(cr, std::max(x0, x), y, std::min(x1, x + len) - std::max(x0, x), yb - y);
      fill(cr, tone > 0 ? lighten(wood, 0.5) : darken(wood, 0.5), std::abs(tone));
      // The grain takes a single number from this generator, so changing how grain is drawn leaves
      // the board layout alone. The 0.8 inset keeps it off the joints.
      woodGrain(cr, std::max(x0, x), y + 0.8, std::min(x1, x + len), yb - 0.8, wood, r.next());
      if (x + len < x1) line(cr, x + len, y + 0.5, x + len, yb - 0.5, 0.8, darken(wood, 0.32), 0.5);
      x += len;
    }
    line(cr, x0, yb, x1, yb, 0.8, darken(wood, 0.3), 0.45);
    y = yb;
  }
}

void mottle(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, int count, double alpha, uint64_t seed) {
  Rng r(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  for (int i = 0; i < count; ++i) {
    const double x = r.uniform(x0, x1), y = r.uniform(y0, y1);
    const double rx = r.uniform(18, 60), ry = rx * r.uniform(0.35, 0.7);
    const Rgb tone = r.chance(0.5) ? lighten(c, 0.4) : darken(c, 0.3);
    // Three flat steps rather than a smooth fade: as soft to the eye, and a
    // flat patch costs the picture's file little.
    const double a = alpha * r.uniform(0.5, 1) / 3;
    // (Each step off the middle of the last, so that they read as a drift, not a target.)
    double cx = x, cy = y;
    // Each smaller ellipse lies over the last, so the tint builds up towards the middle: with
    // alpha 0.3 each step adds between 0.05 and 0.1.
    for (double k : {1.0, 0.68, 0.4}) {
      ellipse(cr, cx, cy, rx * k, ry * k);
      fill(cr, tone, a);
      cx += rx * k * r.uniform(-0.25, 0.25), cy += ry * k * r.uniform(-0.2, 0.2);
    }
  }
  cairo_restore(cr);
}

// brickW and brickH must be above 0 for the loops to end.
void courses(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wall, double brickW, double brickH,
             uint64_t seed) {
  Rng r(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  const Rgb mortar = darken(wall, 0.16);
  int row = 0;
  for (double y = y0 + r.uniform(0, brickH); y < y1; y += brickH, ++row) {
    line(cr, x0, y, x1, y, 0.7, mortar, 0.55);
    const double shift = (row % 2) * brickW * 0.5;
    // Starting a whole brick early leaves no gap at the left when odd rows shift by half a brick.
    for (double x = x0 - brickW + shift; x < x1; x += brickW) {
      // A brick here and there a shade apart.
      if (r.chance(0.18)) {
        cairo_rectangle(cr, x + 0.5, y + 0.5, brickW - 1, brickH - 1);
        fill(cr, r.chance(0.5) ? lighten(wall, 0.5) : darken(wall, 0.5), 0.06);
      }
      line(cr, x, y, x, y + brickH, 0.7, mortar, 0.5);
    }
  }
  cairo_restore(cr);
}

void speckle(cairo_t* cr, double y0, double y1, int count, Rgb c, uint64_t seed) {
  Rng r(seed);
  for (int i = 0; i < count; ++i) {
    // k runs from 0.5 at y0 to 1.5 at y1; the floor of 1 avoids dividing by zero in an empty band.
    const double y = r.uniform(y0, y1), k = 0.5 + (y - y0) / std::max(1.0, y1 - y0);
    circle(cr, r.uniform(0, W), y, r.uniform(0.35, 0.75) * k);
    fill(cr, r.chance(0.7) ? darken(c, 0.25) : lighten(c, 0.35), r.uniform(0.3, 0.6));
  }
}

void tufts(cairo_t* cr, double y0, double y1, int count, Rgb c, double length, uint64_t seed) {
  Rng r(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = r.uniform(0, W), y = r.uniform(y0, y1);
    const double k = 0.45 + (y - y0) / std::max(1.0, y1 - y0);
    const int blades = r.range(3, 5);
    const Rgb dark = darken(c, 0.22), light = lighten(c, 0.16);
    for (int b = 0; b < blades; ++b) {
      // Centres the fan on upright: three blades lean about -0.5, 0 and 0.5, five from -1 to 1,
      // each with a little play.
      const double lean = (b - (blades - 1) / 2.0) * 0.5 + r.uniform(-0.2, 0.2);
      const double len = length * k * r.uniform(0.7, 1.2);
      cairo_new_path(cr);
      cairo_move_to(cr, x + b * 0.6 * k, y);
      cairo_curve_to(cr, x + lean * len * 0.2, y - len * 0.5, x + lean * len * 0.6, y - len * 0.8,
                     x + lean * len * 0.75, y - len);
      stroke(cr, b == blades - 1 ? light : dark, 0.8 * k, 0.45);
    }
  }
}

void ripples(cairo_t* cr, double y0, double y1, Rgb water, uint64_t seed) {
  Rng r(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgb dark = darken(water, 0.14);
  // The step widens with t, giving rows at 0.03, 0.094, 0.165 and so on; as t is a share of the
  // band, its height does not change the number of rows.
  for (double t = 0.03; t < 1; t += 0.06 + 0.12 * t) {
    const double y = y0 + t * (y1 - y0);
    double x = r.uniform(-20, 10);
    while (x < W) {
      const double len = (5 + 18 * t) * r.uniform(0.6, 1.4);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.3, y + 0.6 + t, x + len * 0.7, y + 0.6 + t, x + len, y);
      stroke(cr, dark, 0.5 + 0.6 * t, 0.22);
      x += len + r.uniform(16, 60) * (0.6 + t);
    }
  }
}

}  // namespace ts::levelgen::texture
