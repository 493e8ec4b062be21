// The toy shelf: blocks, balls, a teddy, cars, tops, robots, drums, trains.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Paints toys as stacks of flat cairo shapes about a local origin, with y growing downwards and
// the ground shadow 15 to 18.5 units below it. Shapes go down back to front, so moving a step
// changes what hides what. The shape helpers add to cairo's current path and a fill paints and
// empties it, which lets several shapes share one fill; a trailing true keeps the path for a
// following clip or fill. The item's colours and variant set the look, while questions such as
// otherMarking or partMissing switch a marking, a pose or a part.
const Rgb kInk = {0.13, 0.11, 0.14};

// The hub takes 0.55 of the radius, so a wheel of radius 5 gets a hub of 2.75. Its light is
// measured over the whole wheel, not over the hub alone.
void wheel(cairo_t* cr, double x, double y, double r, Rgb hub) {
  circle(cr, x, y, r);
  fill(cr, kInk);
  circle(cr, x, y, r * 0.55);
  fillLit(cr, hub, x - r, y - r, x + r, y + r, 0.2);
}

// A box in three-quarter view: front face, top and right side.
void box(cairo_t* cr, double x, double y, double w, double h, double d, Rgb c) {
  // The back edge is the front one moved d right and d up, so x and y place the front face alone
  // and the box reaches d further. The block, with x -15, w 26 and d 5, spans -15 to 16.
  polygon(cr, {x, y, x + d, y - d, x + w + d, y - d, x + w, y});
  fill(cr, lighten(c, 0.25));
  polygon(cr, {x + w, y, x + w + d, y - d, x + w + d, y + h - d, x + w, y + h});
  fill(cr, darken(c, 0.25));
  roundRect(cr, x, y, w, h, 0.5);
  fillLinear(cr, lighten(c, 0.08), darken(c, 0.08), x, y, x + w, y + h);
}
}  // namespace

TS_ART(block) {
  groundShadow(cr, 2, 18.5, 16, 1.8, light);
  box(cr, -15, -9, 26, 27.5, 5, it.c1);
  const double cx = -2, cy = 4.5;
  if (otherMarking(it)) {  // a painted border round its face
    cairo_new_path(cr);
    // The 2.6 stroke lies 1.3 to either side of this rectangle, so its outer edge runs from -14.1
    // to 10.1 across and -8.1 to 17.6 down, leaving 0.9 of bare face all round.
    cairo_rectangle(cr, -12.8, -6.8, 21.6, 23.1);
    stroke(cr, it.c2, 2.6);
  }
  cairo_new_path(cr);
  // The remainder wraps round: variant 2 with the other symbol gives 3 % 3 = 0, a star. A step of
  // one in three cannot land on the symbol it left.
  const int symbol = (it.variant + (otherSymbol(it) ? 1 : 0)) % 3;  // a star, a ring or a triangle
  // Each branch leaves its shape in the path for the shared fill. The ring's inner arc runs
  // backwards so that cairo's winding rule leaves a hole, and the new sub-path keeps a line from
  // joining the two circles.
  if (symbol == 0)
    paint::star(cr, cx, cy, 13.5, 4.5, 5, 0);
  else if (symbol == 1)  // (a ring, its middle the block's own colour)
    circle(cr, cx, cy, 10.5), cairo_new_sub_path(cr), cairo_arc_negative(cr, cx, cy, 5.5, 2 * M_PI, 0);
  else
    polygon(cr, {cx, cy - 11, cx + 11.5, cy + 9.5, cx - 11.5, cy + 9.5});
  fill(cr, it.c2);
}

TS_ART(ball) {
  groundShadow(cr, 2, 15.5, otherState(it) ? 18 : 14, 2.4, light);
  cairo_save(cr);
  if (otherState(it)) {  // gone soft: it sags flat and wide on its floor
    // Scaling about y = 15 keeps the lowest point still: y becomes 15 + 0.58 * (y - 15), so the
    // top drops from -15 to -2.4. The half-width grows to 18.3, in step with the wider shadow.
    cairo_translate(cr, 0, 15);
    cairo_scale(cr, 1.22, 0.58);
    cairo_translate(cr, 0, -15);
  }
  circle(cr, 0, 0, 15);
  fill(cr, it.c1, 1, true);
  // A second save, so that the clip can go after the pattern while the sagging scale stays for the
  // shading and the crease. The clip uses the circle kept by the fill above.
  cairo_save(cr);
  cairo_clip(cr);
  if (it.variant == 0) {
    cairo_rectangle(cr, -16, -3.5, 32, 7);
    fill(cr, it.c2);
  } else if (it.variant == 1) {
    paint::star(cr, 0, 0, 8, 3.6, 5, 0);
    fill(cr, it.c2);
  } else {
    // Three wedges of 60 degrees with equal gaps of c1 between them; i = 1 runs from 120 to 180
    // degrees.
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 15, i * 2 * M_PI / 3, i * 2 * M_PI / 3 + M_PI / 3);
      cairo_line_to(cr, 0, 0);
      cairo_close_path(cr);
      fill(cr, it.c2);
    }
  }
  if (otherMarking(it)) {  // two pale rings round it
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 12.5, 0, 2 * M_PI);
    stroke(cr, lighten(it.c2, 0.7), 3.2);
  }
  cairo_restore(cr);
  circle(cr, 0, 0, 15);
  // A highlight up and to the left fades out halfway, then the rim darkens. The outer circle is
  // one unit larger than the ball, so the edge stops just short of the full 0.3 black.
  cairo_pattern_t* p = cairo_pattern_create_radial(-5, -6, 1, 0, 0, 16);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this one must be given back or the pattern leaks.
  cairo_pattern_destroy(p);
  if (otherState(it)) {  // the crease of a ball gone soft
    cairo_new_path(cr);
    cairo_move_to(cr, -11, -6);
    cairo_curve_to(cr, -6, -2, -3, -10, 1, -6);
    cairo_curve_to(cr, 4, -3, 7, -9, 11, -5);
    stroke(cr, darken(it.c1, 0.45), 1.4);
  }
  cairo_restore(cr);
}

TS_ART(teddy) {
  groundShadow(cr, 0, 18.5, 15, 2, light);
  const Rgb fur = it.c1, light2 = lighten(it.c1, 0.35);
  // Feet and arms are mirrored by s into one path, and go down before the body so that it hides
  // their inner ends.
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, s * 9, 15, 5.5, 4);
    ellipse(cr, s * 11, 3, 3.8, 6);
  }
  fillLit(cr, fur, -10, 0, 10, 18, 0.15);
  ellipse(cr, 0, 8, 10, 10.5);
  fillLit(cr, fur, -8, -2, 8, 18, 0.15);
  ellipse(cr, 0, 10, 6, 6.5);
  fill(cr, light2);
  if (wearsAccessory(it)) {  // a knitted jumper
    // Clipping to the body's ellipse shapes a plain rectangle into a jumper that ends at y = 11,
    // with fur below. The restore must come before the head, which lies largely outside this clip.
    cairo_save(cr);
    ellipse(cr, 0, 8, 10, 10.5);
    cairo_clip(cr);
    cairo_rectangle(cr, -11, -3, 22, 14);
    fill(cr, it.c2);
    for (int i = 0; i < 2; ++i) roundRect(cr, -11, 3 + i * 4, 22, 1.6, 0);
    fill(cr, markingInk(it.c2));
    cairo_restore(cr);
  }
  // Asked in both passes below, for the outer and the inner ear; skipping it in one would leave a
  // loose disc or a hollow-looking ear.
  const bool bothEars = !partMissing(it);  // an ear torn off
  circle(cr, -8, -15, 4.2);
  if (bothEars) circle(cr, 8, -15, 4.2);
  fill(cr, fur);
  circle(cr, -8, -15, 2.2);
  if (bothEars) circle(cr, 8, -15, 2.2);
  fill(cr, light2);
  circle(cr, 0, -8, 9.5);
  fillLit(cr, fur, -7, -16, 7, 0, 0.15);
  ellipse(cr, 0, -4.5, 4.5, 3.5);
  fill(cr, light2);
  ellipse(cr, 0, -6, 1.8, 1.3);
  fill(cr, kInk);
  circle(cr, -3.5, -10, 1.3);
  circle(cr, 3.5, -10, 1.3);
  fill(cr, kInk);
  if (otherMarking(it)) {  // patches sewn on its tummy and its leg
    roundRect(cr, -5.5, 4, 10, 10, 1.2);
    roundRect(cr, 4, 10.5, 9, 8, 1.2);
    fill(cr, it.c2);
    for (int i = 0; i < 4; ++i) line(cr, 6 + i * 2, 11, 6 + i * 2, 12.3, 0.5, darken(it.c2, 0.45));
    for (int i = 0; i < 4; ++i) line(cr, -4 + i * 2.4, 4.5, -4 + i * 2.4, 6, 0.5, darken(it.c2, 0.45));
  }
  if (it.variant == 1) {  // a bow at its neck
    polygon(cr, {0, 0.5, -6, -2.5, -6, 3.5});
    polygon(cr, {0, 0.5, 6, -2.5, 6, 3.5});
    fill(cr, it.c2);
    circle(cr, 0, 0.5, 1.6);
    fill(cr, darken(it.c2, 0.2));
  }
}

TS_ART(toyCar) {
  groundShadow(cr, 0, 15, 18, 2.2, light);
  roundRect(cr, -17, -2, 34, 12, 4);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), 0, -2, 0, 10);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, -2);
  // The curve does not reach its control points: the roof peaks at about y = -9.5, not -12. The
  // rack's rail, from -11.5 to -10.1, therefore stands clear of it on its two posts.
  cairo_curve_to(cr, -9, -12, 7, -12, 9, -2);
  cairo_close_path(cr);
  fill(cr, it.c1);
  cairo_new_path(cr);
  cairo_move_to(cr, -7, -3);
  cairo_curve_to(cr, -6, -9, 5, -9, 6, -3);
  cairo_close_path(cr);
  fillLinear(cr, {0.8, 0.92, 1}, {0.45, 0.62, 0.8}, 0, -9, 0, -3);
  roundRect(cr, 14, 0, 3, 3, 1);
  fill(cr, {1, 0.92, 0.5});
  if (otherMarking(it)) line(cr, -16, 3.5, 13, 3.5, 6.4, markingInk(it.c1));  // a racing stripe
  if (wearsAccessory(it)) {                                                   // a roof rack with a suitcase strapped on
    const Rgb leather{0.62, 0.36, 0.2};
    for (double x : {-6.5, 5.5}) line(cr, x, -6.5, x, -10.5, 1, {0.3, 0.3, 0.32});
    roundRect(cr, -10, -11.5, 20, 1.4, 0.5);
    fill(cr, {0.3, 0.3, 0.32});
    roundRect(cr, -9, -19.5, 18, 8.2, 1.2);
    fillLinear(cr, lighten(leather, 0.15), darken(leather, 0.2), 0, -19.5, 0, -11.3);
    for (double x : {-4.5, 4.5}) line(cr, x, -19.5, x, -11.5, 1.1, {0.95, 0.82, 0.4});
  }
  // The wheels come last, over the body and any stripe, and touch the floor at 10 + 5 = 15.
  wheel(cr, -10, 10, 5, it.c2);
  wheel(cr, 10, 10, 5, it.c2);
}

TS_ART(top) {
  const bool toppled = otherState(it);  // fallen over on its side once it stopped spinning
  groundShadow(cr, 0, 18.5, toppled ? 17 : 9, 1.6, light);
  cairo_save(cr);
  if (toppled) {  // it lies with its shoulder and its tip on the floor
    // The shift and the turn are a matched pair. After turning by -0.96 the tip (0, 18.5) is at y
    // = 10.6 and the shoulder (-15, -3) at about the same height; adding 7.9 puts both on the
    // floor at 18.5. Change one and the other must follow.
    cairo_translate(cr, 0, 7.9);
    cairo_rotate(cr, -0.96);
  }
  line(cr, 0, -19, 0, -12, 2.2, darken(it.c2, 0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 18.5);
  cairo_curve_to(cr, -6, 12, -16, 4, -15, -3);
  cairo_curve_to(cr, -14, -10, 14, -10, 15, -3);
  cairo_curve_to(cr, 16, 4, 6, 12, 0, 18.5);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -15, 0, 15, 0, true);
  cairo_save(cr);
  cairo_clip(cr);
  if (it.variant == 0) {
    roundRect(cr, -16, -3, 32, 4, 0);
    roundRect(cr, -16, 5, 32, 2.5, 0);
  } else {
    // The band's upper edge runs left to right through y = 2, -4, 2 and so on; the lower edge
    // returns right to left, 4 units further down. Going back the same way round keeps the outline
    // from crossing itself.
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 0);
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -16 + i * 4, i % 2 ? -4 : 2);
    cairo_line_to(cr, 16, 5);
    for (int i = 8; i >= 0; --i) cairo_line_to(cr, -16 + i * 4, (i % 2 ? -4 : 2) + 4);
    cairo_close_path(cr);
  }
  fill(cr, it.c2);
  if (otherMarking(it)) {  // two rows of big dots round its belly
    for (int i = 0; i < 5; ++i) circle(cr, -11 + i * 5.5, 2, 2.7);
    for (int i = 0; i < 3; ++i) circle(cr, -5.5 + i * 5.5, 10, 2.5);
    fill(cr, lighten(it.c1, 0.7));
  }
  // This drops the clip but keeps the tilt. The pale ellipse that follows reaches up to y = -10,
  // above the body's curve, and the clip would cut it.
  cairo_restore(cr);
  ellipse(cr, 0, -7.5, 10, 2.5);
  fill(cr, lighten(it.c1, 0.3), 0.6);
  cairo_restore(cr);
}

TS_ART(robot) {
  const bool on = it.flags & kLit;  // switched on: its eyes, its chest screen and its antenna lit
  const Rgb glass = darken(it.c1, 0.6), lamp = {1, 0.93, 0.45}, screen = {0.55, 1, 0.7};
  groundShadow(cr, 0, 18.5, 12, 1.8, light);
  // Drawn first, so the body hides the middle of the frame. The tanks begin at 14 on either side,
  // where the arms end, and each covers the top of its own flame.
  if (wearsAccessory(it)) {              // a jet pack on its back, its two tanks showing past its arms
    roundRect(cr, -16, -3.5, 32, 3, 1);  // the frame across its back that holds them
    fill(cr, darken(it.c1, 0.35));
    for (int s = -1; s <= 1; s += 2) {
      polygon(cr, {s * 15.2, 9, s * 18.8, 9, s * 17.0, 15.5});  // the flame
      fillLinear(cr, {1, 0.9, 0.4}, {1, 0.45, 0.1}, 0, 9, 0, 15.5);
      roundRect(cr, s > 0 ? 14 : -20, -5, 6, 15, 2.8);
      fillLinear(cr, lighten(it.c3, 0.25), darken(it.c3, 0.25), s > 0 ? 14 : -20, 0, s > 0 ? 20 : -14, 0);
      roundRect(cr, s > 0 ? 14 : -20, -1, 6, 1.6, 0);
      fill(cr, darken(it.c3, 0.4));
    }
  }
  roundRect(cr, -9, 14, 6, 4.5, 1);
  roundRect(cr, 3, 14, 6, 4.5, 1);
  fill(cr, darken(it.c1, 0.3));
  roundRect(cr, -14, 0, 4, 10, 2);
  roundRect(cr, 10, 0, 4, 10, 2);
  fill(cr, darken(it.c1, 0.15));
  roundRect(cr, -10, -1, 20, 16, 2.5);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -10, 0, 10, 0);
  roundRect(cr, -7, 1.5, 14, 8, 1);  // its chest screen
  fill(cr, on ? screen : glass);
  if (on) {  // a pulse running across the screen
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 5.5);
    cairo_line_to(cr, -2.5, 5.5), cairo_line_to(cr, -1, 2.8), cairo_line_to(cr, 1, 8.2), cairo_line_to(cr, 2.5, 5.5);
    cairo_line_to(cr, 6, 5.5);
    stroke(cr, darken(screen, 0.55), 1);
  }
  // Two buttons sit at -2 and 2, three at -3, 0 and 3, so the row stays centred either way.
  const bool third = oneMore(it);  // two buttons, or three
  circle(cr, third ? -3 : -2, 12, 1.4);
  fill(cr, it.c3);
  circle(cr, third ? 0 : 2, 12, 1.4);
  fill(cr, it.c2);
  if (third) {
    circle(cr, 3, 12, 1.4);
    fill(cr, lighten(it.c3, 0.5));
  }
  roundRect(cr, -9, -16, 18, 14, 3);
  fillLinear(cr, lighten(it.c1, 0.25), darken(it.c1, 0.15), -9, 0, 9, 0);
  if (it.variant == 2) {
    roundRect(cr, -6.5, -12, 5, 4.5, 0.8);
    roundRect(cr, 1.5, -12, 5, 4.5, 0.8);
  } else {
    circle(cr, -3.8, -10, 2.6);
    circle(cr, 3.8, -10, 2.6);
  }
  fill(cr, on ? lamp : glass);
  roundRect(cr, -4, -5.5, 8, 1.6, 0.8);
  fill(cr, darken(it.c1, 0.4));
  // With the path empty, the shared fill at the end paints nothing. The other branches draw their
  // stalks first and leave the balls in the path for that fill.
  if (partMissing(it)) {  // its antenna snapped off
    cairo_new_path(cr);
  } else if (it.variant == 1) {
    line(cr, -4, -16, -6, -19.5, 1.3, darken(it.c1, 0.3));
    line(cr, 4, -16, 6, -19.5, 1.3, darken(it.c1, 0.3));
    circle(cr, -6, -19.5, 1.6);
    circle(cr, 6, -19.5, 1.6);
  } else {
    line(cr, 0, -16, 0, -19, 1.4, darken(it.c1, 0.3));
    circle(cr, 0, -19.5, 2);
  }
  fill(cr, on ? lighten(it.c3, 0.45) : it.c3);
}

TS_ART(drum) {
  groundShadow(cr, 1, 17.5, 16, 2.2, light);
  roundRect(cr, -14, -8, 28, 23, 2);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.25), -14, 0, 14, 0);
  cairo_new_path(cr);
  // The marking flips whichever cords the variant has: variant 0 goes from zigzag to straight, the
  // others from straight to zigzag.
  if ((it.variant == 0) != otherMarking(it)) {  // its cords: a zigzag, or straight
    // On an empty path the first cairo_line_to acts as a move, so the zigzag needs no separate
    // start. The 28.0 keeps the division in doubles: the step is 4.67, not 4.
    for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -14 + i * 28.0 / 6, i % 2 ? 12 : -5);
  } else {
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, -11 + i * 5.5, -5);
      cairo_line_to(cr, -11 + i * 5.5, 12);
    }
  }
  stroke(cr, it.c3, 1.4);
  roundRect(cr, -15, -9, 30, 3.5, 1.5);
  roundRect(cr, -15, 12.5, 30, 3.5, 1.5);
  fill(cr, it.c2);
  ellipse(cr, 0, -9, 14.5, 3.5);
  fill(cr, {0.97, 0.94, 0.88});
  // Leaving here is sound because no cairo_save is open. Parts meant to show without the sticks
  // must be drawn above this line.
  if (partMissing(it)) return;  // its sticks, crossed on its head
  const Rgb wood = {0.86, 0.68, 0.42};
  for (int s = -1; s <= 1; s += 2) {
    // A wider dark line under the wooden one leaves an outline of 0.7 along either side.
    line(cr, s * -12, -6.5, s * 8, -18, 3.4, darken(wood, 0.45));
    line(cr, s * -12, -6.5, s * 8, -18, 2, wood);
    circle(cr, s * 8.5, -18.3, 2.8);
    fillLit(cr, it.c3, s * 8.5 - 3, -21, s * 8.5 + 3, -15.5, 0.2);
  }
}

TS_ART(train) {
  groundShadow(cr, 0, 16, 19, 2, light);
  roundRect(cr, -18, -12, 13, 20, 1.5);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), 0, -12, 0, 8);
  roundRect(cr, -16, -9, 9, 7, 1);
  fillLinear(cr, {0.8, 0.92, 1}, {0.45, 0.62, 0.8}, 0, -9, 0, -2);
  roundRect(cr, -20, -15, 17, 3.5, 1);
  fill(cr, it.c2);
  roundRect(cr, -5, -4, 22, 12, 5);
  fillLinear(cr, lighten(it.c3, 0.2), darken(it.c3, 0.2), 0, -4, 0, 8);
  if (!partMissing(it)) {  // the funnel
    roundRect(cr, 8, -12, 5, 8, 1);
    fill(cr, it.c2);
    polygon(cr, {7, -12, 14, -12, 13, -14, 8, -14});
    fill(cr, darken(it.c2, 0.2));
  }
  if (otherMarking(it)) {  // its livery: a broad line painted along the cab and the boiler
    // Cab and boiler differ in colour, so each stretch asks markingInk for an ink to suit the
    // paint beneath it. The wheels are drawn later and stay in front.
    roundRect(cr, -18, -0.5, 13, 5.5, 0);
    fill(cr, markingInk(it.c1));
    roundRect(cr, -5, -0.5, 22, 5.5, 1.5);
    fill(cr, markingInk(it.c3));
  }
  polygon(cr, {17, 3, 20, 9, 15, 9});
  fill(cr, it.c2);
  wheel(cr, -13, 10, 4.5, it.c2);
  wheel(cr, -2, 10, 3.5, it.c2);
  wheel(cr, 8, 10, 3.5, it.c2);
  if (otherState(it) && !partMissing(it)) {  // steaming along: a trail of smoke from its funnel back over the cab
    circle(cr, 10.5, -15.2, 2.3);
    circle(cr, 6, -16.3, 3);
    circle(cr, 0.5, -16.6, 3.4);
    circle(cr, -5.5, -16.8, 3.6);
    circle(cr, -12, -16.6, 3.2);
    // Outlining before filling lets the fill cover the inner half of the stroke and the lines
    // where puffs overlap, so five circles read as one cloud. The kept path serves both steps.
    stroke(cr, {0.5, 0.52, 0.58}, 1.6, 1, true);
    fillLinear(cr, {0.98, 0.98, 1}, {0.78, 0.8, 0.86}, 0, -20.5, 0, -13);
  }
}

TS_ART(rings) {
  groundShadow(cr, 0, 18.5, 12, 1.8, light);
  const int n = 3 + it.variant + (oneMore(it) ? 1 : 0);  // a ring more
  roundRect(cr, -11, 15, 22, 3.5, 1.5);
  fill(cr, darken(it.c3, 0.15));
  roundRect(cr, -1.4, -18, 2.8, 33, 1.2);
  fill(cr, it.c3);
  const Rgb cs[3] = {it.c1, it.c2, lighten(it.c3, 0.3)};
  const double h = 31.0 / 5.6;
  for (int i = 0; i < n; ++i) {
    // Ring i is 1.6 narrower on either side than the one below, and y counts up from the base at
    // 15. The first is 11 in half-width with its top near 9.5; the 0.6 taken off its height leaves
    // a gap under the next.
    const double w = 11 - i * 1.6, y = 15 - (i + 1) * h;
    roundRect(cr, -w, y, 2 * w, h - 0.6, h / 2);
    fillLinear(cr, lighten(cs[i % 3], 0.2), darken(cs[i % 3], 0.2), -w, 0, w, 0);
  }
  circle(cr, 0, 15 - n * h - 2.2, 2.8);
  fillLit(cr, it.c2, -3, -18, 3, -12, 0.2);
}

TS_ART(dice) {
  groundShadow(cr, 2, 17.5, 15, 1.8, light);
  box(cr, -14, -8, 24, 25, 5, it.c1);
  // Wraps a larger variant into 1 to 6: variant 7 gives 7 % 6 + 1 = 2 pips.
  const int n = it.variant % 6 + 1;
  const double cx = -2, cy = 4.5, d = 6.5;
  // Row n - 1 holds the n pips as steps from the middle. Unused places are zero, which would mean
  // a middle pip, so the loop must stop at n. A step of -1 across gives -2 - 6.5 = -8.5.
  static const int layout[6][6][2] = {{{0, 0}},
                                      {{-1, -1}, {1, 1}},
                                      {{-1, -1}, {0, 0}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  for (int i = 0; i < n; ++i) circle(cr, cx + layout[n - 1][i][0] * d, cy + layout[n - 1][i][1] * d, 2.2);
  fill(cr, it.c2);
}

}  // namespace ts::levelgen::art
