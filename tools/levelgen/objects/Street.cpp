// The street: cars, a bus, bicycles and the street furniture.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Also the colour of the bicycle's tyres, which are stroked rings and do not go through wheel.
const Rgb kTyre = {0.14, 0.14, 0.16};

// The hub is half the tyre's radius, and its highlight is set off up and to the left by 0.2 r to
// suggest a rounded cap.
void wheel(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r);
  fill(cr, kTyre);
  circle(cr, x, y, r * 0.5);
  fillRadial(cr, {0.9, 0.9, 0.92}, {0.55, 0.56, 0.6}, x - r * 0.2, y - r * 0.2, r * 0.55);
}

// Fills whatever path the caller has just built, so the panes must be added first. The gradients
// have fixed positions rather than following a pane, which lets several windows filled together
// share one reflection.
void glass(cairo_t* cr, bool lit, const Light& light) {
  if (lit)
    fillLinear(cr, lighten(light.glow, 0.2), darken(light.glow, 0.1), 0, -10, 0, 0);
  else
    fillLinear(cr, {0.78, 0.9, 0.98}, {0.42, 0.6, 0.78}, -8, -12, 8, 0);
}

// Off on holiday: a suitcase and a bag strapped to a rack on the roof, which
// runs from x0 to x1 at height y.
void carLuggage(cairo_t* cr, double y, double x0, double x1) {
  const Rgb iron = {0.25, 0.25, 0.28};
  // The load has a fixed length of 24, from x - 11.5 to x + 12.5, and overhangs a shorter rack. On
  // a rack from -6 to 7, x is -0.5, the suitcase runs from -12 to 3 and the bag from 3 to 12.
  const double rack = y - 1.2, x = (x0 + x1) / 2 - 1;
  for (double lx : {x0 + 1, x1 - 1}) line(cr, lx, y, lx, rack, 1.2, iron);
  line(cr, x0, rack, x1, rack, 1.2, iron);
  roundRect(cr, x - 11.5, rack - 7.2, 15, 7.2, 1.2);
  fillLinear(cr, {0.66, 0.42, 0.22}, {0.44, 0.26, 0.13}, 0, rack - 7.2, 0, rack);
  for (double sx : {x - 7.5, x - 0.5}) line(cr, sx, rack - 7.2, sx, rack, 1, {0.3, 0.18, 0.1});
  roundRect(cr, x + 3.5, rack - 6, 9, 6, 2.2);
  fillLinear(cr, {0.24, 0.5, 0.36}, {0.13, 0.32, 0.22}, 0, rack - 6, 0, rack);
  line(cr, x + 8, rack - 6, x + 8, rack, 0.8, {0.1, 0.22, 0.15});
}

// A hanging basket of flowers on a bracket out from a lamp post, to the left
// (side -1) or the right (+1).
void flowerBasket(cairo_t* cr, double side, Rgb iron) {
  // The basket hangs 7.5 out from the post with its rim at y = 2. Only the bracket depends on the
  // side; leaves and flowers keep the same arrangement left and right.
  const double x = side * 7.5, y = 2;
  line(cr, side * 1, -5, x, -5, 1.1, iron);
  line(cr, x - 3.5, y, x, -5, 0.6, iron);
  line(cr, x + 3.5, y, x, -5, 0.6, iron);
  const Rgb greens = {0.25, 0.52, 0.24};
  // Odd leaves sit 1.2 higher for an uneven top. Leaves and blossoms are painted before the bowl,
  // which then covers those below its rim, while the pairs added after each loop trail over its
  // ends.
  for (int k = 0; k < 5; ++k) circle(cr, x - 4.6 + k * 2.3, y - 0.6 - (k % 2) * 1.2, 2);
  circle(cr, x - 5, y + 3, 1.8);
  circle(cr, x + 5, y + 3.5, 1.8);
  fill(cr, greens);
  for (int k = 0; k < 4; ++k) circle(cr, x - 3.6 + k * 2.4, y - 1.6 + (k % 2) * 1.1, 1.4);
  circle(cr, x - 5.1, y + 4, 1.2);
  circle(cr, x + 5.1, y + 4.6, 1.2);
  fill(cr, {0.94, 0.3, 0.45});
  cairo_new_path(cr);
  // With y pointing down, the arc from 0 to pi is the lower half of the circle; closing it draws
  // the flat rim.
  cairo_arc(cr, x, y, 4.6, 0, M_PI);
  cairo_close_path(cr);
  fillLit(cr, {0.58, 0.38, 0.2}, x - 4.6, y, x + 4.6, y + 4.6, 0.15);
}
}  // namespace

TS_ART(car) {
  groundShadow(cr, 0, 12, 19, 2.8, light);
  cairo_new_path(cr);
  // Both bodies share the bonnet, the front and the base line at y = 8. Variant 0 has a cabin with
  // a sloping back and its roof at y = -10; the other is square at the rear with its roof at -12.
  if (it.variant == 0) {
    cairo_move_to(cr, -18, 8);
    cairo_line_to(cr, -18, 1);
    cairo_curve_to(cr, -18, -2, -14, -3, -10, -3);
    cairo_line_to(cr, -6, -10);
    cairo_line_to(cr, 7, -10);
    cairo_line_to(cr, 12, -3);
    cairo_curve_to(cr, 17, -3, 19, -1, 19, 3);
    cairo_line_to(cr, 19, 8);
  } else {
    cairo_move_to(cr, -18, 8);
    cairo_line_to(cr, -18, -9);
    cairo_curve_to(cr, -18, -11, -16, -12, -14, -12);
    cairo_line_to(cr, 6, -12);
    cairo_line_to(cr, 12, -3);
    cairo_curve_to(cr, 17, -3, 19, -1, 19, 3);
    cairo_line_to(cr, 19, 8);
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), 0, -12, 0, 9);
  cairo_new_path(cr);
  // The panes are placed by hand inside the body of the same variant, so a change to a roof or
  // windscreen above needs one here too.
  if (it.variant == 0) {
    polygon(cr, {-8.5, -3.5, -5.3, -8.5, -0.5, -8.5, -0.5, -3.5});
    polygon(cr, {1, -3.5, 1, -8.5, 6.3, -8.5, 9.8, -3.5});
  } else {
    polygon(cr, {-16, -4, -16, -10.3, -8, -10.3, -8, -4});
    polygon(cr, {-6.5, -4, -6.5, -10.3, 0, -10.3, 0, -4});
    polygon(cr, {1.5, -4, 1.5, -10.3, 5.6, -10.3, 10, -4});
  }
  glass(cr, it.flags & kLit, light);
  line(cr, -17, 1.5, 18, 1.5, 0.7, darken(it.c1, 0.35), 0.6);
  // At 5.4 thick it spans y = 0.9 to 6.3 and covers the fine crease at 1.5. The lamps and wheels
  // come later and stay on top of it.
  if (otherMarking(it)) line(cr, -17, 3.6, 18, 3.6, 5.4, markingInk(it.c1));  // a stripe along its side
  roundRect(cr, 16.5, -1.5, 2.5, 2.5, 0.8);
  fill(cr, {1, 0.95, 0.7});
  roundRect(cr, -18.5, -1, 1.8, 2.5, 0.6);
  fill(cr, {0.9, 0.2, 0.15});
  // Bottom of the tyres is at 8 + 4.3 = 12.3, below the body, so the car stands on its wheels.
  wheel(cr, -10, 8, 4.3);
  wheel(cr, 11, 8, 4.3);
  if (wearsAccessory(it)) {  // luggage on a rack along its roof
    // The heights handed over are the roof heights of the two bodies above, -10 and -12; a roof
    // that moves without them leaves the rack floating or sunk in.
    if (it.variant == 0)
      carLuggage(cr, -10, -6, 7);
    else
      carLuggage(cr, -12, -16, 4);
  }
}

TS_ART(bus) {
  groundShadow(cr, 0, 13.5, 20, 2.6, light);
  roundRect(cr, -19.5, -14, 39, 24, 3);
  fillLinear(cr, lighten(it.c1, 0.18), darken(it.c1, 0.22), 0, -14, 0, 10);
  // Still unfilled when the extra stripes are added, so one fill paints one stripe or three in the
  // same colour.
  roundRect(cr, -19.5, 2, 39, 3, 0);
  if (otherMarking(it)) roundRect(cr, -19.5, -14, 39, 3, 0), roundRect(cr, -19.5, 5.5, 39, 3.5, 0);  // two more stripes
  fill(cr, it.c2);
  for (int i = 0; i < 5; ++i) {
    // Windows are 6.6 apart and 5.3 wide, so the fifth runs from 9.4 to 14.7.
    roundRect(cr, -17 + i * 6.6, -11, 5.3, 8, 0.8);
  }
  glass(cr, it.flags & kLit, light);
  // A separate shape with its own glass, painted over the end of the fifth window from x = 13 on
  // and over the stripes where it crosses them.
  roundRect(cr, 13, -11, 5, 19, 0.8);
  glass(cr, it.flags & kLit, light);
  wheel(cr, -11, 10, 4);
  wheel(cr, 11, 10, 4);
}

TS_ART(bicycle) {
  groundShadow(cr, 0, 12.5, 17, 2, light);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The wheels are stroked, not filled, so the scene shows through them. A new path before each
  // arc matters, since cairo_arc would otherwise draw a line from the last point to the arc's
  // start.
  for (double x : {-10.0, 10.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 5, 7, 0, 2 * M_PI);
    stroke(cr, kTyre, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, x, 5, 5.5, 0, 2 * M_PI);
    stroke(cr, {0.75, 0.75, 0.78}, 0.4);
  }
  cairo_new_path(cr);
  // The whole frame is a single path: the closed loop, then the seat post, then the fork. Its
  // points at (-10, 5) and (10, 5) are the wheel centres and have to move with them.
  cairo_move_to(cr, -10, 5);
  cairo_line_to(cr, -3, 5);
  cairo_line_to(cr, 7, -4);
  cairo_line_to(cr, -5, -4);
  cairo_line_to(cr, -10, 5);
  cairo_move_to(cr, -3, 5);
  cairo_line_to(cr, -6, -7);
  cairo_move_to(cr, 10, 5);
  cairo_line_to(cr, 6, -8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  stroke(cr, it.c1, 1.8);
  line(cr, 6, -8, 9, -9, 1.6, {0.2, 0.2, 0.22});
  roundRect(cr, -9, -9, 6, 2.2, 1);
  fill(cr, {0.2, 0.2, 0.22});
  // The comparison works as a swap: variant 1 has a basket and loses it with the accessory, while
  // the others gain one.
  if ((it.variant == 1) != wearsAccessory(it)) {  // a basket on the handlebars
    roundRect(cr, 7, -10, 8, 6, 1.5);
    fill(cr, it.c2);
  }
}

TS_ART(streetLamp) {
  const bool lit = it.flags & kLit;
  groundShadow(cr, 1, 19, 6, 1.4, light);
  roundRect(cr, -3, 16, 6, 3.5, 1);
  fill(cr, darken(it.c1, 0.1));
  roundRect(cr, -1, -12, 2, 29, 1);
  fillLinear(cr, lighten(it.c1, 0.25), darken(it.c1, 0.2), -1, 0, 1, 0);
  // Draws one lantern centred on x. The glow goes first so that it spreads behind the glass, and
  // the cap last so that it closes the top.
  auto head = [&](double x) {
    if (lit) glow(cr, x, -13, 12, light.glow, 0.8);
    polygon(cr, {x - 3.5, -17, x + 3.5, -17, x + 2.5, -10, x - 2.5, -10});
    if (lit)  // its lantern shining, or its glass grey with the day's sky
      fill(cr, lighten(light.glow, 0.3));
    else
      fillLinear(cr, {0.74, 0.8, 0.84}, {0.46, 0.52, 0.58}, 0, -17, 0, -10);
    polygon(cr, {x - 4.5, -17, x + 4.5, -17, x, -20});
    fill(cr, it.c1);
  };
  // The twin lanterns end at y = -10, just above the crossbar; the single one reaches down over
  // the top of the post, which ends at -12.
  if (it.variant == 1) {
    line(cr, -7, -9, 7, -9, 1.4, it.c1);
    head(-7);
    head(7);
  } else {
    head(0);
  }
  // The brackets leave the post at y = -5, below the crossbar at -9, so the baskets fit under
  // either kind of head.
  if (wearsAccessory(it))  // baskets of flowers hung either side of the post
    for (double side : {-1.0, 1.0}) flowerBasket(cr, side, it.c1);
}

TS_ART(bench) {
  groundShadow(cr, 1, 15, 19, 2.6, light);
  for (double x : {-13.0, 13.0}) roundRect(cr, x - 1.5, 2, 3, 13, 0.5);
  fill(cr, it.c2);
  if (it.variant == 1) {
    for (int i = 0; i < 2; ++i) roundRect(cr, -18, -11 + i * 4.5, 36, 3.2, 0.8);
    fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.15), 0, -11, 0, -3);
    // These posts pass in front of the back slats and end at y = 2, where the seat, painted next,
    // hides their feet.
    for (double x : {-13.0, 13.0}) roundRect(cr, x - 1, -12, 2, 14, 0.5);
    fill(cr, it.c2);
  }
  roundRect(cr, -18, 0, 36, 3.4, 0.8);
  // Seat and front slat share one path and one gradient from y = 0 to 6.4, so the slat takes the
  // darker end. Without it the seat looks the same, as its own span of 0 to 3.4 does not change.
  if (!partMissing(it)) roundRect(cr, -18, 3.8, 36, 2.6, 0.8);  // the front slat
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), 0, 0, 0, 6.4);
}

TS_ART(hydrant) {
  groundShadow(cr, 1, 17.5, 9, 2, light);
  roundRect(cr, -7, 14, 14, 4, 1);
  roundRect(cr, -5.5, -6, 11, 21, 1.5);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -6, 0, 6, 0);
  // The right end stays at 9.5 in both cases. With a part missing the left end stops at -6, only
  // half a unit beyond the barrel.
  roundRect(cr, partMissing(it) ? -6 : -9.5, 0, partMissing(it) ? 15.5 : 19, 5, 2);  // its outlets (one capped off)
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.3), 0, 0, 0, 5);
  if (otherMarking(it)) {  // a white band round its barrel
    roundRect(cr, -5.5, 7, 11, 5, 0.4);
    fill(cr, {0.97, 0.97, 0.95});
  }
  cairo_new_path(cr);
  // From pi to 2 pi is the upper half of the circle when y points down, which makes the domed cap;
  // the close draws its flat base at y = -6.
  cairo_arc(cr, 0, -6, 6, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillLit(cr, it.c2, -5, -12, 5, -6, 0.15);
  roundRect(cr, -1.5, -14, 3, 3, 0.6);
  fill(cr, it.c2);
  circle(cr, 0, 2.5, 1.6);
  fill(cr, it.c2);
}

TS_ART(mailbox) {
  groundShadow(cr, 1, 18.5, 8, 1.8, light);
  roundRect(cr, -1.6, 0, 3.2, 18.5, 0.6);
  fill(cr, darken(it.c2, 0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, -11, 2);
  cairo_line_to(cr, -11, -6);
  cairo_arc(cr, -4, -6, 7, M_PI, 2 * M_PI);
  cairo_line_to(cr, 11, -13);
  cairo_line_to(cr, 11, 2);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), 0, -13, 0, 2);
  ellipse(cr, -11, -4, 1.5, 6);
  fill(cr, darken(it.c1, 0.3));
  // Each branch only adds the flag's shapes to the path, and the one fill after them paints
  // whichever was built.
  if (otherState(it)) {  // the flag up: post on the way
    roundRect(cr, 6, -20, 2, 10, 0.5);
    polygon(cr, {6, -20, 13, -20, 13, -16, 8, -16});
  } else {  // the flag down along its side
    polygon(cr, {6, -9, 6, -6.5, 14.5, -6.5, 14.5, -9});
    polygon(cr, {12, -6.5, 14.5, -6.5, 14.5, -2, 12, -2});
  }
  fill(cr, it.c3);
  // Comes after the door so that the envelope lies in front of it.
  if (oneMore(it)) {  // letters poking out of its door
    polygon(cr, {-13.5, -8.5, -9, -9.5, -8.5, -4, -13, -3});
    fill(cr, {0.98, 0.97, 0.92});
    line(cr, -13.2, -7.2, -9, -8, 0.6, {0.7, 0.65, 0.55});
  }
}

TS_ART(trashCan) {
  groundShadow(cr, 1, 17.5, 10, 2.2, light);
  polygon(cr, {-8.5, -8, 8.5, -8, 7, 17, -7, 17});
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -8, 0, 8, 0);
  // The lower ends are drawn in to 0.9 of x so the ribs lean with the tapering sides.
  for (double x : {-4.0, 0.0, 4.0}) line(cr, x, -5, x * 0.9, 14, 0.9, darken(it.c1, 0.3), 0.7);
  if (otherMarking(it)) {  // a band of colour round it
    // The band's edges narrow from 8.4 to 7.5 to keep close to the can's taper, and it hides the
    // middle of the ribs.
    polygon(cr, {-8.4, -3, 8.4, -3, 7.5, 9, -7.5, 9});
    fill(cr, markingInk(it.c1));
  }
  if (otherState(it)) {  // the lid off, leaning against its side: the dark inside shows
    ellipse(cr, 0, -8, 8.5, 2);
    fill(cr, darken(it.c1, 0.6));
    cairo_save(cr);
    cairo_translate(cr, 11, 7);
    // The lid is the closed one's 20 by 4 stood on end, with its handle facing away. The turn
    // moves its top about 2 to the left, against the can. Returning after it skips the lid that
    // would cover the opening.
    cairo_rotate(cr, -0.22);
    roundRect(cr, -2, -10, 4, 20, 1.2);
    fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.2), -2, 0, 2, 0);
    roundRect(cr, 2, -3, 3, 6, 1.4);
    fill(cr, it.c2);
    cairo_restore(cr);
    return;
  }
  roundRect(cr, -10, -11, 20, 4, 1.2);
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.2), 0, -11, 0, -7);
  roundRect(cr, -3, -14, 6, 3.5, 1.4);
  fill(cr, it.c2);
}

TS_ART(sign) {
  groundShadow(cr, 1, 19, 6, 1.4, light);
  roundRect(cr, -1, -4, 2, 23, 0.8);
  fillLinear(cr, {0.8, 0.8, 0.82}, {0.5, 0.5, 0.54}, -1, 0, 1, 0);
  // Only builds the outline, scaled about the sign's centre at (0, -9); the caller fills it. The
  // path survives the restore, and the gradient used afterwards is measured in unscaled units.
  auto face = [&](double s) {
    cairo_save(cr);
    cairo_translate(cr, 0, -9);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    if (it.variant == 0)
      circle(cr, 0, 0, 9);
    else if (it.variant == 1)
      polygon(cr, {0, -11, 11, 0, 0, 11, -11, 0});
    else
      roundRect(cr, -9, -9, 18, 18, 2);
    cairo_restore(cr);
  };
  face(1);
  fill(cr, {0.96, 0.96, 0.96});
  // The smaller coloured face leaves the pale one showing as a border: for the round sign 9 - 7.2
  // = 1.8 wide.
  face(0.8);
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.15), 0, -18, 0, 0);
  // Its symbol; a detail shows the sign's other one (a cross for a bar, the
  // arrow the other way, a triangle for a ring).
  cairo_new_path(cr);
  const bool other = otherSymbol(it);
  if (it.variant == 0 && !other) {
    roundRect(cr, -5.5, -10.5, 11, 3, 0.5);
  } else if (it.variant == 0) {
    cairo_save(cr);
    // The origin moves to the sign's centre so that the two crossed bars turn about it and not
    // about the top of the post.
    cairo_translate(cr, 0, -9);
    cairo_rotate(cr, M_PI / 4);
    roundRect(cr, -5.5, -1.5, 11, 3, 0.5);
    roundRect(cr, -1.5, -5.5, 3, 11, 0.5);
    cairo_restore(cr);
  } else if (it.variant == 1) {
    // Multiplying x by d mirrors the arrow. With d = 1 the tip is at x = -4 and it points left;
    // with -1 the tip is at 4 and it points right.
    const double d = other ? -1 : 1;
    polygon(cr, {-4 * d, -9, 1 * d, -13, 1 * d, -10.5, 4.5 * d, -10.5, 4.5 * d, -7.5, 1 * d, -7.5, 1 * d, -5});
  } else if (!other) {
    circle(cr, 0, -9, 3.4);
  } else {
    polygon(cr, {0, -13.5, 4.5, -5.5, -4.5, -5.5});
  }
  fill(cr, it.c2);
}

}  // namespace ts::levelgen::art
