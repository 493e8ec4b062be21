// Boats, buoys and the things of the seabed and the quay.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

// Paints each object with cairo as layers from back to front, in a small frame around the origin
// where y grows downward, so the order of the calls decides what hides what. Shape helpers gather
// outlines on the current path, which a fill, stroke or clip then uses up. A final true on a fill
// keeps the outline for the step after it. The item supplies colours, a variant and a seed, and
// detail tests such as partMissing or otherMarking switch single parts. An inequality between a
// variant test and a detail test makes the detail reverse whatever the variant has.
TS_ART(sailboat) {
  ellipse(cr, 0, 15, 18, 2.4);
  fill(cr, {1, 1, 1}, 0.35);
  line(cr, 1, -19, 1, 9, 1.2, {0.35, 0.25, 0.18});
  if (otherState(it)) {  // the mainsail furled along its boom
    roundRect(cr, 1.5, 4.5, 15, 3, 1.5);
    fillLinear(cr, lighten(it.c2, 0.2), darken(it.c2, 0.2), 0, 4.5, 0, 7.5);
    // Leaves an empty path for the stripe's clip below. Clipping to an empty path shuts out all
    // drawing, so a furled sail shows no stripe even when the marking is set.
    cairo_new_path(cr);
  } else {
    polygon(cr, {2.5, -18, 16, 7, 2.5, 7});
    // The last argument keeps the sail's outline on the path only when a stripe follows, since the
    // stripe is clipped to it.
    fillLinear(cr, lighten(it.c2, 0.3), darken(it.c2, 0.1), 2, 0, 16, 0, otherMarking(it));
  }
  if (otherMarking(it)) {  // a coloured stripe across the sail
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, -10, 18, 12);
    // Picks a stripe that stands out from the sail: a light sail takes a darkened c3, a dark one a
    // much lightened c2.
    fill(cr, luminance(it.c2) > 0.5 ? darken(it.c3, 0.1) : lighten(it.c2, 0.7));
    cairo_restore(cr);
  }
  // Variant 1 has the jib unless the detail is set, and the other variants have it only when the
  // detail is set. Without a jib, a small flag in c3 flies from the masthead instead.
  if ((it.variant == 1) != partMissing(it)) {  // a jib before the mast (a detail takes it down, or sets one)
    polygon(cr, {-0.5, -16.5, -0.5, 7, -16, 7});
    fillLinear(cr, darken(it.c3, 0.1), lighten(it.c3, 0.2), -13, 0, 0, 0);
  } else {
    polygon(cr, {2.5, -18, 8, -16, 2.5, -14});
    fill(cr, it.c3);
  }
  cairo_new_path(cr);
  // The hull comes after mast and sails, so its top edge at y 8 covers the foot of the mast, which
  // runs down to y 9.
  cairo_move_to(cr, -17, 8);
  cairo_line_to(cr, 18, 8);
  cairo_curve_to(cr, 15, 13, 12, 15, 8, 15);
  cairo_line_to(cr, -11, 15);
  cairo_curve_to(cr, -14, 15, -16, 12, -17, 8);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.25), 0, 8, 0, 15);
  line(cr, -16, 9.5, 17, 9.5, 0.9, lighten(it.c1, 0.6), 0.8);
  if (wearsAccessory(it)) pennant(cr, -13.5, 8, 9, it.c3);  // a flag at the stern
}

TS_ART(buoy) {
  ellipse(cr, 0, 15, 12, 2.4);
  fill(cr, {1, 1, 1}, 0.3);
  line(cr, 0, -12.5, 0, -10, 1.2, {0.3, 0.3, 0.32});
  const bool lit = it.flags & kLit;  // its lantern shines, or its glass is grey by day
  // The glow goes down before the lantern's glass, which then covers its middle and stays crisp.
  if (lit) glow(cr, 0, -16, 12, it.c3, 0.95);
  roundRect(cr, -3.5, -19, 7, 6.5, 1);
  if (lit)
    fill(cr, lighten(it.c3, 0.3));
  else
    fillLinear(cr, {0.72, 0.78, 0.82}, {0.44, 0.5, 0.56}, 0, -19, 0, -12.5);
  line(cr, -4, -19.2, 4, -19.2, 1.2, {0.3, 0.3, 0.32});
  cairo_new_path(cr);
  cairo_move_to(cr, -4.5, -10);
  cairo_line_to(cr, 4.5, -10);
  cairo_line_to(cr, 10.5, 12);
  cairo_curve_to(cr, 5, 15.5, -5, 15.5, -10.5, 12);
  cairo_close_path(cr);
  // Keeps the body's outline for the clip, so that the bands and stripes below may run past its
  // sloping sides and still end at them.
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -10, 0, 10, 0, true);
  cairo_save(cr);
  cairo_clip(cr);
  if (otherMarking(it)) {           // striped from top to foot, as the buoys of safe water are
    // Each f is a share of the half width, taken at 4.5 on top and 11 at the foot. For f = 0.24
    // the stripe runs from 1.08 to 3.24 at y -10 and from 2.64 to 7.92 at y 15; f = -0.72 gives
    // its mirror image.
    for (double f : {-0.72, 0.24})  // each stripe narrowing with the body to its top
      polygon(cr, {f * 4.5, -10, (f + 0.48) * 4.5, -10, (f + 0.48) * 11, 15, f * 11, 15});
  } else if (it.variant == 0) {
    cairo_rectangle(cr, -11, -3, 22, 5);
  } else {
    cairo_rectangle(cr, -11, -10, 22, 4.5);
    cairo_rectangle(cr, -11, 2, 22, 4.5);
  }
  // One fill serves all three patterns, because the branches above only add shapes to the path.
  // Its gradient spans the same -10 to 10 as the body's, so the paint is shaded to the same
  // roundness.
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.2), -10, 0, 10, 0);
  cairo_restore(cr);
}

TS_ART(lifebuoy) {
  groundShadow(cr, 2, 14, 15, 3, light);
  // With the even-odd rule the inner circle becomes a hole in the outer one. The clip below obeys
  // the same rule, which keeps the bands out of the middle too.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  circle(cr, 0, 0, 14);
  circle(cr, 0, 0, 7.5);
  fillLit(cr, it.c1, -10, -10, 10, 10, 0.15, true);
  cairo_save(cr);
  cairo_clip(cr);
  const int segs = otherMarking(it) ? 8 : it.variant == 0 ? 4 : 6;  // its bands: four, six or eight
  for (int i = 0; i < segs; ++i) {
    const double a = 2 * M_PI * i / segs;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // Each wedge covers half of its step, leaving c1 showing in the other half: with four bands,
    // 45 degrees painted and 45 left. The radius of 15 overshoots the ring's 14, and the clip
    // trims it.
    cairo_arc(cr, 0, 0, 15, a, a + M_PI / segs);
    cairo_close_path(cr);
    fill(cr, it.c2);
  }
  cairo_restore(cr);
  // The even-odd rule was set before the save, so the restore does not undo it and it has to be
  // put back by hand.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 10.8, 0, 2 * M_PI);
  stroke(cr, {0.95, 0.9, 0.8}, 0.6, 0.7);
  sheen(cr, -6, -8, 4, 2.5, 0.45);
  if (!partMissing(it)) {  // the grab line looped round it
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2 + M_PI / 4;
      // Starts every loop afresh; otherwise cairo_arc would draw a straight line to it from the
      // end of the loop before.
      cairo_new_sub_path(cr);
      // The loops are centred near the rim on the diagonals and open inward, each spanning 1.5
      // radians to either side of the outward direction.
      cairo_arc(cr, std::cos(a) * 13.5, std::sin(a) * 13.5, 3.8, a - 1.5, a + 1.5);
    }
    stroke(cr, {0.93, 0.88, 0.72}, 3.2);
  }
}

TS_ART(shell) {
  groundShadow(cr, 1, 12, 13, 2.4, light);
  if (it.variant == 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, -14, -2);
    cairo_curve_to(cr, -12, -15, 12, -15, 14, -2);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.3), darken(it.c1, 0.1), 0, -12, 0, 12);
    // Seven ridges spread from one point near the hinge. The middle one reaches y -9 and the
    // outermost ones stop at -5.4, following the curve of the shell's edge.
    for (int i = -3; i <= 3; ++i)  // its ridges, fine or boldly banded
      line(cr, 0, 11, i * 4, -9 + std::abs(i) * 1.2, otherMarking(it) ? 2.8 : 0.9,
           otherMarking(it) ? markingInk(it.c1) : darken(it.c1, 0.25), 0.8);
    // The hinge is painted after the ridges to cover the point where they all meet.
    polygon(cr, {-4, 10, 4, 10, 3, 14, -3, 14});
    fill(cr, darken(it.c1, 0.1));
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, -13, 6);
    cairo_curve_to(cr, -10, -12, 10, -14, 14, -2);
    cairo_curve_to(cr, 15, 4, 10, 10, 2, 10);
    cairo_curve_to(cr, -4, 10, -9, 9, -13, 6);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.3), darken(it.c1, 0.15), -10, -10, 10, 10);
    cairo_new_path(cr);
    for (int i = 0; i <= 30; ++i) {
      // A spiral of 31 points winds inward through one and three quarter turns while its radius
      // shrinks evenly from 8 to 0. It starts at (12, -1) and ends in its centre at (4, -1),
      // flattened to four fifths of its height. On the empty path the first line_to acts as a
      // move_to.
      const double t = i / 30.0, a = t * 3.5 * M_PI, r = 8 * (1 - t);
      cairo_line_to(cr, 4 + std::cos(a) * r, -1 + std::sin(a) * r * 0.8);
    }
    stroke(cr, darken(it.c1, otherMarking(it) ? 0.5 : 0.3), otherMarking(it) ? 2.4 : 1);
  }
}

TS_ART(starfish) {
  groundShadow(cr, 1, 12, 14, 2.6, light);
  const int arms = it.variant == 1 ? 6 : 5;
  cairo_new_path(cr);
  for (int i = 0; i < arms * 2; ++i) {
    // Tips and notches alternate, so there are two points to an arm: five arms give steps of 36
    // degrees. Starting at minus a quarter turn points the first arm straight up.
    const double a = -M_PI / 2 + i * M_PI / arms;
    const double r = i % 2 ? 5.5 : 15;
    const double x = std::cos(a) * r, y = std::sin(a) * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -10, -10, 10, 10, true);
  // A thick stroke with round joins, in the body's own colour, blunts the sharp corners and
  // fattens the arms by 1.75 all round.
  stroke(cr, it.c1, 3.5);
  for (int i = 0; i < arms; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / arms;
    // Three dots lie along each arm, at 3.6, 7.2 and 10.8 from the centre. The angle steps a whole
    // arm at a time here, so the notches get none.
    for (int k = 1; k <= 3; ++k) circle(cr, std::cos(a) * k * 3.6, std::sin(a) * k * 3.6, otherMarking(it) ? 2.1 : 0.9);
  }
  fill(cr, otherMarking(it) ? markingInk(lighten(it.c1, 0.55)) : lighten(it.c1, 0.55));  // pale dots, or dark
}

namespace {
// The coral's body in colour c: a branching one, a fan or a mound.
void coralBody(cairo_t* cr, int variant, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (variant == 0) {
    const double br[][4] = {{0, 18, 0, 2},   {0, 6, -8, -6},  {-8, -6, -10, -14}, {-8, -6, -3, -12},
                            {0, 2, 6, -8},   {6, -8, 4, -16}, {6, -8, 12, -12},   {0, 10, 11, 2},
                            {11, 2, 14, -4}, {0, 12, -12, 6}, {-12, 6, -15, -1}};
    // All the dark branches are laid down before any highlight; in a single pass, a later branch
    // would cover the highlight of an earlier one where they join.
    for (auto& b : br) line(cr, b[0], b[1], b[2], b[3], 3.4, darken(c, 0.1));
    for (auto& b : br) line(cr, b[0] - 0.5, b[1], b[2] - 0.5, b[3], 1.2, lighten(c, 0.3), 0.8);
  } else if (variant == 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 18);
    cairo_curve_to(cr, -16, 4, -16, -14, 0, -16);
    cairo_curve_to(cr, 16, -14, 16, 4, 2, 18);
    cairo_close_path(cr);
    fillLinear(cr, lighten(c, 0.2), darken(c, 0.2), 0, -16, 0, 18);
    for (int i = -4; i <= 4; ++i) line(cr, 0, 17, i * 3.2, -13 + std::abs(i) * 0.8, 0.7, darken(c, 0.3), 0.7);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 18);
    cairo_curve_to(cr, -16, -2, -8, -12, 0, -12);
    cairo_curve_to(cr, 8, -12, 16, -2, 14, 18);
    cairo_close_path(cr);
    fillLit(cr, c, -8, -12, 8, 18, 0.2);
    for (int i = 0; i < 4; ++i) {
      // Growth rings share a centre at the middle of the mound's foot. With y downward, angles
      // between pi and two pi make the upper half of a circle.
      cairo_new_path(cr);
      cairo_arc(cr, 0, 18, 6 + i * 6.5, M_PI * 1.08, M_PI * 1.92);
      stroke(cr, darken(c, 0.25), 0.9);
    }
  }
}
}  // namespace

TS_ART(coral) {
  groundShadow(cr, 0, 18, 13, 2.4, light);
  coralBody(cr, it.variant, it.c1);
  if (otherMarking(it)) {  // its growing tips violet, or pale on a violet coral
    // A body with more blue than red counts as violet and gets pale tips, since violet ones would
    // not show on it.
    const Rgb tips = it.c1.b > it.c1.r ? Rgb{0.98, 0.9, 0.95} : Rgb{0.5, 0.24, 0.66};
    const double cut = it.variant == 1 ? -5 : -1;  // the shade fades into its own over a little way
    cairo_push_group(cr);
    // The whole body is painted again in the tip colour, off to the side in a group. Its shape is
    // the same as the one beneath, so the two line up exactly when the mask lets the upper part
    // through.
    coralBody(cr, it.variant, tips);
    cairo_pattern_t* body = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, cut - 2, 0, cut + 2);
    // Only the alpha of the fade matters to the mask. For a cut at -1 the tip colour is full above
    // y -3, gone below y 1 and blended in between.
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, body);
    cairo_mask(cr, fade);
    // Both patterns belong to this function, the popped group as well as the gradient, and must be
    // released here or they leak on every coral drawn with this marking.
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(body);
  }
  if (wearsAccessory(it)) {  // a little blue fish with a yellow tail at home in it
    drawGuest(cr, it, {Kind::Fish, art::fish, 1, {0.16, 0.36, 0.86}, {0.98, 0.82, 0.18}, {0.08, 0.1, 0.28}}, 4, 6, 0.68,
              light);
  }
}

TS_ART(rock) {
  // One generator seeded from the item shapes all the stones. The main stones are made before the
  // extra ones, so switching the extra stones on leaves the main ones as they were.
  Rng r(it.seed);
  groundShadow(cr, 2, 15, 17, 3, light);
  auto one = [&](double x, double y, double rx, double ry) {
    cairo_new_path(cr);
    blob(cr, x, y, rx, ry, 7, 0.12, r);
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.28), x - rx, y - ry, x + rx * 0.6, y + ry, otherMarking(it));
    if (otherMarking(it)) {  // moss grown over its top
      cairo_save(cr);
      cairo_clip(cr);
      // The moss is wider than the stone and reaches above it, and the clip cuts it to the
      // outline. Its lower edge lies just above the stone's middle: for the single stone, centred
      // at y 3, at about 2.45.
      ellipse(cr, x - rx * 0.1, y - ry * 0.75, rx * 1.05, ry * 0.7);
      fillLinear(cr, {0.5, 0.68, 0.28}, {0.3, 0.48, 0.18}, 0, y - ry, 0, y);
      cairo_restore(cr);
    }
    sheen(cr, x - rx * 0.35, y - ry * 0.45, rx * 0.4, ry * 0.25, 0.3);
  };
  if (it.variant == 1) {
    one(-5, 3, 11, 10);
    one(9, 9, 7, 6);
  } else {
    one(0, 3, 16, 11);
  }
  if (oneMore(it)) {  // stones fallen at its foot
    // The larger fallen stone goes to the left of the pair, whose small stone already stands on
    // the right, but to the right of the single stone.
    one(it.variant == 1 ? -11 : 10, 12, 9.5, 6.8);
    one(it.variant == 1 ? 15.5 : -14, 14, 5, 3.8);
  }
  if (wearsAccessory(it)) {  // a crab sunning itself on top
    // The crab sits over the middle of the largest stone: x -5 in the pair, where the top is near
    // y -7, or 0 on the single one, where it is near -8.
    drawGuest(cr, it, {Kind::Crab, art::crab, 0, {0.88, 0.3, 0.2}, {0.7, 0.18, 0.12}, {0.98, 0.9, 0.8}},
              it.variant == 1 ? -5 : 0, it.variant == 1 ? -9 : -10, 0.6, light);
  }
}

TS_ART(chest) {
  groundShadow(cr, 2, 16, 17, 3, light);
  roundRect(cr, -15, -2, 30, 18, 1.5);
  fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.25), -15, 0, 15, 0);
  if ((it.variant == 1) != otherState(it)) {  // the lid open on its gold, or shut
    ellipse(cr, 0, -2, 13, 3);
    fill(cr, darken(it.c1, 0.5));
    // Seven overlapping coins in two staggered rows go on one path, so that a single lit fill
    // shades them as one heap.
    for (int i = 0; i < 7; ++i) circle(cr, -10 + i * 3.4, -3 + (i % 2) * 1.5, 2.2);
    fillLit(cr, it.c3, -10, -6, 10, 0, 0.25);
    polygon(cr, {-15, -3, 15, -3, 12, -16, -12, -16});
    fillLinear(cr, darken(it.c1, 0.15), darken(it.c1, 0.4), 0, -16, 0, -3);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, -15, -2);
    cairo_curve_to(cr, -15, -14, 15, -14, 15, -2);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.15), 0, -12, 0, -2);
    roundRect(cr, -2.5, -4, 5, 6, 0.8);
    fill(cr, it.c3);
  }
  // Straps and rim come after either lid, so they cover the seam at y -2 whether the chest is open
  // or shut.
  for (double x : {-10.0, 10.0}) {
    roundRect(cr, x - 1.5, -2, 3, 18, 0.5);
    fill(cr, it.c2);
  }
  line(cr, -15, -2, 15, -2, 1.5, it.c2);
  if (otherMarking(it)) {  // a band of iron round its middle, studded
    roundRect(cr, -15, 4, 30, 7.5, 0.5);
    fill(cr, it.c2);
    for (int i = 0; i < 6; ++i) circle(cr, -12.5 + i * 5, 7.5, 1);
    fill(cr, lighten(it.c2, 0.5));
  }
}

TS_ART(anchor) {
  groundShadow(cr, 1, 17, 13, 2.4, light);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (!partMissing(it)) {  // the ring for its chain
    cairo_new_path(cr);
    cairo_arc(cr, 0, -14, 3.5, 0, 2 * M_PI);
    stroke(cr, it.c1, 2.4);
  }
  line(cr, 0, -10.5, 0, 14, 3.2, it.c1);
  line(cr, -7, -6, 7, -6, 2.6, it.c1);
  cairo_new_path(cr);
  // From 45 to 135 degrees with y downward is the bottom of the circle, so the arms curve under
  // the shank and meet it near y 15.
  cairo_arc(cr, 0, 2, 13, 0.25 * M_PI, 0.75 * M_PI);
  stroke(cr, it.c1, 3);
  polygon(cr, {-12.5, 8, -9, 13, -13.5, 13});
  polygon(cr, {12.5, 8, 9, 13, 13.5, 13});
  fill(cr, it.c1);
  line(cr, -0.8, -9, -0.8, 12, 0.8, lighten(it.c1, 0.4), 0.7);
}

TS_ART(barrel) {
  groundShadow(cr, 2, 17.5, 13, 2.8, light);
  cairo_new_path(cr);
  cairo_move_to(cr, -9, -15);
  cairo_curve_to(cr, -13, -6, -13, 6, -9, 17);
  cairo_line_to(cr, 9, 17);
  cairo_curve_to(cr, 13, 6, 13, -6, 9, -15);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.3), -12, 0, 12, 0);
  for (int i = -2; i <= 2; ++i) line(cr, i * 4, -14, i * 4.6, 16, 0.5, darken(it.c1, 0.35), 0.6);
  for (double y : {-9.0, -2.0, 4.0, 11.0}) {  // two hoops, or four
    // The middle hoops are drawn only with the detail. Comparing doubles exactly works because y
    // is copied from these same literals; change one in the list and it must be changed here too.
    if ((y == -2.0 || y == 4.0) && !oneMore(it)) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, -11, y);
    cairo_curve_to(cr, -4, y + 2, 4, y + 2, 11, y);
    stroke(cr, it.c2, 4);
  }
  // The lid goes on after the staves and hides the straight top edge of the body.
  ellipse(cr, 0, -15, 9, 2.4);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.1), 0, -17, 0, -13);
  if (otherMarking(it)) {  // a painted mark on its staves
    line(cr, -7, -7, 7, 9, 5.2, markingInk(it.c1));
    line(cr, 7, -7, -7, 9, 5.2, markingInk(it.c1));
  }
}

TS_ART(crate) {
  groundShadow(cr, 2, 17.5, 17, 3, light);
  roundRect(cr, -15, -10, 30, 27.5, 1);
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.25), -15, -10, 15, 17);
  for (int i = 0; i < 3; ++i) line(cr, -15, -1 + i * 9, 15, -1 + i * 9, 0.7, darken(it.c1, 0.35), 0.7);
  cairo_new_path(cr);
  cairo_rectangle(cr, -13.5, -8.5, 27, 24.5);
  stroke(cr, darken(it.c1, 0.2), 1.6);
  if (partMissing(it)) {  // its top board gone: the dark inside shows
    // The opening ends at y -1, on the first of the joints between the boards, so exactly one
    // board seems to be gone.
    cairo_rectangle(cr, -13.5, -8.5, 27, 7.5);
    fill(cr, {0.16, 0.11, 0.08});
  }
  // The brace starts at the top board, so it is left out when that board is missing rather than
  // crossing the hole.
  if (!partMissing(it)) line(cr, -13, -8, 13, 15.5, 2.6, darken(it.c1, 0.4));  // the brace
  if (otherMarking(it)) {                                                      // a stencilled arrow: this way up
    polygon(cr, {-13.5, 2, -3.5, -9, 6.5, 2, 0.5, 2, 0.5, 15, -7.5, 15, -7.5, 2});
    fill(cr, markingInk(it.c1), 0.95);
  }
  if (it.variant == 1) {
    // Five round goods heaped above the rim, every second one 2 higher. Painted last, they overlap
    // the crate's top edge.
    for (int i = 0; i < 5; ++i) circle(cr, -10 + i * 5, -12 + (i % 2) * -2, 3.6);
    fillLit(cr, it.c3, -12, -17, 12, -8, 0.2);
  }
}

}  // namespace ts::levelgen::art
