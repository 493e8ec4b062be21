// Kitchen things that stand on shelves and counters.
#include <cmath>

#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// y0 and y1 are the top and bottom edges, not a height: the jar passes -6 and 15 and gets a strip
// 21 tall. x is the strip's left edge.
void glassSheen(cairo_t* cr, double x, double y0, double y1) {
  roundRect(cr, x, y0, 2, y1 - y0, 1);
  fill(cr, {1, 1, 1}, 0.35);
}

// One fruit, centred on (x, y), about r across; kind picks shape and colour.
void oneFruit(cairo_t* cr, int kind, double x, double y, double r) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The shapes below reach about 10 units from their centre, so r acts as a half-width: at r = 7.5
  // the scale is 0.75 and the apple, drawn from -10 to 10, comes out 15 wide. Line widths shrink
  // with it.
  cairo_scale(cr, r / 10, r / 10);
  const Rgb leafC = {0.35, 0.62, 0.25};
  cairo_new_path(cr);
  // Kinds wrap round, so 5 is an apple again. cutFace numbers its faces the same way, and the two
  // must stay in step.
  switch (kind % 5) {
    case 0: {  // apple
      cairo_move_to(cr, 0, -6);
      cairo_curve_to(cr, 6, -10, 11, -5, 10, 1);
      cairo_curve_to(cr, 9, 8, 4, 11, 0, 9);
      cairo_curve_to(cr, -4, 11, -9, 8, -10, 1);
      cairo_curve_to(cr, -11, -5, -6, -10, 0, -6);
      cairo_close_path(cr);
      fillLit(cr, {0.86, 0.18, 0.16}, -6, -8, 6, 9, 0.18);
      line(cr, 0, -6, 1, -11, 1.4, {0.4, 0.26, 0.15});
      ellipse(cr, 3.5, -10, 3, 1.5);
      fill(cr, leafC);
      break;
    }
    case 1: {  // pear
      cairo_move_to(cr, 0, -10);
      cairo_curve_to(cr, 4, -10, 4, -4, 6, 0);
      cairo_curve_to(cr, 10, 5, 7, 11, 0, 11);
      cairo_curve_to(cr, -7, 11, -10, 5, -6, 0);
      cairo_curve_to(cr, -4, -4, -4, -10, 0, -10);
      cairo_close_path(cr);
      fillLit(cr, {0.72, 0.82, 0.28}, -6, -8, 6, 10, 0.18);
      line(cr, 0, -10, -1, -13, 1.3, {0.4, 0.26, 0.15});
      break;
    }
    case 2: {  // orange
      circle(cr, 0, 1, 9.5);
      fillLit(cr, {0.98, 0.6, 0.12}, -6, -6, 6, 9, 0.18);
      circle(cr, 0, -8, 1.2);
      fill(cr, {0.45, 0.5, 0.2});
      break;
    }
    case 3: {  // lemon
      ellipse(cr, 0, 1, 10.5, 7.5);
      polygon(cr, {9, -1, 12.5, 1, 9, 3});
      polygon(cr, {-9, -1, -12.5, 1, -9, 3});
      fillLit(cr, {0.98, 0.88, 0.25}, -6, -6, 6, 8, 0.15);
      break;
    }
    default: {  // cherries
      // The stalks meet at (2, -11) and are stroked before the cherries are added, because their
      // lower ends run 2 units into the fruit and have to be covered by it.
      cairo_move_to(cr, -5, 2);
      cairo_curve_to(cr, -3, -6, 0, -9, 2, -11);
      cairo_move_to(cr, 5, 3);
      cairo_curve_to(cr, 4, -4, 3, -8, 2, -11);
      stroke(cr, {0.35, 0.45, 0.2}, 1.2);
      circle(cr, -5, 5, 5);
      circle(cr, 5, 6, 5);
      fillLit(cr, {0.75, 0.06, 0.16}, -8, 0, 6, 11, 0.2);
      break;
    }
  }
  sheen(cr, -3.5, -2, 2.5, 2, 0.5);
  cairo_restore(cr);
}
}  // namespace

TS_ART(jar) {
  groundShadow(cr, 1, 18.5, 11, 1.8, light);
  roundRect(cr, -9.5, -9, 19, 27.5, 3.5);
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.25), -9, 0, 9, 0, true);
  cairo_save(cr);
  // The clip takes the body's outline, which the fill above leaves in place through its last
  // argument. The patterns rely on it: the stripes are 20 wide on a body of 19.
  cairo_clip(cr);
  if (it.variant == 0) {
    roundRect(cr, -10, 0, 20, 9, 0);
    fill(cr, {0.97, 0.94, 0.86});
    circle(cr, 0, 4.5, 2.6);
    fill(cr, it.c3);
  } else if (it.variant == 1) {
    for (int i = 0; i < 4; ++i) roundRect(cr, -10, -4 + i * 6, 20, 2.4, 0);
    fill(cr, it.c3, 0.8);
  } else {
    // Nine dots in three rows, the middle row pushed 3 to the right to stagger them: i = 4 lands
    // at (3, 3.5).
    for (int i = 0; i < 9; ++i) circle(cr, -6 + (i % 3) * 6 + (i / 3 % 2) * 3, -3 + (i / 3) * 6.5, 1.5);
    fill(cr, it.c3, 0.85);
  }
  cairo_restore(cr);
  glassSheen(cr, -7, -6, 15);
  if (otherMarking(it)) {  // a ribbon tied under the lid
    // Dark on a pale jar and pale on a dark one, split at the same 0.4 as markingInk but with
    // slightly weaker shifts.
    const Rgb ribbon = luminance(it.c1) > 0.4 ? darken(it.c1, 0.6) : lighten(it.c1, 0.65);
    roundRect(cr, -9.5, -8.5, 19, 9.5, 0.5);
    polygon(cr, {4, -6.5, 11.5, 10, 7.5, 11});
    polygon(cr, {4, -6.5, 1.5, 11, -3.5, 10});
    fill(cr, ribbon);
  }
  // The lid is the last thing drawn, so an open jar can simply stop here. The clip's save has
  // already been restored by now, which keeps the early return balanced. The mouth is centred on y
  // = -9, the top edge of the body.
  if (otherState(it)) {  // the lid off: its open mouth
    ellipse(cr, 0, -9, 8.5, 2);
    fill(cr, darken(it.c1, 0.55));
    return;
  }
  roundRect(cr, -10.5, -16, 21, 8, 1.5);
  fillLinear(cr, lighten(it.c2, 0.2), darken(it.c2, 0.2), 0, -16, 0, -8);
}

TS_ART(bottle) {
  groundShadow(cr, 1, 18.5, 8, 1.6, light);
  cairo_new_path(cr);
  // Variant 0 is a straight-sided bottle with shoulders, the others a round flask. Both begin and
  // end at the same neck, 5 wide with its top at -17, so the one cork at the end fits either.
  if (it.variant == 0) {
    cairo_move_to(cr, -2.5, -17);
    cairo_line_to(cr, -2.5, -9);
    cairo_curve_to(cr, -7, -7, -7, -4, -7, 0);
    cairo_line_to(cr, -7, 17);
    cairo_curve_to(cr, -7, 18.5, 7, 18.5, 7, 17);
    cairo_line_to(cr, 7, 0);
    cairo_curve_to(cr, 7, -4, 7, -7, 2.5, -9);
    cairo_line_to(cr, 2.5, -17);
  } else {
    cairo_move_to(cr, -2.5, -17);
    cairo_line_to(cr, -2.5, -6);
    cairo_curve_to(cr, -13, -4, -13, 18.5, 0, 18.5);
    cairo_curve_to(cr, 13, 18.5, 13, -4, 2.5, -6);
    cairo_line_to(cr, 2.5, -17);
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.3), -7, 0, 7, 0, true);
  // The bottle has been filled whole; here the part above y = 5 is painted over as empty glass,
  // and a line at 5 marks the surface. The clip needs the outline kept by the fill above, and its
  // restore must come before the label, which is not cut to the glass.
  if (otherState(it)) {  // half drunk: clear glass above what is left
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -14, -21, 28, 26);
    fillLinear(cr, mix(it.c1, {0.93, 0.97, 0.97}, 0.8), mix(it.c1, {0.8, 0.88, 0.9}, 0.7), -7, 0, 7, 0);
    line(cr, -12, 5, 12, 5, 1, darken(it.c1, 0.35));
    cairo_restore(cr);
  }
  // A full bottle never uses up the kept outline in a clip, so it is dropped here before the label
  // starts its own path.
  cairo_new_path(cr);
  if (otherMarking(it)) {  // a tall label with a band across it
    roundRect(cr, -7.5, -3, 15, 18, 0.5);
    fill(cr, it.c2);
    roundRect(cr, -7.5, 3.5, 15, 4.5, 0);
    // The band lies on the label, so its ink is worked out from the label's colour c2 and not from
    // the glass.
    fill(cr, markingInk(it.c2));
  } else {
    roundRect(cr, -6.5, 3, 13, 8, 0.5);
    fill(cr, it.c2);
  }
  glassSheen(cr, -5, -3, 14);
  roundRect(cr, -3.2, -20, 6.4, 4, 1);  // the cork
  fill(cr, it.c3);
}

TS_ART(pot) {
  groundShadow(cr, 1, 16.5, 16, 2.4, light);
  roundRect(cr, -18, -3, 5, 3.4, 1.5);
  // Both handles go into one path and share the fill below. With the part missing only the left
  // one is left in it.
  if (!partMissing(it)) roundRect(cr, 13, -3, 5, 3.4, 1.5);  // a handle
  fill(cr, darken(it.c1, 0.35));
  roundRect(cr, -13, -6, 26, 22.5, 3);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.3), -13, 0, 13, 0);
  if (otherMarking(it)) {  // an enamel band painted round it
    roundRect(cr, -13, 1.5, 26, 8, 0);
    fill(cr, markingInk(it.c1));
  }
  roundRect(cr, -13, -6, 26, 2.5, 1);
  fill(cr, darken(it.c1, 0.2));
  // The state flag flips whatever the variant starts with: variant 0 has its lid on and loses it,
  // while any other variant starts open and steaming and gains a lid.
  if ((it.variant == 0) != otherState(it)) {  // the lid on, or off and steaming
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -6);
    cairo_curve_to(cr, -12, -15, 12, -15, 14, -6);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c2, 0.25), darken(it.c2, 0.15), -8, -12, 8, -6);
    roundRect(cr, -3.5, -16, 7, 4, 1.5);
    fill(cr, darken(it.c2, 0.3));
  } else {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, -6 + i * 6, -8);
      cairo_curve_to(cr, -9 + i * 6, -11, -3 + i * 6, -14, -6 + i * 6, -18);
      stroke(cr, {1, 1, 1}, 3, 0.85);
    }
  }
  sheen(cr, -7, 2, 2.5, 7, 0.3);
}

TS_ART(pan) {
  groundShadow(cr, 0, 8, 19, 2.2, light);
  // The handle starts at x = 6, inside the pan's right edge at 8, and is drawn first so that the
  // pan's side hides the joint.
  roundRect(cr, 6, -1.5, 14, 3.4, 1.7);
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), 0, -1.5, 0, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, -17, -3);
  cairo_line_to(cr, 8, -3);
  cairo_curve_to(cr, 8, 4, 6, 7, 3, 7);
  cairo_line_to(cr, -12, 7);
  cairo_curve_to(cr, -15, 7, -17, 4, -17, -3);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.3), 0, -3, 0, 7);
  ellipse(cr, -4.5, -3, 12.5, 1.6);
  fill(cr, darken(it.c1, 0.45));
  // The flag toggles the egg and does not count eggs: variant 1 starts with one and loses it, the
  // other variants gain one.
  if ((it.variant == 1) != oneMore(it)) {  // an egg frying, its white spread over the pan
    cairo_new_path(cr);
    cairo_move_to(cr, -16.5, -3);
    cairo_curve_to(cr, -16, -8.5, -10, -9, -6, -8);
    cairo_curve_to(cr, 0, -9.5, 7.5, -8, 7.5, -3);
    cairo_curve_to(cr, 3, -0.5, -12, -0.5, -16.5, -3);
    cairo_close_path(cr);
    fillLinear(cr, {1, 1, 0.97}, {0.9, 0.9, 0.86}, 0, -9, 0, -1);
    ellipse(cr, -4.5, -7, 4.2, 3.6);
    fillLit(cr, {1, 0.74, 0.1}, -8.7, -10.6, -0.3, -3.4, 0.2);
  }
  // Drawn after the egg, which it hides: the dome peaks at about y = -12.1, above the yolk's top
  // at -10.6. Lid and knob are centred on x = -4.5, the middle of the pan without its handle.
  if (otherState(it)) {  // its lid on, a domed one with a knob
    cairo_new_path(cr);
    cairo_move_to(cr, -18.5, -2);
    cairo_curve_to(cr, -18, -15.5, 9, -15.5, 9.5, -2);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.6), lighten(it.c1, 0.15), -10, -12, 4, -2);
    line(cr, -18, -2.2, 9, -2.2, 1.4, darken(it.c1, 0.2));
    roundRect(cr, -7.5, -15.5, 6, 4.5, 1.2);
    fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), 0, -15.5, 0, -11);
    sheen(cr, -11, -7, 2.5, 1.2, 0.4);
  }
}

TS_ART(kettle) {
  groundShadow(cr, 1, 17.5, 15, 2.4, light);
  cairo_new_path(cr);
  // The spout comes first so that the body, painted next, covers its root.
  cairo_move_to(cr, -8, 4);
  cairo_curve_to(cr, -13, 2, -15, -4, -18, -7);
  cairo_line_to(cr, -16, -9);
  cairo_curve_to(cr, -13, -6, -11, -4, -8, -2);
  cairo_close_path(cr);
  fill(cr, darken(it.c1, 0.15));
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 17);
  cairo_curve_to(cr, -14, 8, -12, -6, 0, -6);
  cairo_curve_to(cr, 12, -6, 14, 8, 10, 17);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.3), -12, 0, 12, 0);
  cairo_new_path(cr);
  // With y pointing down, angles from pi to 2 pi run over the top, so this is an upper half circle
  // cut short by 9 degrees at each end. It peaks at y = -14.
  cairo_arc(cr, 1, -6, 8, M_PI * 1.05, M_PI * 1.95);
  stroke(cr, it.c2, 2.4);
  if (!partMissing(it)) {  // the lid's knob
    roundRect(cr, -3.5, -9.5, 7, 3.5, 1.2);
    fill(cr, it.c2);
  }
  roundRect(cr, -11, 6, 22, 2.4, 1);
  // These bands only join the path begun by the middle one; the fill below paints one band or
  // three in a single go, so their opacity is the same.
  if (otherMarking(it)) roundRect(cr, -12, 10.5, 24, 3.6, 1), roundRect(cr, -11, 1.5, 22, 3, 1);  // two bands more
  fill(cr, it.c3, 0.85);
  sheen(cr, -6, 1, 2.4, 5, 0.35);
  if (otherState(it)) {  // on the boil: a plume of steam from its spout
    // The first puff sits just above the spout's mouth, which is centred near (-17, -8); the rest
    // drift right. They share one path, so the fill over the stroke hides the edges where they
    // overlap and leaves a single cloud with an outline about 0.8 wide.
    circle(cr, -17, -10.5, 2.4);
    circle(cr, -16, -14.5, 3.4);
    circle(cr, -11.5, -16.2, 3.6);
    circle(cr, -6.5, -15.2, 3.4);
    circle(cr, -2.5, -17.5, 2.4);
    stroke(cr, {0.62, 0.66, 0.74}, 1.6, 1, true);  // its soft grey edge, the puffs filled over it
    fillLinear(cr, {1, 1, 1}, {0.82, 0.86, 0.92}, 0, -19.5, 0, -8);
  }
}

TS_ART(cup) {
  groundShadow(cr, 0, 15.5, 16, 2, light);
  if (!partMissing(it)) {  // the saucer
    ellipse(cr, 0, 14, 17.5, 4);
    fillLinear(cr, lighten(it.c2, 0.2), darken(it.c2, 0.15), 0, 10, 0, 18);
    ellipse(cr, 0, 13.2, 10, 1.8);
    fill(cr, darken(it.c2, 0.12));
  }
  cairo_new_path(cr);
  // A half circle bulging to the right from x = 10, drawn before the body so that the body lies
  // over its ends.
  cairo_arc(cr, 10, 2, 5, -M_PI / 2, M_PI / 2);  // the handle
  stroke(cr, it.c1, 2.8);
  cairo_new_path(cr);
  bowl(cr, 10, -6, 10, 6, 7, 13);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -10, 0, 10, 0, true);
  if (it.variant == 1) {
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) roundRect(cr, -11, -3 + i * 5, 22, 2, 0);
    fill(cr, it.c3);
    cairo_restore(cr);
  } else {
    // The fill above kept the cup's outline for the stripes' clip, which uses it up. A cup without
    // stripes has to drop it here, or it could join the next shape filled.
    cairo_new_path(cr);
  }
  if (otherMarking(it)) {  // a heart painted on it
    // Two round lobes and a triangle make one heart because they are filled together. The lobes
    // reach up to y = -5.9, so the rim, which comes down to -3.8, has to be drawn afterwards to
    // lie over them.
    circle(cr, -4, -1, 4.9);
    circle(cr, 4, -1, 4.9);
    polygon(cr, {-8.7, 0.8, 8.7, 0.8, 0, 12});
    fill(cr, markingInk(it.c1));
  }
  ellipse(cr, 0, -6, 10, 2.2);
  fill(cr, darken(it.c1, 0.25));
  // The drink is smaller than the mouth and 0.4 lower, which leaves the darker inside of the cup
  // showing round it, widest at the back.
  ellipse(cr, 0, -5.6, 8.5, 1.6);
  fill(cr, {0.45, 0.28, 0.16});
}

TS_ART(plate) {
  groundShadow(cr, 1, 18.5, 12, 1.8, light);
  circle(cr, 0, 0, 17);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.15), -12, -12, 12, 12);
  circle(cr, 0, 0, 11);
  // The gradient runs the other way from the rim's, dark at the upper left, so the middle looks
  // sunken.
  fillLinear(cr, darken(it.c1, 0.08), lighten(it.c1, 0.1), -8, -8, 8, 8);
  // The flag moves on to the next pattern and wraps: a plate of variant 2 changes from the flower
  // to the ring. The ring covers radii 11.6 to 16.4 and the dots 11.8 to 16.2, both inside the
  // rim, which runs from 11 to 17.
  const int rim = (it.variant + (otherMarking(it) ? 1 : 0)) % 3;  // a ring, dots or a flower
  if (rim == 0) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    stroke(cr, it.c2, 4.8);
  } else if (rim == 1) {
    for (int i = 0; i < 12; ++i) circle(cr, std::cos(i * M_PI / 6) * 14, std::sin(i * M_PI / 6) * 14, 2.2);
    fill(cr, it.c2);
  } else {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      ellipse(cr, std::cos(a) * 4, std::sin(a) * 4, 3.5, 3.5);
    }
    fill(cr, it.c2);
    circle(cr, 0, 0, 2.2);
    fill(cr, it.c3);
  }
  if (oneMore(it)) {  // a biscuit left on it
    // At radius 10 and about 0.7 off centre it stays within the plate's middle of radius 11, so a
    // ring or dots on the rim remain visible.
    circle(cr, 0.5, 0.5, 10);
    fillLit(cr, {0.48, 0.29, 0.17}, -4, -4, 6, 8, 0.18);
    for (int i = 0; i < 6; ++i) circle(cr, 1 + std::cos(i * 1.1) * 4.5, 1 + std::sin(i * 1.1) * 4.5, 1.1);
    fill(cr, {0.95, 0.9, 0.8});
  }
}

TS_ART(fruitBowl) {
  groundShadow(cr, 1, 17.5, 16, 2.4, light);
  // Fruit is drawn before the bowl, whose front then hides the lower parts. Within the heap, later
  // fruit lies in front of earlier.
  if (it.variant == 0) {
    oneFruit(cr, 0, -7, -2, 7.5);
    oneFruit(cr, 0, 6, -3, 7.5);
    oneFruit(cr, 1, 0, -7, 7);
  } else {
    oneFruit(cr, 2, -7, -2, 7.5);
    oneFruit(cr, 3, 6, -1, 7.5);
    oneFruit(cr, 4, 0, -8, 7);
  }
  if (oneMore(it)) {  // two more heaped on top
    // The kinds are chosen to be new to the bowl: apples and a pear get an orange and cherries,
    // while the orange, lemon and cherries get an apple and a pear.
    oneFruit(cr, it.variant == 0 ? 2 : 0, -5, -12, 7);
    oneFruit(cr, it.variant == 0 ? 4 : 1, 6, -13, 6.5);
  }
  cairo_new_path(cr);
  bowl(cr, 17, 1, 16, 10, 9, 14);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -16, 0, 16, 0, true);
  if (otherMarking(it)) {  // a broad painted band round the bowl
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -18, 3, 36, 6.5);
    fill(cr, markingInk(it.c1));
    cairo_restore(cr);
  }
  // Without the painted band no clip has used up the bowl's outline, so it is cleared before the
  // foot is drawn.
  cairo_new_path(cr);
  roundRect(cr, -6, 14, 12, 3.5, 1);
  fill(cr, darken(it.c1, 0.2));
  line(cr, -15, 4, 15, 4, 1, it.c2, 0.8);
}

namespace {
// The cut face of a fruit halved, in the frame oneFruit draws it in (about 10 units across).
void cutFace(cairo_t* cr, int kind) {
  // Each face is a little smaller than the skin oneFruit paints, so a rim of peel shows round it.
  // The caller must have set the same origin and scale as for the whole fruit.
  const Rgb pale = {0.98, 0.93, 0.74}, seed = {0.35, 0.2, 0.1};
  switch (kind % 5) {
    case 0:  // apple: pale flesh, its core and two pips
    case 1:  // pear
      if (kind % 5 == 0)
        ellipse(cr, 0, 1.5, 8.2, 7.2);
      else
        ellipse(cr, 0, 4.5, 6.6, 5.6), ellipse(cr, 0, -2, 3.2, 5);
      fillRadial(cr, {1, 0.98, 0.88}, pale, 0, 2, 9);
      ellipse(cr, 0, 2.5, 2.6, 3.6);
      fill(cr, darken(pale, 0.12));
      ellipse(cr, -1, 2.5, 0.8, 1.5);
      ellipse(cr, 1, 2.5, 0.8, 1.5);
      fill(cr, seed);
      break;
    case 2:  // orange, and lemon: the pith ring and the segments
    case 3: {
      const bool lemon = kind % 5 == 3;
      const Rgb flesh = lemon ? Rgb{1, 0.92, 0.5} : Rgb{1, 0.66, 0.22};
      // The orange's skin has radius 9.5, so a pith of 8.3 leaves 1.2 of peel, and the flesh at 7
      // leaves 1.3 of pith. Taking 1.3 from both radii lets the same code serve the lemon's oval.
      const double rx = lemon ? 9 : 8.3, ry = lemon ? 6.2 : 8.3;
      ellipse(cr, 0, 1, rx, ry);
      fill(cr, {1, 0.97, 0.88});
      ellipse(cr, 0, 1, rx - 1.3, ry - 1.3);
      fill(cr, flesh);
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        line(cr, 0, 1, std::cos(a) * (rx - 1.3), 1 + std::sin(a) * (ry - 1.3), 0.7, {1, 0.97, 0.88});
      }
      break;
    }
    default:  // cherries: red flesh round a stone
      for (double x : {-5.0, 5.0}) {
        // The uneven heights, 5 on the left and 6 on the right, repeat the centres of the cherries
        // in oneFruit.
        circle(cr, x, x < 0 ? 5 : 6, 4.2);
        fill(cr, {1, 0.68, 0.66});
        ellipse(cr, x, x < 0 ? 5 : 6, 1.6, 2);
        fill(cr, {0.9, 0.8, 0.62});
      }
      break;
  }
}
}  // namespace

TS_ART(fruit) {
  groundShadow(cr, 0, 15, oneMore(it) ? 17 : 12, 2.2, light);
  if (oneMore(it)) {  // another one beside it
    oneFruit(cr, it.variant, 7.5, 5, 10);
    // The larger fruit is drawn second and so overlaps the smaller. The return means a pair is
    // never shown cut, even when the state flag is set too.
    oneFruit(cr, it.variant, -5.5, 2, 12.5);
    return;
  }
  oneFruit(cr, it.variant, 0, 2, 14);
  if (otherState(it)) {  // cut in half, its cut face towards us
    cairo_save(cr);
    // This repeats the placing of the fruit above: centre (0, 2), and r = 14 gives a scale of 14 /
    // 10 = 1.4. Change one and the other must follow, or the face slips off its skin.
    cairo_translate(cr, 0, 2);
    cairo_scale(cr, 1.4, 1.4);
    cutFace(cr, it.variant);
    cairo_restore(cr);
  }
}

TS_ART(cake) {
  groundShadow(cr, 1, 18.5, 16, 2.2, light);
  ellipse(cr, 0, 17, 16, 2.5);
  fill(cr, {0.95, 0.95, 0.97});
  const int layers = it.variant == 0 ? 2 : 3;
  // The tiers share a fixed height of 22, so the cake's top is at y = -6 whether it has two tiers
  // of 11 or three of about 7.3. Half-widths run 13, 10 or 13, 10.5, 8 from the bottom up.
  const double h = 22.0 / layers;
  for (int i = 0; i < layers; ++i) {
    const double w = 13 - i * (layers == 3 ? 2.5 : 3), y = 16 - (i + 1) * h;
    roundRect(cr, -w, y, 2 * w, h, 1.5);
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), -w, 0, w, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, -w, y);
    cairo_line_to(cr, w, y);
    // The icing's lower edge is traced back from right to left in six steps, dipping 4 at odd
    // points and 2 at even ones, which gives three drips.
    for (int k = 0; k <= 6; ++k) {
      const double x = w - k * 2 * w / 6;
      cairo_line_to(cr, x, y + (k % 2 ? 4 : 2));
    }
    cairo_close_path(cr);
    fill(cr, it.c2);
  }
  if (partMissing(it)) {  // a slice cut from its right side: the dark sponge and the cream inside
    for (int i = 0; i < layers; ++i) {
      // Width and height repeat the sums of the loop above and must match them. The cut starts
      // slightly left of the middle and runs 0.4 past the right edge, so no icing or side is left
      // showing there: for w = 13 it spans -1.95 to 13.4.
      const double w = 13 - i * (layers == 3 ? 2.5 : 3), y = 16 - (i + 1) * h;
      roundRect(cr, -w * 0.15, y, w * 1.15 + 0.4, h, 0.3);
      fillLinear(cr, {0.6, 0.38, 0.24}, {0.45, 0.27, 0.16}, 0, y, 0, y + h);
      roundRect(cr, -w * 0.15, y + h * 0.42, w * 1.15 + 0.4, h * 0.2, 0);
      fill(cr, it.c2);
      line(cr, -w * 0.15, y, -w * 0.15, y + h, 0.8, darken(it.c1, 0.35));
    }
  }
  const double top = 16 - layers * h;
  // The flag works in reverse here: the cherry is there by default and the flag removes it. Its
  // shading from -10 to -6 is fixed, which works because top is -6 for any number of tiers.
  if (!wearsAccessory(it)) {  // the cherry on top (taken off)
    circle(cr, 0, top - 2, 2.8);
    fillLit(cr, it.c3, -2, -10, 2, -6, 0.2);
  }
  if (oneMore(it)) {  // candles, lit
    // The half-width of the top tier, from the same formula as the loops. With two tiers it is 10,
    // placing candles at -7.5, -4, 4 and 7.5; with three it is 8 and they move inwards. No candle
    // stands in the centre, where the cherry goes.
    const double w = 13 - (layers - 1) * (layers == 3 ? 2.5 : 3);
    for (double f : {-0.75, -0.4, 0.4, 0.75}) {
      const double x = f * w;
      roundRect(cr, x - 1.7, top - 9, 3.4, 9, 0.6);
      fillLinear(cr, {1, 0.98, 0.95}, {0.85, 0.82, 0.8}, x - 1.7, 0, x + 1.7, 0);
      line(cr, x - 1.7, top - 6, x + 1.7, top - 7.5, 1, it.c3);
      line(cr, x - 1.7, top - 2.5, x + 1.7, top - 4, 1, it.c3);
      ellipse(cr, x, top - 11.8, 1.8, 2.8);
      fillLinear(cr, {1, 0.97, 0.7}, {1, 0.55, 0.15}, 0, top - 14.6, 0, top - 9);
    }
  }
}

}  // namespace ts::levelgen::art
