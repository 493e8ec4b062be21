/*
 * Makes the painters for far-off shapes: a barn or windmill, a headland, an aurora, a rock arch
 * and kelp. A call only copies its arguments into a closure; the cairo drawing happens later, when
 * the painter is run. The seeded ones start a fresh Rng from their seed on each run, so painting a
 * layer twice gives the same shapes. The light passed to them is ignored.
 */
#include "tools/levelgen/Landmarks.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen::band {

using namespace paint;
namespace {
constexpr double W = kCopyWidth;
}

// Sizes are fractions of the height, and y grows downward, so going up subtracts. The windmill's
// sails reach past the height: the hub sits at 0.74 and the steepest arm adds 0.42 * 0.88, so at
// height 50 the tip is about 55 above the foot.
Painter farSilhouette(double x, double baseY, double height, bool windmill, Rgb c) {
  return [=](cairo_t* cr, const Light&) {
    const double s = height;
    if (windmill) {
      // a tapering tower with a cap and four sails, one leaning
      polygon(cr, {x - 0.16 * s, baseY, x - 0.09 * s, baseY - 0.72 * s, x + 0.09 * s, baseY - 0.72 * s, x + 0.16 * s,
                   baseY});
      fill(cr, c);
      polygon(cr, {x - 0.11 * s, baseY - 0.72 * s, x, baseY - 0.84 * s, x + 0.11 * s, baseY - 0.72 * s});
      fill(cr, c);
      const double hx = x, hy = baseY - 0.74 * s;
      for (int i = 0; i < 4; ++i) {
        const double a = 0.5 + i * M_PI / 2;
        // The sails stay at least one pixel thick; below a height of about 14 the 0.07 share alone
        // would make them fainter.
        line(cr, hx, hy, hx + std::cos(a) * 0.42 * s, hy + std::sin(a) * 0.42 * s, std::max(1.0, 0.07 * s), c);
      }
      return;
    }
    // a barn: walls under a gambrel roof, a silo beside it
    const double w = 0.9 * s;
    polygon(cr, {x - w / 2, baseY, x - w / 2, baseY - 0.45 * s, x - w * 0.36, baseY - 0.72 * s, x, baseY - 0.86 * s,
                 x + w * 0.36, baseY - 0.72 * s, x + w / 2, baseY - 0.45 * s, x + w / 2, baseY});
    fill(cr, c);
    roundRect(cr, x + w / 2 + 1, baseY - 0.9 * s, 0.22 * s, 0.9 * s, 0.11 * s);
    fill(cr, c);
  };
}

Painter headland(uint64_t seed, bool fromLeft, double y, double height, double reach, Rgb top, Rgb cliff) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    // dir mirrors one outline for either side, and the start lies 4 pixels outside the picture so
    // that the closing edge does not show.
    const double dir = fromLeft ? 1 : -1, x0 = fromLeft ? -4 : W + 4;
    const double knee = reach * r.uniform(0.45, 0.65), brow = height * r.uniform(0.75, 0.95);
    // the land: high at the edge, a rounded brow, a cliff falling to the sea
    cairo_move_to(cr, x0, y + 1);
    cairo_line_to(cr, x0, y - height);
    cairo_curve_to(cr, x0 + dir * knee * 0.4, y - height, x0 + dir * knee * 0.8, y - brow, x0 + dir * knee, y - brow);
    cairo_line_to(cr, x0 + dir * reach * 0.92, y - brow * 0.55);
    cairo_line_to(cr, x0 + dir * reach, y + 1);
    cairo_close_path(cr);
    fill(cr, cliff);
    // grass over the top, a rim down the cliff's seaward side
    cairo_move_to(cr, x0, y - height * 0.55);
    cairo_line_to(cr, x0, y - height);
    // The same curve as the cliff's brow, point for point, so the green meets the skyline with no
    // strip of cliff above it; change both together.
    cairo_curve_to(cr, x0 + dir * knee * 0.4, y - height, x0 + dir * knee * 0.8, y - brow, x0 + dir * knee, y - brow);
    cairo_line_to(cr, x0 + dir * reach * 0.9, y - brow * 0.58);
    cairo_curve_to(cr, x0 + dir * reach * 0.6, y - brow * 0.5, x0 + dir * knee * 0.5, y - height * 0.62, x0,
                   y - height * 0.55);
    cairo_close_path(cr);
    fill(cr, top);
    cairo_rectangle(cr, fromLeft ? 0 : x0 - reach, y - 0.5, reach, 1.5);
    fill(cr, {1, 1, 1}, 0.35);
  };
}

Painter aurora(uint64_t seed, double y, Rgb c) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    const double phase = r.uniform(0, 6.28), bends = r.uniform(1.2, 2.4), tilt = r.uniform(-30, 30);
    // Strips 3.4 wide every 3 pixels overlap a little, which hides the seams. Their length stays
    // within 10 to 50, so the gradient always runs downward.
    for (double x = -10; x < W + 10; x += 3) {
      const double t = x / W, cy = y + tilt * t + 14 * std::sin(phase + bends * 6.28 * t);
      const double len = 26 + 16 * std::sin(phase * 1.7 + 9 * t) + r.uniform(0, 8);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - len, 0, cy + 6);
      cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
      cairo_pattern_add_color_stop_rgba(p, 0.75, c.r, c.g, c.b, 0.11);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
      cairo_rectangle(cr, x, cy - len, 3.4, len + 6);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  };
}

Painter rockArch(uint64_t seed, double x, double baseY, double height, Rgb c) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    const double w = height * r.uniform(1.1, 1.5), leg = w * 0.26;
    cairo_move_to(cr, x - w / 2, baseY + 2);
    cairo_curve_to(cr, x - w / 2 - 4, baseY - height * 0.6, x - w * 0.3, baseY - height, x, baseY - height);
    cairo_curve_to(cr, x + w * 0.3, baseY - height, x + w / 2 + 4, baseY - height * 0.6, x + w / 2, baseY + 2);
    // From here the path turns back under the arch, which leaves the opening out of one closed
    // outline. It rises to 0.72 of the height, so 0.28 of rock remains over the crown.
    cairo_line_to(cr, x + w / 2 - leg, baseY + 2);
    cairo_curve_to(cr, x + w / 2 - leg, baseY - height * 0.5, x + w * 0.12, baseY - height * 0.72, x,
                   baseY - height * 0.72);
    cairo_curve_to(cr, x - w * 0.12, baseY - height * 0.72, x - w / 2 + leg, baseY - height * 0.5, x - w / 2 + leg,
                   baseY + 2);
    cairo_close_path(cr);
    fill(cr, c);
  };
}

Painter kelp(uint64_t seed, int count, double baseY, double height, Rgb c) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
      const double x = r.uniform(0, W), h = height * r.uniform(0.5, 1), sway = r.uniform(-14, 14);
      const double y = baseY + r.uniform(-6, 6);
      cairo_move_to(cr, x, y);
      // The two control points lean opposite ways, which bends the strand into an S.
      cairo_curve_to(cr, x + sway, y - h * 0.35, x - sway, y - h * 0.7, x + sway * 0.5, y - h);
      stroke(cr, c, r.uniform(2, 3.5));
    }
  };
}

}  // namespace ts::levelgen::band
