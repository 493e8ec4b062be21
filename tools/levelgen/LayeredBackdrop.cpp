/*
 * Paints a scene's backdrop layer by layer from a list of painters, and makes those painters.
 * draw() keeps a finished picture of a layer for the plain copy-size case and otherwise hands over
 * to paintLayer(), which runs the layer's painters in list order, later ones on top. The functions
 * in band return closures holding their own copies of the settings, and the random ones work from
 * a given seed, so repainting gives the same shapes. The cached pictures are shared between calls
 * and guarded by a mutex.
 */
#include "tools/levelgen/LayeredBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Texture.h"

namespace ts::levelgen {

LayeredBackdrop::~LayeredBackdrop() {
  for (auto* s : cache_)
    if (s) cairo_surface_destroy(s);
}

void LayeredBackdrop::draw(cairo_t* cr, int layer, const Light& light) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The cached picture has one pixel per unit, so it fits just the identity matrix. A scaled or
  // shifted context is painted afresh, which keeps edges sharp; a layer out of range goes that way
  // too and so does not index the cache.
  const bool atCopySize = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
  if (!atCopySize || layer < 0 || layer >= kLayerCount) return paintLayer(cr, layer, light);
  if (std::none_of(painters_.begin(), painters_.end(), [&](const Entry& e) { return e.layer == layer; })) return;
  cairo_surface_t* layerSurface = nullptr;
  {
    // The lock is held through the painting, so a second thread asking for the same layer waits
    // and then finds it ready.
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    auto& s = cache_[static_cast<size_t>(layer)];
    // The light's fromX is the whole key: a new value drops the old picture. That gives up the
    // cache's own reference, so a thread still copying from the picture keeps it alive.
    if (s && cachedLightX_[static_cast<size_t>(layer)] != light.fromX) cairo_surface_destroy(s), s = nullptr;
    if (!s) {
      s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCopyWidth, kCopyHeight);
      cairo_t* c = cairo_create(s);
      paintLayer(c, layer, light);
      cairo_destroy(c);
      cachedLightX_[static_cast<size_t>(layer)] = light.fromX;
    }
    // Taken under the lock: once that is released, another thread with another light may replace
    // the slot, and this picture must outlast the copying below.
    layerSurface = cairo_surface_reference(s);
  }
  cairo_set_source_surface(cr, layerSurface, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(layerSurface);
}

void LayeredBackdrop::paintLayer(cairo_t* cr, int layer, const Light& light) const {
  const paint::LightScope scope(light.fromX);  // (a sofa or a house front is shaded by the scene's light too)
  for (const auto& e : painters_)
    if (e.layer == layer) {
      // Saving keeps one painter's line width, caps and colour from reaching the next. The path is
      // not part of cairo's saved state, so it is cleared by hand.
      cairo_save(cr);
      cairo_new_path(cr);
      e.paint(cr, light);
      cairo_restore(cr);
    }
}

namespace band {

using namespace paint;
constexpr double W = kCopyWidth, H = kCopyHeight;

Painter gradient(double y0, double y1, Rgb top, Rgb bottom) {
  return [=](cairo_t* cr, const Light&) {
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    fillLinear(cr, top, bottom, 0, y0, 0, y1);
  };
}

Painter sunDisc(double x, double y, double r, Rgb c, bool moon) {
  return [=](cairo_t* cr, const Light&) {
    glow(cr, x, y, r * 5, c, moon ? 0.22 : 0.5);
    circle(cr, x, y, r);
    fillRadial(cr, lighten(c, 0.5), c, x - r * 0.3, y - r * 0.3, r * 1.2);
    if (moon) {
      circle(cr, x - r * 0.3, y - r * 0.2, r * 0.22);
      circle(cr, x + r * 0.35, y + r * 0.3, r * 0.16);
      fill(cr, darken(c, 0.12));
    }
  };
}

Painter stars(uint64_t seed, int count, double y1, Rgb c) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
      const double x = r.uniform(0, W), y = r.uniform(0, y1);
      const double s = r.uniform(0.5, 1.3);
      circle(cr, x, y, s);
      fill(cr, c, r.uniform(0.45, 0.95) * (1 - 0.6 * y / y1));
    }
  };
}

namespace {
// A smooth edge y(x) from a few sines with seeded phases.
struct Wave {
  double base, amp;
  double f[3], ph[3];
  // The weights add up to 1, so the edge stays within amp of base on either side.
  double at(double x) const {
    return base + amp * (0.6 * std::sin(x * f[0] + ph[0]) + 0.3 * std::sin(x * f[1] + ph[1]) +
                         0.1 * std::sin(x * f[2] + ph[2]));
  }
};

Wave makeWave(uint64_t seed, double base, double amp, int waves) {
  Rng r(seed);
  Wave w{base, amp, {}, {}};
  for (int i = 0; i < 3; ++i) {
    // Waves across the whole width, doubling with i and shifted by up to 0.3 so they do not line
    // up: waves = 2 gives about 2, 4 and 8.
    w.f[i] = (waves * (1 << i) + r.uniform(-0.3, 0.3)) * 2 * M_PI / W;
    w.ph[i] = r.uniform(0, 2 * M_PI);
  }
  return w;
}
}  // namespace

Painter hills(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom) {
  const Wave w = makeWave(seed, baseY, amplitude, waves);
  return [=](cairo_t* cr, const Light&) {
    cairo_move_to(cr, 0, H);
    for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, w.at(x));
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    fillLinear(cr, top, bottom, 0, baseY - amplitude, 0, std::min(H, baseY + 90));
  };
}

Painter furrowedHills(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom, Rgb furrow) {
  // Built from the same seed and numbers as the field below, so both get the same edge and the
  // furrows follow the very crest that hills() fills.
  const Wave w = makeWave(seed, baseY, amplitude, waves);
  const Painter field = hills(seed, baseY, amplitude, waves, top, bottom);
  return [=](cairo_t* cr, const Light& light) {
    field(cr, light);
    // The gaps widen by 18 percent as the furrows come nearer: they lie 2.5, 4.5, 6.9 and 9.6
    // below the crest and so on, stopping before 60.
    for (double d = 2.5, gap = 2; d < 60; d += gap, gap *= 1.18) {
      cairo_new_path(cr);
      for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, w.at(x) + d);
      stroke(cr, furrow, 0.6 + d * 0.012, 0.4);
    }
  };
}

Painter shore(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom, Rgb rim, double rimWidth) {
  const Wave w = makeWave(seed, baseY, amplitude, waves);
  return [=](cairo_t* cr, const Light&) {
    // The rim goes first. Its line is centred half its width above the edge, so a rim of 6 covers
    // about 6 above the land, and the land then hides what spills over.
    cairo_move_to(cr, 0, w.at(0) - rimWidth);
    for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, w.at(x) - rimWidth * 0.5);
    cairo_set_line_width(cr, rimWidth);
    color(cr, rim, 0.85);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, H);
    for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, w.at(x));
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    fillLinear(cr, top, bottom, 0, baseY - amplitude, 0, H);
  };
}

Painter mountains(uint64_t seed, double baseY, double height, Rgb c, Rgb snow) {
  Rng r(seed);
  struct Peak {
    double x, h, w;
  };
  std::vector<Peak> peaks;
  // Picked once, outside the closure, so repainting keeps the same range. The first peak starts at
  // or left of the picture's edge, and the braces fix the order of the two draws, height before
  // width.
  for (double x = r.uniform(-60, 0); x < W + 60; x += r.uniform(50, 110))
    peaks.push_back({x, height * r.uniform(0.45, 1), r.uniform(45, 90)});
  return [=](cairo_t* cr, const Light& light) {
    // The outline: each peak a ridge up and down, the lower ones in front.
    auto outline = [&](double shrink) {
      cairo_new_path(cr);
      cairo_move_to(cr, -10, baseY + 8);
      for (const auto& p : peaks) {
        cairo_line_to(cr, p.x - p.w, baseY + 8);
        cairo_line_to(cr, p.x - p.w * 0.18, baseY - p.h * shrink + p.h * 0.12);
        cairo_line_to(cr, p.x, baseY - p.h * shrink);
        cairo_line_to(cr, p.x + p.w * 0.25, baseY - p.h * shrink + p.h * 0.18);
        cairo_line_to(cr, p.x + p.w, baseY + 8);
      }
      cairo_line_to(cr, W + 10, baseY + 8);
      cairo_close_path(cr);
    };
    outline(1);
    fillLinear(cr, c, mix(c, light.haze, 0.45), 0, baseY - height, 0, baseY + 8);
    // The side away from the light a shade darker; snow on the high peaks.
    const double away = light.fromX > 0 ? -1 : 1;
    for (const auto& p : peaks) {
      polygon(cr, {p.x, baseY - p.h, p.x + away * p.w * 0.25 * (away > 0 ? 1 : 0.72), baseY - p.h * 0.82,
                   p.x + away * p.w, baseY + 8, p.x + away * p.w * 0.1, baseY + 8});
      fill(cr, darken(c, 0.12), 0.45);
      if (p.h > height * 0.7) {
        const double top = baseY - p.h, d = p.h * 0.12;
        // The cap's outer corners lie on the ridges: the left shoulder is 0.12 of the height down
        // at 0.18 of the width, and the right slope, which falls 0.18 over 0.25, has gone 0.167
        // sideways when it is 0.12 down.
        polygon(cr, {p.x, top, p.x + p.w * 0.167, top + d, p.x + p.w * 0.06, top + d * 0.7, p.x - p.w * 0.05,
                     top + d * 1.1, p.x - p.w * 0.18, top + d});
        fill(cr, snow, 0.85);
      }
    }
  };
}

Painter mowingStripes(double y0, double width, double towards, Rgb c, double alpha) {
  return [=](cairo_t* cr, const Light&) {
    const double vy = y0 - 240;
    // Follows a line from xb on the bottom edge to a vanishing point 240 above y0. At y = H it
    // gives xb itself; with y0 lying 240 above the bottom, stripes are half as wide at y0.
    auto at = [&](double xb, double y) { return towards + (xb - towards) * (y - vy) / (H - vy); };
    // Starts well outside the picture, since stripes that miss it at the bottom lean into it
    // higher up. The width must be above zero or the loop makes no headway.
    for (double xb = towards - 12 * width; xb < W + 12 * width; xb += 2 * width) {
      polygon(cr, {at(xb, y0), y0, at(xb + width, y0), y0, xb + width, H, xb, H});
      fill(cr, c, alpha);
    }
  };
}

Painter gardenWall(uint64_t seed, double top, double base, Rgb brick) {
  return [=](cairo_t* cr, const Light& light) {
    cairo_rectangle(cr, 0, top, W, base - top + 8);
    fillLinear(cr, lighten(brick, 0.05), darken(brick, 0.12), 0, top, 0, base);
    texture::courses(cr, 0, top + 4, W, base + 8, brick, 16, 6, seed);
    cairo_rectangle(cr, 0, top - 2, W, 6);
    fillLinear(cr, {0.86, 0.84, 0.8}, {0.68, 0.66, 0.62}, 0, top - 2, 0, top + 4);
    cairo_rectangle(cr, 0, top + 4, W, 3);
    fill(cr, light.shadowColor, light.shadow * 0.5);
  };
}

Painter snowField(uint64_t seed, double y0, double y1, Rgb shade) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    texture::mottle(cr, 0, y0, W, y1, shade, 12, 0.12, r.next());
    for (int i = 0; i < 60; ++i) {
      // k goes from 0.5 at the far edge to 1.5 at the near one, so the specks grow from 0.25 to
      // 0.75 in radius; the 1.0 guards against a field of no height.
      const double y = r.uniform(y0, y1), k = 0.5 + (y - y0) / std::max(1.0, y1 - y0);
      circle(cr, r.uniform(0, W), y, 0.5 * k);
      fill(cr, {1, 1, 1}, r.uniform(0.5, 0.9));
    }
  };
}

Painter treeLine(uint64_t seed, double baseY, double height, bool pointed, Rgb top, Rgb bottom) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    cairo_move_to(cr, 0, H);
    cairo_line_to(cr, 0, baseY);
    double x = -10;
    while (x < W + 10) {
      const double w = r.uniform(0.5, 0.9) * height * (pointed ? 0.55 : 0.8);
      const double h = height * r.uniform(0.6, 1.1);
      if (pointed) {
        cairo_line_to(cr, x, baseY);
        cairo_line_to(cr, x + w / 2, baseY - h);
        cairo_line_to(cr, x + w, baseY);
      } else {
        // Both control points sit at the full h, but such a curve rises to three quarters of that:
        // h = 40 gives a crown 30 high.
        cairo_curve_to(cr, x, baseY - h, x + w, baseY - h, x + w, baseY);
      }
      // The next tree starts before this one ends, so no gap opens between them. Cairo's default
      // winding rule fills the overlaps instead of cutting holes.
      x += w * r.uniform(0.55, 0.85);
    }
    cairo_line_to(cr, W, baseY);
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    fillLinear(cr, top, bottom, 0, baseY - height, 0, std::min(H, baseY + 60));
  };
}

Painter water(uint64_t seed, double y0, double y1, Rgb top, Rgb bottom, Rgb glint, int waves) {
  return [=](cairo_t* cr, const Light&) {
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    fillLinear(cr, top, bottom, 0, y0, 0, y1);
    Rng r(seed);
    texture::ripples(cr, y0, y1, mix(top, bottom, 0.5), r.next());
    for (int i = 0; i < waves; ++i) {
      // Squaring t crowds the waves towards the far edge, where they are short: t = 0.5 lands
      // about a quarter of the way down with a length of 6 + 11 = 17.
      const double t = r.uniform(), y = y0 + 3 + t * t * (y1 - y0 - 4);
      const double len = 6 + 22 * t, x = r.uniform(-10, W);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.3, y - 1.2 - t, x + len * 0.7, y - 1.2 - t, x + len, y);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      stroke(cr, glint, 0.8 + t * 0.9, 0.25 + 0.35 * r.uniform());
    }
  };
}

Painter flecks(uint64_t seed, double y0, double y1, int count, Rgb c, double alpha, double length) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    // The ground's own texture first: patches a shade apart, then tufts of
    // grass on a meadow (long strokes) or grains of sand (short ones).
    const uint64_t own = r.next();
    texture::mottle(cr, 0, y0, W, y1, c, count / 6, 0.1, own);
    if (length >= 3)
      texture::tufts(cr, y0, y1, count / 3, lighten(c, 0.18), length * 1.3, mixSeed(own, 1));
    else
      texture::speckle(cr, y0, y1, count * 3 / 2, lighten(c, 0.3), mixSeed(own, 2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
      const double x = r.uniform(0, W), y = r.uniform(y0, y1);
      const double k = 0.5 + (y - y0) / std::max(1.0, y1 - y0);
      line(cr, x, y, x + r.uniform(-1, 1) * length * 0.4, y - length * k, 0.9 * k, c, alpha);
    }
  };
}

Painter rays(uint64_t seed, int count, Rgb c, double alpha) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
      const double x = r.uniform(-40, W), w = r.uniform(14, 40), slant = r.uniform(60, 110);
      cairo_new_path(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
      cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
      // The beam is w wide at the top and 1.4 * w at the bottom, so 20 spreads to 28 as it slants
      // right.
      polygon(cr, {x, 0, x + w, 0, x + w + slant, H, x + slant - w * 0.4, H});
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  };
}

Painter trail(const TrailCourse& course, Rgb c, Rgb rim) {
  return [=](cairo_t* cr, const Light&) {
    auto edge = [&](double t, double side) { return course.middle(t) + side * course.width(t) / 2; };
    const int n = 40;
    // Goes down the left edge and back up the right to close one loop. grow adds nothing at the
    // top and its full amount at the bottom, so the rim thins with distance.
    auto outline = [&](double grow) {
      cairo_new_path(cr);
      for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        cairo_line_to(cr, edge(t, -1) - grow * t, course.yTop + (H + 4 - course.yTop) * t);
      }
      for (int i = n; i >= 0; --i) {
        const double t = double(i) / n;
        cairo_line_to(cr, edge(t, 1) + grow * t, course.yTop + (H + 4 - course.yTop) * t);
      }
      cairo_close_path(cr);
    };
    outline(4);
    fill(cr, rim);
    outline(0);
    fillLinear(cr, lighten(c, 0.06), darken(c, 0.06), 0, course.yTop, 0, H);
  };
}

// The same numbers given to TrailCourse::wind() yield this very course, so a caller can test spots
// with covers() against the trail drawn here.
Painter trail(uint64_t seed, double yTop, double xTop, double xBottom, double wTop, double wBottom, Rgb c, Rgb rim) {
  return trail(TrailCourse::wind(seed, yTop, xTop, xBottom, wTop, wBottom), c, rim);
}

Painter vignette(double alpha) {
  return [=](cairo_t* cr, const Light&) {
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2, H / 2, H * 0.45, W / 2, H / 2, W * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.05, alpha);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
}

TrailCourse TrailCourse::wind(uint64_t seed, double yTop, double xTop, double xBottom, double wTop, double wBottom) {
  Rng r(seed);
  TrailCourse c;
  c.yTop = yTop, c.xTop = xTop, c.xBottom = xBottom, c.wTop = wTop, c.wBottom = wBottom;
  c.phase = r.uniform(0, 2 * M_PI), c.amplitude = r.uniform(20, 45), c.bends = r.uniform(1.2, 2.2);
  return c;
}

// The sway is scaled by t, so the trail leaves xTop exactly, while at the bottom it may end up to
// amplitude away from xBottom.
double TrailCourse::middle(double t) const {
  return xTop + (xBottom - xTop) * t + std::sin(t * M_PI * bends + phase) * amplitude * t;
}

// The power keeps the trail narrow for longer, as distance does: going from 10 to 110, it is about
// 48 wide halfway down, not 60.
double TrailCourse::width(double t) const { return wTop + (wBottom - wTop) * std::pow(t, 1.4); }

bool TrailCourse::covers(double x, double y, double margin) const {
  // Uses the same H + 4 span and 4 * t rim as trail(), so the answer matches what is drawn; change
  // them together.
  const double t = (y - yTop) / (H + 4 - yTop);
  if (t < 0 || t > 1) return false;
  return std::abs(x - middle(t)) < width(t) / 2 + 4 * t + margin;
}

}  // namespace band

}  // namespace ts::levelgen
