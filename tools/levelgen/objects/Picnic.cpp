// A picnic on the grass: a checked cloth with a plate of fruit and a cup on it, and a wicker basket.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {

// The cloth lies flat: seen from the picture's height its far edge is narrower than its near one.
void clothShape(cairo_t* cr) { polygon(cr, {-15, -6, 16, -6, 20, 9, -20, 9}); }

// Its weave: checks, or (another cloth) broad bands running across it.
void gingham(cairo_t* cr, const Item& it) {
  cairo_save(cr);
  clothShape(cr);
  cairo_clip(cr);
  if (otherMarking(it)) {
    for (int i = 0; i < 4; ++i) roundRect(cr, -22, -5.5 + i * 4, 44, 2.4, 0);
    fill(cr, darken(it.c1, 0.2), 0.9);
  } else {
    for (int i = 0; i < 6; ++i) {
      roundRect(cr, -22 + i * 8, -7, 4, 17, 0);  // the stripes running away from us
      roundRect(cr, -22, -6 + i * 3, 44, 1.5, 0);
    }
    fill(cr, it.c1, 0.55);
  }
  cairo_restore(cr);
}

void plateOfFruit(cairo_t* cr, const Item& it, double x, double y) {
  ellipse(cr, x, y + 0.6, 5.2, 2);
  fill(cr, darken(it.c2, 0.25));
  ellipse(cr, x, y, 5, 1.8);
  fill(cr, hex(0xFFFFFF));
  circle(cr, x - 1.6, y - 1, 1.5);
  fill(cr, it.c3);
  circle(cr, x + 1.4, y - 0.9, 1.4);
  fill(cr, hex(0x7FB23A));
  circle(cr, x, y - 2, 1.3);
  fill(cr, hex(0xF2A33A));
}

void cupAt(cairo_t* cr, const Item& it, double x, double y) {
  roundRect(cr, x - 1.7, y - 3.4, 3.4, 3.6, 0.8);
  fillLinear(cr, lighten(it.c1, 0.3), darken(it.c1, 0.1), x - 1.7, 0, x + 1.7, 0);
  ellipse(cr, x, y - 3.4, 1.7, 0.6);
  fill(cr, darken(it.c1, 0.35));
}

}  // namespace

TS_ART(picnicCloth) {
  groundShadow(cr, 0, 9, 21, 1.6, light);
  clothShape(cr);
  fillLinear(cr, lighten(it.c2, 0.05), darken(it.c2, 0.08), 0, -6, 0, 9);
  gingham(cr, it);
  // the hem along the near edge, where the cloth folds over the grass
  line(cr, -20, 9, 20, 9, 1, darken(it.c1, 0.25));
  if (wearsAccessory(it)) {  // a little wicker hamper set down on its far edge
    const Rgb wicker = {0.7, 0.5, 0.28};
    roundRect(cr, -18, -9, 15, 10, 1.2);
    fillLinear(cr, lighten(wicker, 0.1), darken(wicker, 0.25), -18, 0, -3, 0);
    for (int i = 0; i < 3; ++i) line(cr, -18, -6 + i * 2.8, -3, -6 + i * 2.8, 0.6, darken(wicker, 0.4), 0.8);
    roundRect(cr, -18.8, -10.5, 16.6, 2.6, 0.8);
    fill(cr, darken(wicker, 0.15));
    cairo_new_path(cr);
    cairo_arc(cr, -10.5, -10, 5.5, M_PI, 2 * M_PI);  // its handle
    stroke(cr, darken(wicker, 0.35), 1.6);
  }
  if (it.variant == 0) {
    plateOfFruit(cr, it, -4, 1.5);
    cupAt(cr, it, 7, 3);
  } else {
    plateOfFruit(cr, it, 5, 0);
    cupAt(cr, it, -8, 5);
    cupAt(cr, it, -3.5, 5.5);
  }
}

TS_ART(basket) {
  groundShadow(cr, 1, 16.5, 16, 2.6, light);
  const Rgb wicker = it.c1;
  if (otherState(it)) {  // the lid tipped up behind, a checked napkin and fruit inside
    polygon(cr, {-14, -4, 14, -4, 12, -13, -12, -13});
    fillLinear(cr, darken(wicker, 0.1), darken(wicker, 0.3), 0, -13, 0, -4);
    ellipse(cr, 0, -3, 13, 3.4);
    fill(cr, it.c2);
    circle(cr, -4, -4.5, 3.2);
    fill(cr, it.c3);
    circle(cr, 3, -5, 3);
    fill(cr, hex(0x7FB23A));
  }
  if (it.variant == 0) {
    polygon(cr, {-14, -3, 14, -3, 11, 16, -11, 16});
  } else {
    cairo_new_path(cr);
    bowl(cr, 14, -3, 14, 9, 8, 16);
  }
  fillLinear(cr, lighten(wicker, 0.12), darken(wicker, 0.25), -14, 0, 14, 0, true);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) line(cr, -15, 0.5 + i * 3.6, 15, 0.5 + i * 3.6, 0.7, darken(wicker, 0.35), 0.7);
  for (int i = 0; i < 8; ++i) line(cr, -13 + i * 3.7, -3, -11 + i * 3.1, 16, 0.5, lighten(wicker, 0.3), 0.5);
  cairo_restore(cr);
  if (wearsAccessory(it)) {  // a checked cloth tucked under the lid, hanging down its front
    cairo_new_path(cr);
    cairo_move_to(cr, -13.5, -3);
    cairo_line_to(cr, 12.5, -3);
    cairo_curve_to(cr, 12, 3, 8, 9, 5, 14);
    cairo_curve_to(cr, 1, 11.5, -3, 14, -6, 12.5);
    cairo_curve_to(cr, -10, 8, -12, 3, -13.5, -3);
    cairo_close_path(cr);
    fillLinear(cr, {1, 0.98, 0.95}, {0.86, 0.84, 0.82}, -12, 0, 10, 0, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
      roundRect(cr, -12 + i * 5.5, -4, 2, 19, 0);
      roundRect(cr, -14, -1.5 + i * 3.6, 28, 1.4, 0);
    }
    fill(cr, darken(it.c3, 0.45), 0.8);
    cairo_restore(cr);
  }
  if (!otherState(it)) {  // the lid, closed, with its two flaps
    roundRect(cr, -15, -6, 30, 4, 1.2);
    fillLinear(cr, lighten(wicker, 0.2), darken(wicker, 0.15), 0, -6, 0, -2);
    line(cr, 0, -6, 0, -2, 0.7, darken(wicker, 0.4));
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, -4, 11, M_PI * 1.08, M_PI * 1.92);  // the handle
  stroke(cr, darken(wicker, 0.3), 2.2);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -4, 11, M_PI * 1.1, M_PI * 1.9);
  stroke(cr, lighten(wicker, 0.15), 0.8);
}

}  // namespace ts::levelgen::art
