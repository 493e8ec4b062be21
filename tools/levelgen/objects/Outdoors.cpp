// Beach and farmyard things: parasols, balls, buckets, castles, hay, pumpkins, fences.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

// Two separate drawings share this function. The furled one returns early, so variant, marking,
// finial and deckchair affect the open parasol alone.
TS_ART(umbrella) {
  if (otherState(it)) {  // furled: the canopy folded round its pole, tied
    groundShadow(cr, 1, 18, 6, 2, light);
    line(cr, 0, -19, 1.5, 18.5, 1.4, {0.9, 0.9, 0.88});
    polygon(cr, {-0.5, -17, 3.5, -12, 4.5, 4, 0.5, 8, -3.5, 4, -3, -12});
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), -3.5, 0, 4.5, 0);
    polygon(cr, {-0.5, -17, 0.8, -12, 1.5, 6, 0.5, 8, -1, 6, -1.5, -12});
    fill(cr, it.c2);
    line(cr, -3.3, -2, 4.3, -2, 1, darken(it.c1, 0.45));
    return;
  }
  groundShadow(cr, 4, 18, 16, 2.8, light);
  line(cr, 0, -12, 1.5, 18.5, 1.4, {0.9, 0.9, 0.88});
  cairo_new_path(cr);
  cairo_move_to(cr, -19, -3);
  // Control points at y -19 lift the arch only three quarters of the way: its middle is at 0.25 *
  // -3 + 0.75 * -19 = -15. The panels' apex and the foot of the finial use that same -15.
  cairo_curve_to(cr, -16, -19, 16, -19, 19, -3);
  const int segs = 5;
  // The lower edge runs back from right to left in five scallops, each 7.6 wide. The first goes
  // from x 19 to 11.4 and the last ends at -19, where the arch began, so the outline closes
  // without a seam.
  for (int i = 0; i < segs; ++i) {
    const double x0 = 19 - i * 38.0 / segs, x1 = 19 - (i + 1) * 38.0 / segs;
    cairo_curve_to(cr, x0 - 2, -5.5, x1 + 2, -5.5, x1, -3);
  }
  cairo_close_path(cr);
  // The final true keeps the canopy's path after filling, because the clip below is made from it.
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.15), 0, -16, 0, -3, true);
  cairo_save(cr);
  cairo_clip(cr);
  // The != works as an exclusive or, so a changed marking swaps the pattern whatever the variant:
  // variant 0 goes from panels to a band, and the others from a band to panels.
  if ((it.variant == 0) != otherMarking(it)) {  // alternate panels, or a band round its edge
    // Panels 0, 2 and 4 start at x -19, -3.8 and 11.4, on the same 7.6 spacing as the scallops, so
    // their edges meet the scallops' points. They reach down to y -2, past the rim at -3, and the
    // clip trims them.
    for (int i = 0; i < segs; i += 2) {
      const double x0 = -19 + i * 38.0 / segs, x1 = x0 + 38.0 / segs;
      polygon(cr, {0, -15, x0, -2, x1, -2});
    }
    fill(cr, it.c2);
  } else {
    cairo_rectangle(cr, -20, -10, 40, 7.5);
    fill(cr, it.c2);
  }
  // Lifts the clip before the finial is drawn, since that stands above the canopy and would be cut
  // away.
  cairo_restore(cr);
  if (!partMissing(it)) {  // the finial on its top
    line(cr, 0, -15, 0, -19, 1.4, darken(it.c1, 0.3));
    circle(cr, 0, -19, 1.8);
    fill(cr, darken(it.c1, 0.3));
  }
  if (wearsAccessory(it)) {  // a striped deckchair in its shade
    const Rgb frame{0.5, 0.34, 0.2};
    cairo_save(cr);
    // Scaling about (-9, 18.5) enlarges the chair while its feet stay on the ground line at y
    // 18.5. The top of the long leg, (-17, 2), moves to about (-18.8, -1.6).
    cairo_translate(cr, -9, 18.5);
    cairo_scale(cr, 1.22, 1.22);
    cairo_translate(cr, 9, -18.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, -17, 2, -7, 18.5, 1.1, frame);
    line(cr, -3, 11, -2, 18.5, 1.1, frame);
    line(cr, -13, 12, -16, 18.5, 1.1, frame);
    cairo_save(cr);
    polygon(cr, {-17, 2, -12.5, 1, -3, 11, -3, 14.5, -9, 15.5});
    // The preserving clip leaves the fabric's outline in place, so the next fill can colour it
    // before the stripes go on top.
    cairo_clip_preserve(cr);
    fill(cr, it.c2);
    // Each stripe is 2.5 wide on a spacing of 5, and leans 10 to the right over its 20 of height
    // to follow the slope of the seat. The clip cuts them to the fabric.
    for (int i = 0; i < 4; ++i) {
      const double x = -19 + i * 5.0;
      polygon(cr, {x, -2, x + 2.5, -2, x + 12.5, 18, x + 10, 18});
    }
    fill(cr, {0.97, 0.96, 0.92});
    cairo_restore(cr);
    cairo_restore(cr);
  }
}

TS_ART(beachBall) {
  groundShadow(cr, 2, 13, 13, 2.6, light);
  cairo_save(cr);
  if (otherState(it)) {  // gone soft: half its air out, it slumps wide on the sand
    // Squashes about y 12, the ball's lowest point, so it stays on the ground: the top drops from
    // -12 to -1.2 and the half width grows from 12 to 15.6. The shadow is already drawn and keeps
    // its size.
    cairo_translate(cr, 0, 12);
    cairo_scale(cr, 1.3, 0.55);
    cairo_translate(cr, 0, -12);
  }
  circle(cr, 0, 0, 12);
  fill(cr, {0.97, 0.97, 0.95}, 1, true);
  cairo_save(cr);
  cairo_clip(cr);
  const Rgb cs[3] = {it.c1, it.c2, it.c3};
  for (int i = 0; i < 3; ++i) {
    if ((it.variant == 0) != otherMarking(it)) {  // coloured gores, or bands
      // Gores start straight up and come every 120 degrees but are only 60 wide, so the white ball
      // shows between them. Their radius of 13 overshoots the ball's 12, and the clip gives the
      // clean edge.
      const double a = -M_PI / 2 + i * 2 * M_PI / 3;
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 13, a, a + M_PI / 3);
      cairo_close_path(cr);
    } else {
      // Bands 3.8 high start at y -9.5, -2.5 and 4.5, which leaves 3.2 of white between them.
      cairo_rectangle(cr, -13, -9.5 + i * 7, 26, 3.8);
    }
    fill(cr, cs[i]);
  }
  cairo_restore(cr);
  // The ball's path was used up by the clip, so the circle is laid again for the shading: a
  // highlight up and to the left that fades out, then darkening towards the rim.
  circle(cr, 0, 0, 12);
  cairo_pattern_t* p = cairo_pattern_create_radial(-4, -5, 1, 0, 0, 13);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.28);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so this gives up ours and the pattern is freed once
  // the context lets go of it.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

TS_ART(bucket) {
  groundShadow(cr, 2, 17.5, 14, 2.6, light);
  // Standing open, or (its other state) turned upside down on the sand, as for a sand pie.
  const bool upturned = otherState(it);
  // Drawn before the bucket so that the opening covers the foot of the shaft at (6, -6), which
  // makes the spade seem to stand inside.
  if (wearsAccessory(it) && !upturned) {  // a spade stuck in the sand inside
    line(cr, 6, -6, 15, -18, 1.8, darken(it.c3, 0.2));
    polygon(cr, {11, -19, 16, -16, 19, -20, 15, -22});
    fill(cr, it.c3);
  }
  if (upturned) {
    polygon(cr, {-8, -6, 8, -6, 11, 17, -11, 17});
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -11, 0, 11, 0);
    ellipse(cr, 0, -6, 8, 1.9);
    fill(cr, darken(it.c1, 0.2));
    roundRect(cr, -11.5, 15.5, 23, 2.5, 1);
    fill(cr, darken(it.c1, 0.3));
  } else {
    polygon(cr, {-11, -6, 11, -6, 8, 17, -8, 17});
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -11, 0, 11, 0);
    ellipse(cr, 0, -6, 11, 2.6);
    fill(cr, darken(it.c1, 0.35));
    // A smaller ellipse, half a unit lower, leaves the darker one showing round it as the rim.
    ellipse(cr, 0, -5.5, 9, 1.8);
    fill(cr, it.c2);
  }
  if (otherMarking(it)) {  // painted in broad bands round its side
    cairo_save(cr);
    if (upturned)
      polygon(cr, {-8, -6, 8, -6, 11, 17, -11, 17});
    else
      polygon(cr, {-11, -6, 11, -6, 8, 17, -8, 17});
    // The clip repeats the side's outline from above, upturned or upright. If one outline changes,
    // the other must follow, or the bands will miss the edge.
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, -12, -3.2 + i * 6.5, 24, 3.9);
    fill(cr, markingInk(it.c1));
    cairo_restore(cr);
  }
  if (!partMissing(it)) {  // the handle
    cairo_new_path(cr);
    if (upturned) {  // fallen flat on the sand round its rim
      cairo_save(cr);
      cairo_translate(cr, 0, 16.8);
      cairo_scale(cr, 12.5, 2.4);
      // Going backwards from pi to 0 passes through the lower half of the circle, so the handle
      // lies in front of the rim. The scale is undone before the stroke, because a pen stretched
      // 12.5 by 2.4 would draw an uneven line.
      cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
      cairo_restore(cr);
    } else
      cairo_arc(cr, 0, -6, 11, M_PI * 1.05, M_PI * 1.95);
    stroke(cr, darken(it.c1, 0.35), 1.5);
  }
  // The plain pale band gives way to the painted bands, so the two never overlap.
  if (!otherMarking(it)) {
    roundRect(cr, -9.5, 4, 19, 3, 0.5);
    fill(cr, lighten(it.c1, 0.4), 0.7);
  }
}

TS_ART(sandcastle) {
  groundShadow(cr, 2, 18, 18, 3, light);
  // One tower, two or three; with a detail, one more built.
  const int towers = it.variant + 1 + (oneMore(it) ? 1 : 0);
  // Standing crisp, or (its other state) slumped where a wave has washed over it, its foot wet.
  const bool washed = otherState(it);
  // xs4 has four places, so there may be no more than four towers: variant 2 with one more built
  // reaches that limit.
  const double xs3[] = {-11, 0, 11}, xs4[] = {-13, -4.5, 4.5, 13};
  auto tower = [&](double x, double w, double top) {
    if (washed) {
      // Starts 7 lower than the crisp tower but still ends at 18.5, since (top + 7) + (11.5 - top)
      // = 18.5. A corner radius of half the width rounds the top into a dome.
      roundRect(cr, x - w / 2, top + 7, w, 11.5 - top, w / 2);
      fillLinear(cr, lighten(it.c1, 0.05), darken(it.c1, 0.22), x - w / 2, 0, x + w / 2, 0);
      return;
    }
    roundRect(cr, x - w / 2, top, w, 18.5 - top, 0.8);
    fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.2), x - w / 2, 0, x + w / 2, 0);
    // Three battlements, each starting 2.5 above the tower and overlapping it by 0.5. For a width
    // of 8 they are 1.67 wide with gaps of 1.
    for (int k = 0; k < 3; ++k) {
      roundRect(cr, x - w / 2 + k * w / 3 + 0.3, top - 2.5, w / 3 - 1, 3, 0.4);
    }
    fill(cr, darken(it.c1, 0.05));
  };
  if (washed)
    roundRect(cr, -17.5, 9, 35, 9.5, 4);
  else
    roundRect(cr, -17, 6, 34, 12.5, 1);
  fillLinear(cr, lighten(it.c1, 0.05), darken(it.c1, 0.2), -17, 0, 17, 0);
  for (int t = 0; t < towers; ++t) {
    const double x = towers == 1 ? 0 : towers == 2 ? (t ? 7 : -7) : towers == 3 ? xs3[t] : xs4[t];
    // With three towers the middle one is the keep, 6 units taller than its neighbours.
    const double top = (towers == 3 && t == 1) ? -8 : -2;
    tower(x, towers == 4 ? 7 : 8, top);
    // Integer division picks tower 0 of one or two, and tower 1 of three or four, so with three
    // the flag flies from the keep. Its foot is at top - 2.5, on the battlements, or at top + 7
    // when washed, where the slumped tower begins.
    if (t == (towers - 1) / 2 && wearsAccessory(it))
      pennant(cr, x, top - 2.5 + (washed ? 9.5 : 0), 10, it.c3);  // a flag
  }
  if (washed) {  // the wet sand darker round its foot
    roundRect(cr, -18, 14.5, 36, 4, 1.5);
    fill(cr, darken(it.c1, 0.35), 0.9);
  }
  if (!partMissing(it)) {  // the gate
    roundRect(cr, -3, 10, 6, 8.5, 3);
    fill(cr, darken(it.c1, 0.4));
  }
}

TS_ART(hayBale) {
  groundShadow(cr, 2, 16, 18, 3, light);
  if (it.variant == 0) {
    roundRect(cr, -13, -7, 24, 22, 2);
    fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.2), 0, -7, 0, 15);
    for (int i = 0; i < 5; ++i) line(cr, -12, -4 + i * 4.5, 8, -4 + i * 4.5, 0.5, darken(it.c1, 0.3), 0.6);
    // The round end of the bale, with the same height as its side: centre 4 and radius 11 span y
    // -7 to 15.
    ellipse(cr, 11, 4, 6, 11);
    fillLit(cr, lighten(it.c1, 0.08), 7, -6, 15, 14, 0.18);
    cairo_new_path(cr);
    // A spiral of two and a half turns winding in from (16, 4) to the centre (11, 4). On an empty
    // path the first cairo_line_to acts as a move, so no stray line leads in.
    for (int i = 0; i <= 30; ++i) {
      const double t = i / 30.0, a = t * 5 * M_PI, r = 1 - t;
      cairo_line_to(cr, 11 + std::cos(a) * 5 * r, 4 + std::sin(a) * 9.5 * r);
    }
    stroke(cr, darken(it.c1, 0.3), 0.7);
  } else {
    roundRect(cr, -16, -6, 32, 21, 1.5);
    fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.22), -16, -6, 16, 15);
    for (int i = 0; i < 8; ++i) line(cr, -15 + i * 4.2, -5, -14 + i * 4.2, 14, 0.5, darken(it.c1, 0.3), 0.5);
    line(cr, -16, 0, 16, 0, 1.1, it.c2);
    line(cr, -16, 9, 16, 9, 1.1, it.c2);
  }
  const double top = it.variant == 0 ? -7 : -6;
  if (oneMore(it)) {  // a second, smaller bale stacked on top
    Item upper = it;
    // With these cleared the copy must not ask for one more bale itself, or this function would
    // call itself without end.
    upper.count = 0, upper.parts = 0;
    cairo_save(cr);
    // The bale's foot is at y 15, or 9 after scaling by 0.6, so moving it to top - 9 sets the foot
    // exactly on the lower bale's top.
    cairo_translate(cr, it.variant == 0 ? 0 : 1, top - 9);
    cairo_scale(cr, 0.6, 0.6);
    hayBale(cr, upper, light);
    cairo_restore(cr);
  }
  if (wearsAccessory(it)) {  // the farm cat curled up asleep on top
    const Rgb fur{0.9, 0.56, 0.22};
    const double y = top - 3.4;
    cairo_new_path(cr);
    cairo_move_to(cr, 8, y + 3.5);
    cairo_curve_to(cr, 13, y + 4, 14, y - 1, 10.5, y - 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, darken(fur, 0.1), 2.6);
    ellipse(cr, 0, y, 9.5, 4.8);
    fillLit(cr, fur, -6, y - 4, 6, y + 4, 0.15);
    // The ears come before the head, whose circle then covers their lower edges.
    polygon(cr, {-10.5, y - 4.5, -9.6, y - 9.2, -6.5, y - 6});
    polygon(cr, {-6.5, y - 6, -4.8, y - 9.6, -3, y - 5});
    fill(cr, darken(fur, 0.1));
    circle(cr, -7, y - 2.5, 4.2);
    fillLit(cr, fur, -10, y - 6, -4, y + 1, 0.12);
    for (int i = 0; i < 3; ++i) line(cr, -2 + i * 3.5, y - 4.3, -1 + i * 3.5, y - 1.5, 0.9, darken(fur, 0.3));
    shutEye(cr, -8.6, y - 2.6, 1.1, {0.13, 0.11, 0.14});
    shutEye(cr, -5.6, y - 2.6, 1.1, {0.13, 0.11, 0.14});
  }
}

TS_ART(pumpkin) {
  groundShadow(cr, 2, 15, 16, 3, light);
  const double h = it.variant == 1 ? 13 : 10, w = it.variant == 1 ? 11 : 15;
  // Keeps the foot at y 14 for both shapes: the tall one is centred at 1 with a half height of 13,
  // the wide one at 4 with 10.
  const double cy = 14 - h;
  if (wearsAccessory(it)) {  // its vine trailing off over the ground, two broad leaves on it
    const Rgb vine{0.3, 0.55, 0.22};
    cairo_new_path(cr);
    cairo_move_to(cr, -1, cy - h + 1);
    cairo_curve_to(cr, -6, cy - h - 6, -16, cy - h - 4, -18.5, cy);
    stroke(cr, darken(vine, 0.15), 1.3);
    const double top = cy - h;
    // The std::max calls hold the leaves down from the top of the box. On the tall pumpkin top is
    // -12, so -20 becomes -15.6 and -16.5 becomes -14; on the wide one -14 and -10.5 pass
    // unchanged.
    const double lx[] = {-6, -14.5}, ly[] = {std::max(top - 8, -15.6), std::max(top - 4.5, -14.0)}, la[] = {-0.3, 0.5};
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, lx[i], ly[i]);
      cairo_rotate(cr, la[i]);
      ellipse(cr, 0, 0, 6.4, 4.1);
      cairo_restore(cr);
    }
    fillLit(cr, vine, -20, cy - h - 8, -4, cy, 0.18);
  }
  // Five overlapping ellipses form a single path, so one gradient runs over the whole pumpkin
  // instead of restarting on each rib.
  for (int i = -2; i <= 2; ++i) {
    const double x = i * w * 0.38, rw = w * 0.42;
    ellipse(cr, x, cy, rw, h);
  }
  // The path is kept only when stripes follow, as they need it for their clip.
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -w, cy - h, w * 0.6, cy + h, otherMarking(it));
  if (otherMarking(it)) {  // pale stripes down its ribs, as on a striped kind of pumpkin
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
      const double x = i * w * 0.38;
      ellipse(cr, x, cy, w * 0.13, h * 1.05);
    }
    fill(cr, mix(it.c1, {1, 0.95, 0.8}, 0.6));
    cairo_restore(cr);
  }
  // Steps by 2 to give -1 and 1, so the same crease is drawn on both sides in mirror image.
  for (int i = -1; i <= 1; i += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, i * w * 0.2, cy - h + 1);
    cairo_curve_to(cr, i * w * 0.45, cy - 2, i * w * 0.45, cy + 3, i * w * 0.2, cy + h - 1);
    stroke(cr, darken(it.c1, 0.3), 0.8);
  }
  if (!partMissing(it)) {  // the stalk
    cairo_new_path(cr);
    cairo_move_to(cr, -1, cy - h + 1);
    cairo_curve_to(cr, -1, cy - h - 3, 1, cy - h - 5, 3.5, cy - h - 6);
    stroke(cr, it.c2, 2.6);
  }
  sheen(cr, -w * 0.45, cy - h * 0.4, 3, 2.5, 0.35);
}

TS_ART(fence) {
  groundShadow(cr, 0, 17.5, 20, 2.2, light);
  const Rgb wood = it.c1;
  if (it.variant == 0) {
    for (int i = 0; i < 6; ++i) {
      // The gap falls at x -3.6 and 3.6. The rails are drawn separately and still run across it.
      if (partMissing(it) && (i == 2 || i == 3)) continue;  // two pickets gone
      const double x = -18 + i * 7.2;
      polygon(cr, {x - 2.4, 17, x - 2.4, -7, x, -10, x + 2.4, -7, x + 2.4, 17});
    }
    fillLinear(cr, lighten(wood, 0.1), darken(wood, 0.2), 0, -10, 0, 17);
    roundRect(cr, -20, -3, 40, 3, 0.5);
    roundRect(cr, -20, 8, 40, 3, 0.5);
    fill(cr, darken(wood, 0.18));
  } else {
    // The missing part here takes two pieces, the middle post and the lower rail. Comparing x with
    // 0 is exact because the values are literals in this list.
    for (double x : {-16.0, 0.0, 16.0})
      if (!(partMissing(it) && x == 0)) roundRect(cr, x - 2, -9, 4, 26, 0.8);  // a post gone
    fillLinear(cr, lighten(wood, 0.1), darken(wood, 0.25), 0, -9, 0, 17);
    roundRect(cr, -20, -5, 40, 3.4, 0.8);
    if (!partMissing(it)) roundRect(cr, -20, 4, 40, 3.4, 0.8);  // the lower rail gone
    fillLinear(cr, lighten(wood, 0.05), darken(wood, 0.15), 0, -5, 0, 8);
  }
  if (wearsAccessory(it)) {  // a cat sitting on top of it, its tail hanging down the front
    // Ginger against very pale wood and nearly black against the rest, so the cat stands out from
    // the fence.
    const Rgb coat = wood.r > 0.9 ? Rgb{0.91, 0.58, 0.24} : Rgb{0.2, 0.18, 0.2};
    drawGuest(cr, it, {Kind::Cat, art::cat, 0, coat, {0.96, 0.93, 0.89}, {0.95, 0.66, 0.71}}, 4, -8.5, 0.6, light);
  }
}

}  // namespace ts::levelgen::art
