// Insects and sea creatures.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Near-black shared by the eyes, the butterfly's body, the bee's sting, the ladybug's head and
// seam and the tips of the snail's stalks, so a change here shifts several creatures at once.
const Rgb kInk = {0.13, 0.11, 0.14};

// The white glint sits up and to the left by 0.35 r on both axes, about 0.49 r from the centre;
// with its own radius of 0.38 r it reaches 0.87 r, so it stays inside the pupil at whatever size
// is asked for.
void eye(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r);
  fill(cr, kInk);
  circle(cr, x - r * 0.35, y - r * 0.35, r * 0.38);
  fill(cr, {1, 1, 1}, 0.9);
}
}  // namespace

// Painted from back to front: wings, then the body over their roots, then the antennae.
// Coordinates centre on the origin and y grows downward, so the antennae tips at y = -14 are at
// the top.
TS_ART(butterfly) {
  // Shapes are given for the right-hand wings; sx = -1 mirrors them to the left. The save and
  // restore keep that flip from reaching the body drawn later.
  auto wing = [&](double sx) {
    cairo_save(cr);
    cairo_scale(cr, sx, 1);
    cairo_new_path(cr);
    if (it.variant == 0) {
      ellipse(cr, 8, -6, 9, 8);
      ellipse(cr, 6.5, 7, 6, 6);
    } else {
      cairo_move_to(cr, 1, -1);
      cairo_curve_to(cr, 6, -16, 18, -18, 17, -9);
      cairo_curve_to(cr, 16, -3, 8, -1, 1, -1);
      // A second move_to begins the lower wing as a separate shape in the same path, so one
      // gradient runs down both wings from y = -14 to 14.
      cairo_move_to(cr, 1, 1);
      cairo_curve_to(cr, 12, 2, 14, 12, 6, 15);
      cairo_curve_to(cr, 2, 14, 1, 6, 1, 1);
    }
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.15), 0, -14, 0, 14);
    circle(cr, 9.5, -7, 2.6);
    circle(cr, 6.5, 8, 1.8);
    if (otherMarking(it)) {  // eyespots: a ring round each spot
      fill(cr, it.c2);
      // The rings are wider than the spots they circle: the upper one, radius 4.6 and 2.6 thick,
      // covers 3.3 to 5.9, which leaves a 0.7 gap of wing colour round the spot of radius 2.6.
      circle(cr, 9.5, -7, 4.6);
      circle(cr, 6.5, 8, 3.6);
      stroke(cr, darken(it.c1, 0.55), 2.6);
    } else {
      fill(cr, it.c2);
    }
    circle(cr, 13, -10, 1.3);
    fill(cr, {1, 1, 1}, 0.85);
    cairo_restore(cr);
  };
  if (otherState(it)) {  // at rest: wings closed up over its back, seen edge on
    cairo_save(cr);
    // Squeezing x to 0.3 brings a wing that reaches x = 17 in to about 5, and a single call
    // suffices because the closed wings lie one behind the other. The scale inside wing multiplies
    // with this one.
    cairo_scale(cr, 0.3, 1);
    wing(1);
    cairo_restore(cr);
  } else {
    wing(1);
    wing(-1);
  }
  ellipse(cr, 0, 1, 1.8, 9);
  fill(cr, kInk);
  if (!partMissing(it)) {  // the antennae
    line(cr, -0.5, -7, -4, -14, 0.9, kInk);
    line(cr, 0.5, -7, 4, -14, 0.9, kInk);
    circle(cr, -4, -14, 1.4);
    circle(cr, 4, -14, 1.4);
    fill(cr, kInk);
  }
}

TS_ART(bee) {
  // Its wings up in flight, or (its other state) folded flat along its back at rest.
  const bool resting = otherState(it);
  // Raised wings go in before the body so that it hides their lower edges; the folded ones at the
  // end of this function go on top instead. A bee with its part missing gets neither pair.
  if (!partMissing(it) && !resting) {  // the wings
    ellipse(cr, -2, -9.5, 7.5, 6);
    ellipse(cr, 4, -10.5, 7, 5.5);
    fill(cr, {0.92, 0.96, 1}, 0.8);
  }
  cairo_new_path(cr);
  ellipse(cr, -1, 2, 11, 8);
  fillLit(cr, it.c1, -6, -5, 6, 9, 0.15);
  // The stripes run from y = -7 to 11, past the body's -6 to 10, and rely on this clip to follow
  // its curve. It must be undone before the head, which reaches x = 15 while the body stops at 10.
  cairo_save(cr);
  ellipse(cr, -1, 2, 11, 8);
  cairo_clip(cr);
  for (double x : {-6.0, 0.0, 6.0})  // two stripes, or three
    if (x < 6 || oneMore(it)) roundRect(cr, x - 1.6, -7, 3.4, 18, 0.5);
  fill(cr, it.c2);
  cairo_restore(cr);
  polygon(cr, {-12, 2, -15.5, 3, -12, 4});
  fill(cr, kInk);
  circle(cr, 10, 0, 5);
  fill(cr, it.c2);
  eye(cr, 12, -1, 1.2);
  line(cr, 11, -4, 13, -9, 0.7, kInk);
  sheen(cr, -3, -2, 4, 2, 0.4);
  if (!partMissing(it) && resting) {
    for (int w = 0; w < 2; ++w) {
      cairo_save(cr);
      // The second wing shifts 1 left and 2.2 down and turns to 0.26 instead of 0.12, so both show
      // as a fanned pair. The path outlives the restore, and the last argument of the fill keeps
      // it for the outline.
      cairo_translate(cr, -3 - w, -5 + w * 2.2);
      cairo_rotate(cr, 0.12 + w * 0.14);
      ellipse(cr, -3, 0, 8.5, 2.9);
      cairo_restore(cr);
      fill(cr, {0.92, 0.96, 1}, 0.85, true);
      stroke(cr, {0.62, 0.7, 0.8}, 0.5);
    }
  }
}

TS_ART(ladybug) {
  if (wearsAccessory(it)) {  // resting on a green leaf, its tip out past the beetle
    cairo_save(cr);
    // Placed and tilted in its own frame, with the right-hand tip raised. The leaf comes before
    // the ground shadow so that the beetle's shadow falls on it.
    cairo_translate(cr, 0, 6);
    cairo_rotate(cr, -0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, -19.5, 0);
    cairo_curve_to(cr, -10, -16, 10, -16, 19.5, 0);
    cairo_curve_to(cr, 10, 16, -10, 16, -19.5, 0);
    cairo_close_path(cr);
    // The trailing true keeps the leaf's path, which the clip on the next line then takes as its
    // shape.
    fillLinear(cr, {0.5, 0.75, 0.3}, {0.28, 0.52, 0.2}, 0, -12, 0, 12, true);
    cairo_clip(cr);
    line(cr, -19, 0, 18.5, 0, 0.8, {0.24, 0.45, 0.18});
    // Veins lean away from the middle, so v = 0 has no side to lean to and is skipped. The outer
    // pairs end at x = 16 or -16, 7 off the midrib, where the leaf is narrower than that, and the
    // clip trims them at its edge.
    for (int v = -2; v <= 2; ++v) {  // its veins
      if (v == 0) continue;
      line(cr, v * 6, 0, v * 6 + (v > 0 ? 4 : -4), -7, 0.6, {0.24, 0.45, 0.18});
      line(cr, v * 6, 0, v * 6 + (v > 0 ? 4 : -4), 7, 0.6, {0.24, 0.45, 0.18});
    }
    cairo_restore(cr);
  }
  groundShadow(cr, 0, 13, 12, 2.5, light);
  circle(cr, 0, -10, 6);
  fill(cr, kInk);
  eye(cr, -2.5, -12, 1.2);
  eye(cr, 2.5, -12, 1.2);
  // Counted for one wing case, so variant 0 shows four spots on the whole beetle. Other variants
  // above 1 have none, or a single one a side with the extra.
  const int spots = (it.variant == 0 ? 2 : it.variant == 1 ? 3 : 0) + (oneMore(it) ? 1 : 0);
  // One wing case (s = -1 left, 1 right) with its spots.
  auto wingCase = [&](int side) {
    cairo_save(cr);
    // The clip keeps one half of an ellipse that spans the whole back. Both cases shade that same
    // ellipse, so their colours meet evenly at the middle when closed.
    cairo_rectangle(cr, side < 0 ? -14 : 0, -11, 14, 26);
    cairo_clip(cr);
    ellipse(cr, 0, 2, 13, 12);
    fillLit(cr, it.c1, -8, -8, 8, 12, 0.18);
    for (int i = 0; i < spots; ++i) {
      // Three spots are 12 / 2 = 6 apart, at y = -3.5, 2.5 and 8.5; four are 4 apart over the same
      // stretch. One or two take a fixed step of 8, which also keeps a single spot from dividing
      // by zero. Odd-numbered spots sit 1 further out.
      const double y = -3.5 + i * (spots <= 2 ? 8 : 12.0 / (spots - 1));
      circle(cr, side * (5.5 + (i % 2)), y, 2.3);
    }
    fill(cr, it.c2);
    cairo_restore(cr);
  };
  if (otherState(it)) {  // taking off: its wing cases lifted apart, the flying wings spread under them
    // Both flying wings join one path and are filled once, so their see-through colour is not laid
    // on twice where they overlap.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, side * 2, -4);
      cairo_rotate(cr, side * 0.45);
      ellipse(cr, 0, 11, 5.2, 13);
      cairo_restore(cr);
    }
    fill(cr, {0.86, 0.8, 0.68}, 0.85, true);
    stroke(cr, {0.45, 0.38, 0.3}, 0.5);
    ellipse(cr, 0, 3, 8, 10);
    fill(cr, kInk);
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      // These three calls turn the case about a hinge at (side, -8), near the head: move there,
      // rotate, move back. The lower end swings outward, and the clip set inside wingCase turns
      // with it.
      cairo_translate(cr, side * 1, -8);
      cairo_rotate(cr, side * -0.5);
      cairo_translate(cr, side * -1, 8);
      wingCase(side);
      cairo_restore(cr);
    }
  } else {
    wingCase(-1);
    wingCase(1);
    line(cr, 0, -9.5, 0, 13.5, 1.2, kInk);
  }
  sheen(cr, -5, -3, 4, 2.5, 0.45);
}

TS_ART(snail) {
  groundShadow(cr, 0, 16, 16, 2.4, light);
  // Withdrawn, the shell sits 3.5 lower, its bottom at y = 15, and no body is drawn. Returning
  // here also means a missing part makes no difference in this state.
  if (otherState(it)) {  // drawn into its shell, the mouth of it resting on the ground
    circle(cr, -2, 3.5, 11.5);
    fillLit(cr, it.c1, -9, -6, 6, 12, 0.18);
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      // The spiral starts at the shell's right, 10 from its centre, and winds in to radius 0 over
      // 4.4 pi, or 2.2 turns. Forty short straight pieces stand in for the curve.
      const double t = i / 40.0, a = t * 4.4 * M_PI, r = 10 * (1 - t);
      cairo_line_to(cr, -2 + std::cos(a) * r, 3.5 + std::sin(a) * r);
    }
    stroke(cr, otherMarking(it) ? markingInk(it.c1) : darken(it.c1, 0.3), otherMarking(it) ? 3.4 : 1.2);
    ellipse(cr, 4, 14, 4.5, 1.4);
    fill(cr, darken(it.c2, 0.5));
    sheen(cr, -6, -1.5, 4, 3, 0.4);
    return;
  }
  // Foot, neck and head are one outline, drawn before the shell so that it covers the back of the
  // foot.
  cairo_new_path(cr);
  cairo_move_to(cr, -16, 15);
  cairo_curve_to(cr, -10, 11, 6, 11, 10, 8);
  cairo_curve_to(cr, 12, 2, 11, -6, 14, -7);
  cairo_curve_to(cr, 18, -7, 18, 3, 16, 9);
  cairo_curve_to(cr, 14, 15, 4, 15.5, -16, 15);
  cairo_close_path(cr);
  fillLit(cr, it.c2, -10, 8, 10, 16, 0.12);
  if (!partMissing(it)) {  // the eye stalks
    line(cr, 14, -6, 13, -13, 1.1, darken(it.c2, 0.3));
    line(cr, 16, -5, 18, -12, 1.1, darken(it.c2, 0.3));
    circle(cr, 13, -13, 1.5);
    circle(cr, 18, -12, 1.5);
    fill(cr, kInk);
  }
  circle(cr, -2, 0, 11.5);
  fillLit(cr, it.c1, -9, -9, 6, 9, 0.18);
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    // The same winding as in the withdrawn snail, here about a centre at y = 0; the two loops
    // should change together if the shell is to look the same in both states.
    const double t = i / 40.0, a = t * 4.4 * M_PI, r = 10 * (1 - t);
    cairo_line_to(cr, -2 + std::cos(a) * r, std::sin(a) * r);
  }
  stroke(cr, otherMarking(it) ? markingInk(it.c1) : darken(it.c1, 0.3),
         otherMarking(it) ? 3.4 : 1.2);  // a bold spiral, or a fine one
  sheen(cr, -6, -5, 4, 3, 0.4);
}

namespace {
// A fish's body, nose to the right.
void fishOutline(cairo_t* cr) {
  // Leaves the outline as the current path for the caller to fill. The control points at y = -10
  // and 10 give a body only 7.5 deep either side, since a curve of this form reaches three
  // quarters of the way to them.
  cairo_new_path(cr);
  cairo_move_to(cr, -11, 0);
  cairo_curve_to(cr, -6, -10, 9, -10, 16, 0);
  cairo_curve_to(cr, 9, 10, -6, 10, -11, 0);
  cairo_close_path(cr);
}

// A fish's tail, body and eye at (x, y), `s` its size (1: a full-grown fish of the box).
void fishBody(cairo_t* cr, const Item& it, double x, double y, double s) {
  // Origin and size are both set here, so the shapes below use full-size numbers. No fins or
  // patterns are drawn, so the small fish stays plain whatever the variant.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  polygon(cr, {-9, 0, -18, -8, -18, 8});
  fill(cr, darken(it.c2, 0.05));
  fishOutline(cr);
  fillLit(cr, it.c1, 0, -8, 2, 8, 0.2);
  eye(cr, 10, -1.5, 1.8);
  cairo_restore(cr);
}
}  // namespace

TS_ART(fish) {
  // At 0.66 its back reaches 12.8 - 7.5 * 0.66 = 7.85, just under the big fish's belly at 7.5.
  // Drawn first, it passes behind where the two touch.
  if (oneMore(it)) fishBody(cr, it, -6, 12.8, 0.66);  // a young one swimming at its side
  cairo_new_path(cr);
  cairo_move_to(cr, -9, 0);
  cairo_line_to(cr, -18, -8);
  cairo_curve_to(cr, -16, -3, -16, 3, -18, 8);
  cairo_close_path(cr);
  fill(cr, darken(it.c2, 0.05));
  // Goes in before the body, whose upper edge then hides the fin's base at y = -6.
  if (!partMissing(it)) {  // the top fin
    polygon(cr, {-4, -6, 3, -14, 7, -6});
    fill(cr, it.c2);
  }
  fishOutline(cr);
  fillLit(cr, it.c1, 0, -8, 2, 8, 0.2);
  cairo_save(cr);
  cairo_new_path(cr);
  // This repeats the curve of fishOutline as a clip; if one is changed without the other, the
  // patterns spill over the edge or stop short of it. The stripes and bars are 20 tall and depend
  // on being trimmed.
  cairo_move_to(cr, -11, 0);
  cairo_curve_to(cr, -6, -10, 9, -10, 16, 0);
  cairo_curve_to(cr, 9, 10, -6, 10, -11, 0);
  cairo_clip(cr);
  if (it.variant == 1) {
    for (double x : {-5.0, 2.0}) roundRect(cr, x, -10, 3.5, 20, 1);
    fill(cr, it.c3);
  } else if (it.variant == 2) {
    circle(cr, -4, -2, 1.8);
    circle(cr, 1, 3, 1.6);
    circle(cr, 3, -4, 1.4);
    circle(cr, -6, 4, 1.3);
    fill(cr, it.c3);
  }
  // The bars cover the variant's own stripes or spots where they cross. The last one ends at x =
  // 9.9, over part of the eye's place, so the eye has to come afterwards.
  if (otherMarking(it)) {  // dark bars across its flank
    for (double x : {-6.5, 0.5, 7.5}) roundRect(cr, x - 2.4, -10, 4.8, 20, 1.2);
    fill(cr, markingInk(it.c1));
  }
  cairo_restore(cr);
  polygon(cr, {1, 4, -3, 9, 4, 6});
  fill(cr, darken(it.c2, 0.1));
  eye(cr, 10, -1.5, 1.8);
  sheen(cr, 3, -4, 5, 1.8, 0.4);
}

TS_ART(jellyfish) {
  const int n = it.variant == 0 ? 4 : 6;  // tentacles
  if (oneMore(it)) {                      // its frilled arms let down among the tentacles
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, i * 4.5, 0);
      // The phase i keeps the three arms from waving in step. The outer two also drift apart, from
      // 4.5 off the middle at the top to 7 at the bottom, while the centre one only sways.
      for (int k = 1; k <= 10; ++k) cairo_line_to(cr, i * (4.5 + k * 0.25) + std::sin(k * 1.1 + i) * 1.4, k * 1.9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      stroke(cr, mix(it.c1, it.c2, 0.6), 5.4, 0.95);
    }
  }
  for (int i = 0; i < n; ++i) {
    // Spreads them evenly from x = -8 to 8: four stand 5.33 apart, six stand 3.2 apart. Their tops
    // at y = 0 are hidden by the bell painted afterwards.
    const double x = -8 + 16.0 * i / (n - 1);
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    const double len = it.variant == 0 ? 19 : 13;
    for (int k = 1; k <= 10; ++k) cairo_line_to(cr, x + std::sin(k * 0.9 + i) * 1.8, k * len / 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, lighten(it.c1, 0.3), 2.4, 0.9);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -13, 1);
  cairo_curve_to(cr, -14, -19, 14, -19, 13, 1);
  for (int i = 0; i < 6; ++i) {
    // The rim is drawn from right to left in six scallops, each 26 / 6 wide, and the last ends at
    // x = -13, where the outline began.
    const double x0 = 13 - i * 26.0 / 6, x1 = 13 - (i + 1) * 26.0 / 6;
    cairo_curve_to(cr, x0 - 1, 3.5, x1 + 1, 3.5, x1, 1);
  }
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.35), darken(it.c1, 0.1), 0, -14, 0, 2);
  ellipse(cr, 0, -4, 7, 4);
  fill(cr, it.c2, 0.55);
  if (otherMarking(it)) {  // fine ribs running from its crown down to the rim
    cairo_save(cr);
    // The dome again, but with a straight lower edge at y = 1, so the ribs, which run on to y = 2,
    // are cut off above the scallops.
    cairo_new_path(cr);
    cairo_move_to(cr, -13, 1);
    cairo_curve_to(cr, -14, -19, 14, -19, 13, 1);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
      const double x = -12 + i * 4;
      // A rib begins at a quarter of its final x, so seven ribs spread 4 apart at the rim gather
      // within 3 of the middle at the crown.
      cairo_move_to(cr, x * 0.25, -13.5);
      cairo_curve_to(cr, x * 0.7, -9, x * 0.95, -4, x, 2);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, darken(it.c1, 0.38), 1.9);
    cairo_restore(cr);
  }
  sheen(cr, -5, -9, 4, 2.5, 0.55);
}

TS_ART(crab) {
  groundShadow(cr, 0, 15, 15, 2.5, light);
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < (oneMore(it) ? 2 : 3); ++k) {  // three legs a side, or two
      cairo_new_path(cr);
      cairo_move_to(cr, s * 7, 5 + k * 2);
      cairo_line_to(cr, s * (12 + k * 1.5), 7 + k * 2.5);
      cairo_line_to(cr, s * (14 + k * 1.2), 13 + k);
      stroke(cr, darken(it.c1, 0.2), 1.6);
    }
  // Its claws raised, or held low; with a detail, the raised ones lowered and the low ones raised.
  const double clawY = (it.variant == 0) != otherState(it) ? -12 : -3;
  // With a part missing the loop ends at -1, so it is the left claw that stays.
  for (int s = -1; s <= (partMissing(it) ? -1 : 1); s += 2) {  // a claw lost
    line(cr, s * 7, 0, s * 12, clawY + 4, 2, darken(it.c1, 0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, s * 12, clawY + 4);
    cairo_curve_to(cr, s * 19, clawY + 3, s * 19, clawY - 5, s * 14, clawY - 6);
    cairo_line_to(cr, s * 14, clawY - 1);
    cairo_line_to(cr, s * 10.5, clawY - 4);
    cairo_curve_to(cr, s * 9, clawY, s * 10, clawY + 3, s * 12, clawY + 4);
    cairo_close_path(cr);
    fillLit(cr, it.c1, s * 10, clawY - 6, s * 18, clawY + 4, 0.15);
  }
  line(cr, -3, -3, -4, -8, 1, darken(it.c1, 0.2));
  line(cr, 3, -3, 4, -8, 1, darken(it.c1, 0.2));
  eye(cr, -4, -8.5, 1.5);
  eye(cr, 4, -8.5, 1.5);
  // The body follows the arms and eye stalks in order to cover their inner ends.
  ellipse(cr, 0, 3, 10, 6.5);
  fillLit(cr, it.c1, -6, -3, 6, 9, 0.16);
  sheen(cr, -3, 0, 4, 2, 0.4);
}

TS_ART(turtle) {
  const bool out = !otherState(it);  // head and flippers out, or drawn into the shell
  if (out) {
    // The 3 added to both sides shifts the flippers toward the head, giving centres at x = -5 and
    // 11. The shell painted later hides their inner parts.
    for (double sx : {-1.0, 1.0}) {
      ellipse(cr, sx * 8 + 3, -7.5, 6, 3);
      ellipse(cr, sx * 8 + 3, 8.5, 6, 3);
    }
    fill(cr, it.c2);
  }
  if (out) {  // the tail
    polygon(cr, {-13, 0, -18.5, -2.5, -17.5, 2.5});
    fill(cr, it.c2);
    ellipse(cr, 15.5, -1, 5.5, 4.5);
    fillLit(cr, it.c2, 11, -5, 19, 3, 0.12);
    eye(cr, 17, -2, 1);
  }
  ellipse(cr, 0, 0, 14, 10.5);
  fillLit(cr, it.c1, -8, -10, 8, 10, 0.2);
  // Centres of the seven shell plates, paired by index; the loop's bound of 7 must follow any
  // change in their number.
  const double hx[] = {-6, 0, 6, -3, 3, -8, 8};
  const double hy[] = {-2, -4, -2, 4, 4, 3, 3};
  for (int i = 0; i < 7; ++i) {
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      const double a = k * M_PI / 3;
      cairo_line_to(cr, hx[i] + std::cos(a) * 2.6, hy[i] + std::sin(a) * 2.3);
    }
    cairo_close_path(cr);
    stroke(cr, it.c3, 0.9);
  }
  if (otherMarking(it)) {  // a pale rim round its shell
    // Half the stroke, 1.4, added to 12.6 gives 14, the shell's own half-width, so the rim ends at
    // the shell's edge.
    ellipse(cr, 0, 0, 12.6, 9.2);
    stroke(cr, lighten(it.c1, 0.6), 2.8);
  }
  sheen(cr, -4, -5, 5, 2.5, 0.4);
  if (wearsAccessory(it)) {  // a little pale sand crab riding on its shell
    drawGuest(cr, it, {Kind::Crab, art::crab, 0, {0.97, 0.88, 0.68}, {0.85, 0.7, 0.5}, {0.99, 0.95, 0.85}}, -1, -7.5,
              0.7, light);
  }
}

}  // namespace ts::levelgen::art
