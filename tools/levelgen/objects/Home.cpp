// Things of a living room: clocks, lamps, pictures, books, vases, cushions.
#include <cmath>

#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// An alarm clock's twin bells on its crown and the hammer between them; standing
// on a shelf, its two feet too (on a wall it hangs without them).
void alarmBells(cairo_t* cr, const Item& it) {
  const Rgb metal = it.c2;
  for (int s = -1; s <= 1; s += 2) {
    if (it.flags & kOnSurface) line(cr, s * 9, 12, s * 13, 19, 3, darken(metal, 0.3));  // a foot
    cairo_save(cr);
    cairo_translate(cr, s * 10.5, -13.5);
    cairo_rotate(cr, s * 0.65);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 6.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLinear(cr, lighten(metal, 0.3), darken(metal, 0.3), -6.5, -6, 6.5, 0);
    roundRect(cr, -7.5, -1, 15, 2.4, 1);
    fill(cr, darken(metal, 0.35));
    cairo_restore(cr);
  }
  line(cr, 0, -16, 0, -19.5, 2.2, darken(metal, 0.35));  // the hammer
  circle(cr, 0, -19, 1.8);
  fill(cr, darken(metal, 0.35));
}
}  // namespace

TS_ART(clock) {
  if (wearsAccessory(it)) alarmBells(cr, it);  // an alarm clock's bells
  circle(cr, 1.2, 1.6, 16.5);
  fill(cr, light.shadowColor, light.shadow * 0.8);
  circle(cr, 0, 0, 16.5);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -12, -12, 12, 12);
  circle(cr, 0, 0, 14);
  fillRadial(cr, {1, 0.99, 0.96}, {0.9, 0.88, 0.84}, -3, -3, 15);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const double r0 = i % 3 == 0 ? 10.5 : 11.8;
    line(cr, std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * 13.2, std::sin(a) * 13.2, i % 3 == 0 ? 1.4 : 0.7,
         {0.25, 0.22, 0.25});
  }
  // The time it shows (2:00, 4:30, 8:00, 10:30); a detail sets another, its
  // hands well apart from each other and from where they were.
  const double hours[] = {2, 4.5, 8, 10.5}, otherHours[] = {6.25, 10.25, 1.5, 3.75};
  const double h = (otherSymbol(it) ? otherHours : hours)[it.variant % 4];
  const double ha = h * M_PI / 6 - M_PI / 2, ma = (h - std::floor(h)) * 2 * M_PI - M_PI / 2;
  auto hand = [&](double a, double len, double w) {  // a broad spade-tipped hand, bold enough to read the time
    cairo_save(cr);
    cairo_rotate(cr, a);
    polygon(cr, {-2, -w * 0.4, len - 4, -w * 0.4, len - 4.5, -w * 0.7, len, 0, len - 4.5, w * 0.7, len - 4, w * 0.4, -2,
                 w * 0.4});
    cairo_restore(cr);
    fill(cr, {0.15, 0.13, 0.15});
  };
  hand(ha, 10, 7);
  hand(ma, 13.8, 5.5);
  circle(cr, 0, 0, 2.2);
  fill(cr, it.c2);
}

TS_ART(lamp) {
  const bool lit = it.flags & kLit;
  groundShadow(cr, 1, 18.5, 10, 1.8, light);
  if (lit) glow(cr, 0, -8, 8, light.glow, 0.35);  // a faint halo, kept well inside its tap circle
  ellipse(cr, 0, 17, 7, 2);
  fill(cr, darken(it.c2, 0.2));
  roundRect(cr, -1, -2, 2, 19, 0.8);
  fill(cr, it.c2);
  ellipse(cr, 0, 6, 5, 6);
  fillLit(cr, it.c2, -4, 0, 4, 12, 0.2);
  cairo_new_path(cr);
  if (it.variant == 0)
    polygon(cr, {-5, -17, 5, -17, 12, -2, -12, -2});
  else
    roundRect(cr, -10, -17, 20, 15, 1.5);
  if (lit)  // the shade glows with the bulb behind it
    fillLinear(cr, {1, 0.98, 0.86}, lighten(light.glow, 0.2), 0, -17, 0, -2);
  else
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), -10, 0, 10, 0);
  if (otherMarking(it)) {  // a braid round the shade
    cairo_save(cr);
    if (it.variant == 0)
      polygon(cr, {-5, -17, 5, -17, 12, -2, -12, -2});
    else
      roundRect(cr, -10, -17, 20, 15, 1.5);
    cairo_clip(cr);
    cairo_rectangle(cr, -14, -13, 28, 9);
    fill(cr, markingInk(it.c1));
    cairo_restore(cr);
  }
  line(cr, it.variant == 0 ? -12 : -10, -2, it.variant == 0 ? 12 : 10, -2, 1, darken(it.c1, 0.3));
}

TS_ART(frame) {
  cairo_save(cr);
  if (otherState(it)) {  // hanging askew from its nail
    cairo_translate(cr, 0, -13);
    cairo_rotate(cr, 0.16);
    cairo_translate(cr, 0, 13);
  }
  roundRect(cr, -16 + 1.2, -13 + 1.8, 32, 26, 1);
  fill(cr, light.shadowColor, light.shadow * 0.8);
  roundRect(cr, -16, -13, 32, 26, 1);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -16, -13, 16, 13);
  cairo_new_path(cr);
  cairo_rectangle(cr, -12.5, -9.5, 25, 19);
  cairo_save(cr);
  cairo_clip(cr);
  const Rgb sky = lighten(it.c2, 0.55);
  switch ((it.variant + (otherSymbol(it) ? 2 : 0)) % 4) {  // a detail swaps what it shows
    case 0:                                                // mountains
      cairo_rectangle(cr, -13, -10, 26, 20);
      fillLinear(cr, sky, lighten(it.c2, 0.8), 0, -10, 0, 10);
      polygon(cr, {-13, 10, -5, -5, 1, 3, 6, -2, 13, 10});
      fillLinear(cr, it.c3, darken(it.c3, 0.3), 0, -5, 0, 10);
      polygon(cr, {-5, -5, -7, -2, -3, -2});
      fill(cr, {1, 1, 1});
      break;
    case 1:  // sun over the sea
      cairo_rectangle(cr, -13, -10, 26, 20);
      fillLinear(cr, {1, 0.85, 0.6}, {1, 0.62, 0.55}, 0, -10, 0, 3);
      circle(cr, 3, 1, 5);
      fill(cr, {1, 0.95, 0.7});
      cairo_rectangle(cr, -13, 3, 26, 7);
      fill(cr, it.c2);
      break;
    case 2:  // a flower
      cairo_rectangle(cr, -13, -10, 26, 20);
      fill(cr, lighten(it.c3, 0.75));
      line(cr, 0, 0, 0, 10, 1.2, {0.3, 0.55, 0.3});
      for (int i = 0; i < 6; ++i) circle(cr, std::cos(i * M_PI / 3) * 3.5, -2 + std::sin(i * M_PI / 3) * 3.5, 2.6);
      fill(cr, it.c2);
      circle(cr, 0, -2, 2);
      fill(cr, {1, 0.85, 0.3});
      break;
    default:  // shapes
      cairo_rectangle(cr, -13, -10, 26, 20);
      fill(cr, {0.96, 0.94, 0.9});
      circle(cr, -4, -2, 6);
      fill(cr, it.c2);
      cairo_rectangle(cr, 1, -1, 10, 10);
      fill(cr, it.c3, 0.85);
      break;
  }
  cairo_restore(cr);
  cairo_restore(cr);
}

TS_ART(books) {
  Rng r(it.seed);
  const int n = 3 + it.variant + it.count;
  const Rgb cs[3] = {it.c1, it.c2, it.c3};
  double x = -16;
  const double w = 32.0 / (3 + it.variant);  // another book stands beside the row, not squeezed in
  groundShadow(cr, 0, 18.5, 16, 1.6, light);
  for (int i = 0; i < n; ++i) {
    const double h = 28 + r.uniform(-4, 5);
    const double bw = w - 1;
    const Rgb c = cs[i % 3];
    roundRect(cr, x, 18.5 - h, bw, h, 0.8);
    fillLinear(cr, lighten(c, 0.15), darken(c, 0.25), x, 0, x + bw, 0);
    roundRect(cr, x + 1, 18.5 - h + 3, bw - 2, 1.4, 0.3);
    roundRect(cr, x + 1, 18.5 - 5, bw - 2, 1.4, 0.3);
    fill(cr, lighten(c, 0.55), 0.8);
    if (otherMarking(it)) {  // a title label on each spine
      roundRect(cr, x + 0.8, 18.5 - h * 0.75, bw - 1.6, 11, 0.5);
      fill(cr, markingInk(c));
    }
    x += w;
  }
}

TS_ART(vase) {
  groundShadow(cr, 1, 18.5, 9, 1.8, light);
  if (it.variant == 1) {
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + (i - 2) * 0.35;
      cairo_save(cr);
      cairo_translate(cr, 0, 2);
      cairo_rotate(cr, a);
      ellipse(cr, 10, 0, 10, 2.4);
      fillLinear(cr, {0.45, 0.72, 0.35}, {0.22, 0.45, 0.2}, 0, -2, 0, 2);
      cairo_restore(cr);
    }
  }
  // Flowers: three; a detail puts three more in, between and below them.
  struct Bloom {
    double x, y;
  };
  const Bloom first[] = {{-9, -13}, {0, -17}, {9, -13}}, more[] = {{-13, -5}, {-4, -8}, {13, -5}};
  auto flower = [&](Bloom b) {
    line(cr, 0, 2, b.x, b.y, 1, {0.3, 0.55, 0.28});
    for (int k = 0; k < 5; ++k) circle(cr, b.x + std::cos(k * 1.2566) * 3.3, b.y + std::sin(k * 1.2566) * 3.4, 3.2);
    fill(cr, it.c3);
    circle(cr, b.x, b.y, 1.5);
    fill(cr, {1, 0.9, 0.4});
  };
  const bool base = it.variant == 0;
  if (base || oneMore(it))
    for (const Bloom& b : first) flower(b);
  if (base && oneMore(it))
    for (const Bloom& b : more) flower(b);
  cairo_new_path(cr);
  cairo_move_to(cr, -3.5, 0);
  cairo_curve_to(cr, -4, 4, -10, 7, -9, 13);
  cairo_curve_to(cr, -8, 18, -4, 18.5, 0, 18.5);
  cairo_curve_to(cr, 4, 18.5, 8, 18, 9, 13);
  cairo_curve_to(cr, 10, 7, 4, 4, 3.5, 0);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.3), -9, 0, 9, 0);
  roundRect(cr, -4.5, -1.5, 9, 2.5, 1);
  fill(cr, darken(it.c1, 0.15));
  if (otherMarking(it)) {  // a broad painted band
    roundRect(cr, -9.5, 4, 19, 9, 2);
    fill(cr, markingInk(it.c1), 0.95);
  } else {
    line(cr, -8.5, 12, 8.5, 12, 1.2, it.c2, 0.9);
  }
  sheen(cr, -4.5, 10, 1.6, 4, 0.35);
}

namespace {
// A plump cushion's outline, its corners pulled out.
void cushionPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -16, -12);
  cairo_curve_to(cr, -6, -9, 6, -9, 16, -12);
  cairo_curve_to(cr, 13, -4, 13, 4, 16, 12);
  cairo_curve_to(cr, 6, 9, -6, 9, -16, 12);
  cairo_curve_to(cr, -13, 4, -13, -4, -16, -12);
  cairo_close_path(cr);
}
}  // namespace

TS_ART(cushion) {
  if (wearsAccessory(it)) {  // a frill of piping sewn round its edge
    cushionPath(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb lace = luminance(it.c1) > 0.6 ? darken(it.c1, 0.35) : lighten(it.c1, 0.78);
    stroke(cr, lace, 4.6, 1, true);
    const double dash[] = {1.2, 1.4};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, mix(lace, it.c1, 0.5), 4.6, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cushionPath(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -12, -12, 12, 12, true);
  cairo_save(cr);
  cairo_clip(cr);
  // Plain, striped or dotted cloth; a detail puts stripes on, or takes them off.
  const bool stripes = (it.variant == 1) != otherMarking(it);
  if (stripes) {
    for (int i = 0; i < 4; ++i) roundRect(cr, -16, -9 + i * 5.5, 32, 2.2, 0);
    fill(cr, it.c2, 0.9);
  }
  if (it.variant == 2) {
    for (int i = 0; i < 12; ++i) circle(cr, -10 + (i % 4) * 6.6 + (i / 4 % 2) * 3, -6 + (i / 4) * 6, 1.4);
    fill(cr, it.c2, 0.9);
  }
  cairo_restore(cr);
  circle(cr, 0, 0, 1.6);
  fill(cr, darken(it.c1, 0.3));
}

TS_ART(candle) {
  const int n = (it.variant == 0 ? 1 : 2) + (oneMore(it) ? 1 : 0);  // a candle more
  groundShadow(cr, 1, 18.5, 10, 1.6, light);
  for (int i = 0; i < n; ++i) {
    const double x = n == 1 ? 0 : n == 2 ? (i ? 5 : -5) : (i - 1) * 7.5;
    const double top = n == 1 ? -2 : n == 2 ? (i ? -2 : -8) : (i == 1 ? -8 : i ? -1 : -4);
    const double f = n == 1 ? 1.3 : 1;                    // a lone candle's flame the taller
    if (!otherState(it)) {                                // burning, or blown out
      glow(cr, x, top - 6 * f, 10 * f, light.glow, 0.7);  // within its tap circle
      cairo_new_path(cr);
      cairo_move_to(cr, x, top - 13 * f);
      cairo_curve_to(cr, x + 4.5 * f, top - 7 * f, x + 4 * f, top - 1.5, x, top - 1.2);
      cairo_curve_to(cr, x - 4 * f, top - 1.5, x - 4.5 * f, top - 7 * f, x, top - 13 * f);
      fillLinear(cr, {1, 0.97, 0.7}, {1, 0.5, 0.1}, 0, top - 13 * f, 0, top - 1.2);
      ellipse(cr, x, top - 2.6, 1.2, 1.3);  // the blue root of the flame
      fill(cr, {0.45, 0.55, 0.95}, 0.6);
    } else {  // a wisp of smoke from the wick
      cairo_new_path(cr);
      cairo_move_to(cr, x, top - 2);
      cairo_curve_to(cr, x - 3, top - 5, x + 3, top - 8, x, top - 11 * f);
      stroke(cr, {0.55, 0.56, 0.6}, 1.4, 0.8);
    }
    roundRect(cr, x - 3.5, top, 7, 16 - top, 1);
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.15), x - 3.5, 0, x + 3.5, 0);
    line(cr, x, top, x, top - 2, 0.6, {0.2, 0.15, 0.1});
  }
  ellipse(cr, 0, 17, 12, 2.4);
  fillLinear(cr, lighten(it.c2, 0.2), darken(it.c2, 0.2), 0, 15, 0, 19);
}

}  // namespace ts::levelgen::art
