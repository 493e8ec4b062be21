#include "tools/levelgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ts::levelgen::paint {

namespace {
void finish(cairo_t* cr, bool keep) {
  if (keep)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

void addStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

void fillPattern(cairo_t* cr, cairo_pattern_t* p, bool keep) {
  cairo_set_source(cr, p);
  finish(cr, keep);
  cairo_pattern_destroy(p);
}
}  // namespace

void color(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fill(cairo_t* cr, Rgb c, double alpha, bool keep) {
  color(cr, c, alpha);
  finish(cr, keep);
}

namespace {
thread_local double tLightFromX = -0.5;
thread_local int tShadows = 0;

// Whether a drawing's left-lit shading must turn round to face the light:
// its user x runs against the light's side on the device.
bool facesAway(cairo_t* cr) {
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return dx * tLightFromX > 0;
}

void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha, double core) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0, c, alpha);
  addStop(p, core, c, alpha * 0.75);
  addStop(p, 1, c, 0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  fillPattern(cr, p, false);
  cairo_restore(cr);
}
}  // namespace

LightScope::LightScope(double fromX) : saved_(tLightFromX) { tLightFromX = fromX; }
LightScope::~LightScope() { tLightFromX = saved_; }

int groundShadowsDrawn() { return tShadows; }

void fillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double amount, bool keep) {
  fillLinear(cr, lighten(base, amount), darken(base, amount), x0, y0, x1, y1, keep);
}

void fillLinear(cairo_t* cr, Rgb c0, Rgb c1, double x0, double y0, double x1, double y1, bool keep) {
  // Shading across a shape: its lighter end belongs on the light's side.
  const double lift = (c0.r + c0.g + c0.b) - (c1.r + c1.g + c1.b);
  if (x0 != x1 && std::abs(lift) > 0.02 && std::abs(tLightFromX) > 0.08) {
    double dx = (lift > 0 ? x1 - x0 : x0 - x1), dy = 0;  // from the lit end to the dark one
    cairo_user_to_device_distance(cr, &dx, &dy);
    if (dx * tLightFromX > 0) std::swap(x0, x1);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(p, 0, c0);
  addStop(p, 1, c1);
  fillPattern(cr, p, keep);
}

void fillRadial(cairo_t* cr, Rgb inner, Rgb outer, double cx, double cy, double r, bool keep) {
  // A rounded thing's lit spot sits towards the light: mirrored across the
  // shape when the light comes from the other side than it was drawn for.
  const double lift = (inner.r + inner.g + inner.b) - (outer.r + outer.g + outer.b);
  if (lift > 0.02 && std::abs(tLightFromX) > 0.08 && facesAway(cr)) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 > x0) cx = x0 + x1 - cx;
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, inner);
  addStop(p, 1, outer);
  fillPattern(cr, p, keep);
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha, bool keep) {
  color(cr, c, alpha);
  cairo_set_line_width(cr, width);
  if (keep)
    cairo_stroke_preserve(cr);
  else
    cairo_stroke(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, const Light& light) {
  ++tShadows;
  if (rx <= 0 || ry <= 0) return;
  if (light.afloat && !light.standing) {
    // On water: a faint sheen of the stirred surface round the hull, a darker line where it sits.
    softEllipse(cr, cx, cy, rx * 1.05, ry * 1.15, {1, 1, 1}, 0.22, 0.55);
    softEllipse(cr, cx, cy - ry * 0.2, rx * 0.85, ry * 0.45, light.shadowColor, light.shadow * 0.55, 0.6);
    return;
  }
  if (!light.standing) return;
  // The user x of the drawing may run either way on the device (a mirrored drawing).
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  const double away = (ux < 0 ? 1 : -1) * light.fromX;  // in user x
  const double cast = light.reach * std::min(1.0, std::abs(light.fromX) + 0.25);
  const double dir = away < 0 ? -1 : 1;
  // Cast away from the light, further under a low sun (but hardly wider than
  // the footprint: a changed thing's shadow stays in its tap circle); then the
  // contact core under the thing itself.
  // (A drawing may set its footprint a little to the right, away from the
  // light it was drawn in: that lean turns with the light.)
  cx = dir * std::abs(cx);
  softEllipse(cr, cx + dir * rx * cast * 0.3, cy + ry * 0.15, rx * (1 - cast * 0.1), ry * (1 + cast * 0.1),
              light.shadowColor, light.shadow * 0.75, 0.45);
  softEllipse(cr, cx * 0.5, cy, rx * 0.8, ry * 0.7, light.shadowColor, std::min(0.6, light.shadow * 1.15), 0.6);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, c, alpha);
  addStop(p, 0.4, c, alpha * 0.45);
  addStop(p, 1, c, 0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillPattern(cr, p, false);
}

void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  // A highlight sits on its part's lit shoulder: across to the other one when the light comes from there.
  if (std::abs(tLightFromX) > 0.08 && facesAway(cr)) cx += rx * 1.6;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0, {1, 1, 1}, alpha);
  addStop(p, 1, {1, 1, 1}, 0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  fillPattern(cr, p, false);
  cairo_restore(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = rot - M_PI / 2 + i * M_PI / points;
    const double r = i % 2 ? ri : ro;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_sub_path(cr);
  const double* p = xy.begin();
  for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  cairo_close_path(cr);
}

void bowl(cairo_t* cr, double rimX, double rimY, double shoulderX, double shoulderY, double tuckX, double bottomY) {
  cairo_move_to(cr, -rimX, rimY);
  cairo_line_to(cr, rimX, rimY);
  cairo_curve_to(cr, shoulderX, shoulderY, tuckX, bottomY, 0, bottomY);
  cairo_curve_to(cr, -tuckX, bottomY, -shoulderX, shoulderY, -rimX, rimY);
  cairo_close_path(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double bump, Rng& rng) {
  std::vector<double> px(n), py(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double k = 1 + rng.uniform(-bump, bump);
    px[i] = cx + rx * k * std::cos(a);
    py[i] = cy + ry * k * std::sin(a);
  }
  // Catmull-Rom through the points, as cubic Beziers.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, px[0], py[0]);
  for (int i = 0; i < n; ++i) {
    const int i0 = (i + n - 1) % n, i2 = (i + 1) % n, i3 = (i + 2) % n;
    cairo_curve_to(cr, px[i] + (px[i2] - px[i0]) / 6, py[i] + (py[i2] - py[i0]) / 6, px[i2] - (px[i3] - px[i]) / 6,
                   py[i2] - (py[i3] - py[i]) / 6, px[i2], py[i2]);
  }
  cairo_close_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, c, width, alpha);
}

}  // namespace ts::levelgen::paint
