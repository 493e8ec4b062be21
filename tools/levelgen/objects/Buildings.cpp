// Houses, barns, towers and the windows of a street facade.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// A window pane: sky reflection by day, warm glow when lit.
void pane(cairo_t* cr, double x, double y, double w, double h, bool lit, const Light& light) {
  roundRect(cr, x, y, w, h, 0.6);
  if (lit) {
    // A lit pane takes its colour from the scene's light and gets no reflection, which belongs to
    // the daytime pane alone.
    fillLinear(cr, lighten(light.glow, 0.35), light.glow, x, y, x, y + h);
  } else {
    fillLinear(cr, {0.72, 0.86, 0.96}, {0.38, 0.56, 0.74}, x, y, x + w, y + h);
    // The slanted streak is given in fractions of the pane and so suits any size. For x -10.5 and
    // w 8 it runs from -9.3 to -7.3 at the bottom up to -4.9 to -2.9 at the top.
    polygon(cr, {x + w * 0.15, y + h, x + w * 0.7, y, x + w * 0.95, y, x + w * 0.4, y + h});
    fill(cr, {1, 1, 1}, 0.25);
  }
}

// The measurements are those of the glass; the frame adds 1 on every side. The order matters:
// frame first, then pane over its middle, then the bars over the pane.
void framedWindow(cairo_t* cr, double x, double y, double w, double h, Rgb frame, bool lit, const Light& light) {
  roundRect(cr, x - 1, y - 1, w + 2, h + 2, 1);
  fill(cr, frame);
  pane(cr, x, y, w, h, lit, light);
  line(cr, x + w / 2, y, x + w / 2, y + h, 0.8, frame);
  line(cr, x, y + h / 2, x + w, y + h / 2, 0.8, frame);
}

// Takes x, y pairs and needs at least one, since the first is read without a test. A leftover
// single number at the end is ignored. The shading runs from y -20 to 0, so the points must be in
// the building's own coordinates.
void snowCap(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_path(cr);
  const double* p = xy.begin();
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  cairo_close_path(cr);
  fillLinear(cr, {1, 1, 1}, {0.84, 0.9, 0.97}, 0, -20, 0, 0);
}

// Dark oak beams over a house's pale walls: posts, two rails, braces over
// the door and a cross under the window (where there is no second window).
void timberFrame(cairo_t* cr, bool lowWindow) {
  // Clips to the wall below the eaves. The posts at x 13 and -13 are 2.2 wide and would reach
  // 14.1, just past the wall's edge at 14.
  cairo_save(cr);
  cairo_rectangle(cr, -14, -0.5, 28, 19);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Posts, rails and braces gather on one path and are stroked once at the end, so width and
  // colour are set in a single place.
  for (double x : {-13.0, -1.0, 13.0}) {
    cairo_move_to(cr, x, -0.5);
    cairo_line_to(cr, x, 18.5);
  }
  for (double y : {0.5, 11.5}) {
    cairo_move_to(cr, -14, y);
    cairo_line_to(cr, 14, y);
  }
  cairo_move_to(cr, -1, 0.5);
  cairo_line_to(cr, 4.5, 6);
  cairo_move_to(cr, 13, 0.5);
  cairo_line_to(cr, 10.5, 6);
  // The low window takes up y 12 to 17, just where the cross would go.
  if (!lowWindow) {
    cairo_move_to(cr, -13, 11.5);
    cairo_line_to(cr, -1, 18.5);
    cairo_move_to(cr, -1, 11.5);
    cairo_line_to(cr, -13, 18.5);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  stroke(cr, {0.3, 0.2, 0.14}, 2.2);
  cairo_restore(cr);
}

// Ivy grown up a house's left corner to its eaves, its leaves in two greens.
void ivy(cairo_t* cr, uint32_t seed) {
  Rng r(seed);
  line(cr, -12, 18.5, -11, -1, 1, {0.3, 0.26, 0.16});
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15.0 takes t from 0 to 1, so y climbs from 18 to -1. The spread w starts at 3,
    // swells to about 6.5 halfway and ends near 3.5.
    const double t = i / 15.0, y = 18 - t * 19, w = 3 + std::sin(t * 3) * 3.5;
    // Each leaf takes two numbers from r, first for its place and then for its size. One more draw
    // in between would move all the leaves after it.
    const double x = -11.5 + r.uniform(-w, w) * 0.8 + w * 0.3;
    circle(cr, x, y, 2.4 + r.uniform(0, 0.6));
    // Every third leaf, from i = 0, gets the lighter green. Each is filled at once, so higher
    // leaves overlap lower ones.
    fill(cr, i % 3 ? Rgb{0.2, 0.45, 0.2} : Rgb{0.32, 0.6, 0.26});
  }
}

// The keeper's cottage at the foot of a lighthouse, behind its tower: cream
// walls, a roof the colour of the tower's bands, a door and a window.
void keepersCottage(cairo_t* cr, Rgb roof, bool lit, const Light& light) {
  // Begins at x 2 although the tower reaches x 7 at its foot. The tower is painted afterwards and
  // hides the overlap, so no gap shows between them.
  roundRect(cr, 2, 9.5, 17, 9, 0.5);
  fillLinear(cr, {0.95, 0.89, 0.74}, {0.8, 0.72, 0.56}, 2, 0, 19, 0);
  polygon(cr, {1, 10, 4.5, 3.5, 16.5, 3.5, 20, 10});
  fillLinear(cr, lighten(roof, 0.1), darken(roof, 0.3), 0, 3.5, 0, 10);
  roundRect(cr, 14, 12.5, 3.5, 6, 0.5);
  fill(cr, {0.36, 0.25, 0.18});
  framedWindow(cr, 8.5, 12, 3.5, 3.2, {0.96, 0.95, 0.9}, lit, light);
}
}  // namespace

// Higher variants add windows: 1 has the round one in the gable, and 2 has that and a low one as
// well.
TS_ART(house) {
  const bool lit = it.flags & kLit;
  groundShadow(cr, 2, 18.5, 18, 3, light);
  // The chimney comes before the roof, which hides its foot: at x 7 the slope lies at y -12.2 and
  // at x 11.5 at -7.8, both above the foot at -7.
  if (!partMissing(it)) {  // the chimney
    roundRect(cr, 7, -17, 4.5, 10, 0.5);
    fill(cr, darken(it.c2, 0.2));
  }
  roundRect(cr, -14, -4, 28, 22.5, 0.8);
  fillLinear(cr, lighten(it.c1, 0.08), darken(it.c1, 0.16), -14, 0, 14, 0);
  polygon(cr, {-17.5, -2, 0, -19, 17.5, -2});
  fillLinear(cr, lighten(it.c2, 0.12), darken(it.c2, 0.2), -10, -19, 10, -2);
  polygon(cr, {-17.5, -2, 17.5, -2, 16, -0.5, -16, -0.5});
  fill(cr, darken(it.c2, 0.35));
  // The snow's peak at -19.5 stands half a unit above the roof's, and its point list returns from
  // right to left along a wavy lower edge.
  if (it.flags & kSnowy)
    snowCap(cr, {-17.5, -2, 0, -19.5, 17.5, -2, 14, -3, 10, -4.5, 6, -3.8, 2, -5.2, -3, -4, -8, -5.2, -13, -3.5});
  // The beams go on before door and windows, which then cover them. The flag tells the frame that
  // variant 2 has a low window in the left bay.
  if (otherMarking(it)) timberFrame(cr, it.variant == 2);
  roundRect(cr, 4, 6, 7, 12.5, 1);
  fillLinear(cr, lighten(it.c3, 0.1), darken(it.c3, 0.2), 4, 6, 11, 18);
  circle(cr, 9.5, 12.5, 0.6);
  fill(cr, {0.95, 0.85, 0.5});
  framedWindow(cr, -10.5, 3, 8, 7.5, lighten(it.c1, 0.6), lit, light);
  if (it.variant >= 1) {
    circle(cr, 0, -8, 3.3);
    fill(cr, lighten(it.c1, 0.6));
    circle(cr, 0, -8, 2.5);
    if (lit)
      fill(cr, light.glow);
    else
      fillLinear(cr, {0.72, 0.86, 0.96}, {0.38, 0.56, 0.74}, -2, -10, 2, -6);
  }
  if (it.variant == 2) framedWindow(cr, -10.5, 12, 8, 5, lighten(it.c1, 0.6), lit, light);
  // The ivy comes last, so that its leaves can grow over the window's edge.
  if (wearsAccessory(it)) ivy(cr, it.seed);
}

// Walls and roof are common to all barns; trim, doors and the gable opening are then chosen
// independently of one another.
TS_ART(barn) {
  const bool lit = it.flags & kLit;
  groundShadow(cr, 2, 18.5, 19, 3, light);
  roundRect(cr, -15, -5, 30, 23.5, 0.6);
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.2), -15, 0, 15, 0);
  // Seven board joints at steps of 4.2, from x -12.6 to 12.6, stay inside walls that end at 15.
  for (int i = -3; i <= 3; ++i) line(cr, i * 4.2, -4, i * 4.2, 18, 0.5, darken(it.c1, 0.3), 0.5);
  polygon(cr, {-17.5, -4, -13, -14, 0, -19.5, 13, -14, 17.5, -4});
  fillLinear(cr, lighten(it.c2, 0.1), darken(it.c2, 0.25), 0, -19, 0, -4);
  if (it.flags & kSnowy)
    snowCap(cr, {-17.5, -4, -13, -14, 0, -20, 13, -14, 17.5, -4, 12, -6, 6, -7, 0, -6, -7, -7.5, -13, -5.5});
  const Rgb trim = it.c3;
  if (otherMarking(it)) {  // white boards along its corners and eaves
    // One open line runs up the left corner, over the roof's bends and down the right, about a
    // unit inside the edge so that its width of 2.6 stays close to the outline. The second piece
    // is the eaves board.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 18.5);
    cairo_line_to(cr, -14, -4.5);
    cairo_line_to(cr, -12.5, -13.5);
    cairo_line_to(cr, 0, -18.8);
    cairo_line_to(cr, 12.5, -13.5);
    cairo_line_to(cr, 14, -4.5);
    cairo_line_to(cr, 14, 18.5);
    cairo_move_to(cr, -15, -4.5);
    cairo_line_to(cr, 15, -4.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, {0.96, 0.95, 0.9}, 2.6);
  }
  if (otherState(it)) {  // its doors swung open on the dark inside
    roundRect(cr, -6, 5, 12, 13.5, 0.5);
    fill(cr, {0.1, 0.08, 0.07});
    // Each leaf is 6 wide, half of the 12 wide doorway, and stands half a unit clear of it: from
    // -12.5 to -6.5 and from 6.5 to 12.5.
    for (double x : {-12.5, 6.5}) {
      roundRect(cr, x, 5, 6, 13.5, 0.4);
      fill(cr, darken(it.c1, 0.35));
      cairo_new_path(cr);
      cairo_rectangle(cr, x, 5, 6, 13.5);
      cairo_move_to(cr, x, 5);
      cairo_line_to(cr, x + 6, 18.5);
      stroke(cr, trim, 1.3);
    }
  } else {
    roundRect(cr, -6, 5, 12, 13.5, 0.5);
    fill(cr, darken(it.c1, 0.35));
    // The frame and both diagonals are one path, so a single stroke gives the whole door the same
    // trim.
    cairo_new_path(cr);
    cairo_rectangle(cr, -6, 5, 12, 13.5);
    cairo_move_to(cr, -6, 5);
    cairo_line_to(cr, 6, 18.5);
    cairo_move_to(cr, 6, 5);
    cairo_line_to(cr, -6, 18.5);
    stroke(cr, trim, 1.3);
  }
  if (it.variant == 1) {
    roundRect(cr, -3.5, -12, 7, 6, 0.5);
    if (lit)
      fill(cr, light.glow);
    else
      fill(cr, darken(it.c1, 0.4));
    cairo_new_path(cr);
    cairo_rectangle(cr, -3.5, -12, 7, 6);
    stroke(cr, trim, 1);
  }
}

// The random numbers serve only to turn the sails, so the tower does not depend on the seed.
TS_ART(windmill) {
  Rng r(it.seed);
  groundShadow(cr, 2, 18.5, 12, 2.6, light);
  polygon(cr, {-8, 18.5, 8, 18.5, 4.5, -6, -4.5, -6});
  // Keeps the tower on the path only when the brick base will clip to it; otherwise the door would
  // be filled together with it.
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.2), -8, 0, 8, 0, otherMarking(it));
  if (otherMarking(it)) {  // built on a base of red brick, its courses pointed pale
    cairo_save(cr);
    cairo_clip(cr);
    const Rgb brick = {0.66, 0.32, 0.22};
    // Wider than the tower on purpose: the clip cuts the rectangle to the sloping sides.
    cairo_rectangle(cr, -9, 2.5, 18, 16.5);
    fillLinear(cr, lighten(brick, 0.1), darken(brick, 0.25), -8, 0, 8, 0);
    for (double y = 5; y < 18; y += 2.5) line(cr, -9, y, 9, y, 0.4, {0.86, 0.78, 0.66}, 0.8);
    cairo_restore(cr);
  }
  roundRect(cr, -2.2, 10, 4.4, 8.5, 2);
  fill(cr, darken(it.c2, 0.3));
  circle(cr, 0, 2, 1.8);
  fill(cr, darken(it.c1, 0.35));
  cairo_new_path(cr);
  cairo_arc(cr, 0, -6, 5.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillLit(cr, it.c2, -5, -11, 5, -6, 0.15);
  // The extra detail swaps the two counts: variant 0 goes from 4 to 6, and other variants from 6
  // to 4.
  const int n = (it.variant == 0) != oneMore(it) ? 4 : 6;  // four sails, or six
  const double a0 = r.uniform(0, M_PI);
  for (int i = 0; i < n; ++i) {
    cairo_save(cr);
    // Each sail is drawn lying along the x axis and then turned about the hub at (0, -7). Four
    // sails stand 90 degrees apart, six 60, all starting from the random angle a0.
    cairo_translate(cr, 0, -7);
    cairo_rotate(cr, a0 + 2 * M_PI * i / n);
    line(cr, 0, 0, 13.5, 0, 0.9, darken(it.c3, 0.3));
    polygon(cr, {3.5, 0.4, 13.5, 0.4, 13.5, 3.6, 3.5, 2.6});
    fill(cr, it.c3, 0.95);
    for (int k = 1; k < 4; ++k) line(cr, 3.5 + k * 2.5, 0.4, 3.5 + k * 2.5, 3.2, 0.4, darken(it.c3, 0.3));
    cairo_restore(cr);
  }
  // The boss covers the point where the sail arms meet, so it must follow the loop.
  circle(cr, 0, -7, 1.6);
  fill(cr, darken(it.c2, 0.3));
}

// The cottage comes before the tower and the lantern before its dome, as each is partly hidden by
// what follows.
TS_ART(lighthouse) {
  groundShadow(cr, 2, 18.5, 11, 2.6, light);
  if (wearsAccessory(it)) keepersCottage(cr, it.c1, it.flags & kLit, light);
  const double yb = 18.5, yt = -7;
  // Half the tower's width at height y, falling evenly from 7 at the ground to 4 at the top. The
  // bands use it to meet the sloping sides exactly.
  auto xAt = [&](double y) { return 7 - (yb - y) / (yb - yt) * 3; };
  polygon(cr, {-7, yb, 7, yb, 4, yt, -4, yt});
  fillLinear(cr, lighten(it.c2, 0.1), darken(it.c2, 0.2), -7, 0, 7, 0);
  const int bands = it.variant == 0 ? 2 : 3;
  // The tower is cut into twice as many slices as there are bands, so plain and painted ones
  // alternate, starting with plain at the top.
  const double step = (yb - yt) / (bands * 2);
  for (int b = 0; b < bands; ++b) {
    // With two bands the step is 6.375, so the first runs from y -0.625, half width 4.75, to 5.75,
    // half width 5.5. The last ends at the ground, 18.5.
    const double y0 = yt + step * (2 * b + 1), y1 = y0 + step;
    polygon(cr, {-xAt(y0), y0, xAt(y0), y0, xAt(y1), y1, -xAt(y1), y1});
  }
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.25), -7, 0, 7, 0);
  roundRect(cr, -6.5, -9, 13, 2.4, 0.6);
  fill(cr, darken(it.c1, 0.3));
  roundRect(cr, -3.5, -15, 7, 6, 0.5);
  fill(cr, it.c3);
  // The lantern glows a little even when unlit; the flag only makes it stronger.
  glow(cr, 0, -12, 9, it.c3, (it.flags & kLit) ? 0.55 : 0.25);
  if (it.flags & kLit) {  // its lamp turning: a beam out to each side
    // The beams start at x 3 and -3, inside the lantern, and the glazing bar and dome drawn next
    // lie over their inner ends.
    polygon(cr, {3, -13.5, 19, -18, 19, -8.5, 3, -10.5});
    polygon(cr, {-3, -13.5, -19, -17, -19, -9, -3, -10.5});
    fillLinear(cr, lighten(light.glow, 0.5), lighten(light.glow, 0.2), 0, -18, 0, -8);
  }
  line(cr, 0, -15, 0, -9, 0.6, darken(it.c1, 0.3));
  cairo_new_path(cr);
  cairo_arc(cr, 0, -15, 4.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fill(cr, darken(it.c1, 0.2));
  line(cr, 0, -19.5, 0, -18.5, 1, darken(it.c1, 0.3));
  roundRect(cr, -1.8, 12, 3.6, 6.5, 1.8);
  fill(cr, darken(it.c1, 0.4));
}

namespace {
// A birdhouse's front wall with its gable.
void birdhouseFront(cairo_t* cr) { polygon(cr, {-10, 10, 10, 10, 10, -4, 0, -13, -10, -4}); }
}  // namespace

// An open front replaces the holes and perch, so the variant only shows while it is closed.
TS_ART(birdhouse) {
  groundShadow(cr, 1, 18.5, 6, 1.6, light);
  roundRect(cr, -1.6, 9, 3.2, 10, 0.6);
  fill(cr, darken(it.c2, 0.3));
  birdhouseFront(cr);
  // The front always stays on the path here, for the stripes to clip to.
  fillLinear(cr, lighten(it.c1, 0.1), darken(it.c1, 0.2), -10, 0, 10, 0, true);
  if (otherMarking(it)) {  // its boards painted in broad stripes of white
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes 4 wide start every 8 units and are taller than the wall; the clip gives them the
    // shape of the gable.
    for (double x : {-10.0, -2.0, 6.0}) cairo_rectangle(cr, x, -14, 4, 25);
    fill(cr, {0.97, 0.96, 0.92});
    cairo_restore(cr);
  }
  // Without stripes the front is still on the path and would be filled along with the holes, so it
  // is dropped here.
  cairo_new_path(cr);
  if (otherState(it)) {  // its front swung open for a look at the nest and its eggs
    birdhouseFront(cr);
    fill(cr, darken(it.c1, 0.65));
    polygon(cr, {10, 10, 10, -4, 15.5, -1.5, 15.5, 12});
    fillLinear(cr, darken(it.c1, 0.1), darken(it.c1, 0.35), 10, 0, 15.5, 0);
    cairo_new_path(cr);
    // The test x == 0 counts as 1 for the middle egg, which sits 0.8 higher, at y 1.8 instead of
    // 2.6.
    for (double x : {-3.5, 0.0, 3.5}) ellipse(cr, x, 2.6 - (x == 0) * 0.8, 2, 2.6);
    fillLit(cr, {0.72, 0.86, 0.9}, -5, 0, 5, 6, 0.2);
    cairo_new_path(cr);
    // The lower half of a circle, drawn after the eggs, hides all of them below y 3, so they seem
    // to lie in the nest.
    cairo_arc(cr, 0, 3, 7.5, 0, M_PI);
    cairo_close_path(cr);
    fillLinear(cr, {0.72, 0.55, 0.32}, {0.45, 0.32, 0.18}, 0, 3, 0, 10.5);
  } else {
    if (it.variant == 0) {
      circle(cr, 0, 0, 3.4);
    } else {
      circle(cr, 0, -3, 2.3);
      circle(cr, 0, 3.5, 1.9);
    }
    fill(cr, {0.12, 0.09, 0.08});
    roundRect(cr, -6, it.variant == 0 ? 4.5 : 6.5, 12, 2.6, 1);  // the perch
    fill(cr, darken(it.c2, 0.45));
  }
  // The roof is last because it covers the top of the gable, also when the front is open.
  polygon(cr, {-13, -2.5, 0, -16.5, 13, -2.5, 10.5, -1, 0, -12.5, -10.5, -1});
  fillLinear(cr, lighten(it.c2, 0.1), darken(it.c2, 0.2), 0, -16.5, 0, -1);
}

// An open door goes before the variant, so both variants look alike with the flaps tied back.
TS_ART(tent) {
  groundShadow(cr, 1, 17.5, 19, 3, light);
  polygon(cr, {-18, 17, 0, -15, 18, 17});
  fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.18), -18, 0, 18, 0);
  polygon(cr, {0, -15, 18, 17, 9, 17});
  fill(cr, darken(it.c1, 0.2), 0.6);
  if (otherMarking(it)) {  // a band of another colour along its foot
    cairo_save(cr);
    // The fill emptied the path, so the canvas is outlined again to cut the band to its slopes.
    polygon(cr, {-18, 17, 0, -15, 18, 17});
    cairo_clip(cr);
    cairo_rectangle(cr, -20, 4, 40, 11);
    // The band is chosen to stand out from the canvas: much darker on a light one, much lighter on
    // a dark one, with the switch at luminance 0.45.
    fill(cr, luminance(it.c1) > 0.45 ? darken(it.c1, 0.5) : lighten(it.c1, 0.6));
    cairo_restore(cr);
  }
  if (otherState(it)) {  // the door flaps tied back: the dark inside shows
    polygon(cr, {0, -6, 8, 17, -8, 17});
    fill(cr, {0.12, 0.1, 0.1});
    polygon(cr, {0, -6, -8, 17, -12, 17});
    polygon(cr, {0, -6, 8, 17, 12, 17});
    fill(cr, it.c2);
  } else if (it.variant == 0) {
    polygon(cr, {0, -4, 6, 17, -6, 17});
    fill(cr, darken(it.c2, 0.55));
    polygon(cr, {0, -4, -6, 17, -10, 17});
    fill(cr, it.c2);
  } else {
    line(cr, 0, -4, 0, 17, 0.9, darken(it.c1, 0.35));
    polygon(cr, {-4, 8, 4, 8, 4, 10, -4, 10});
    fill(cr, it.c2);
  }
  line(cr, 0, -15, 0, -19, 1, darken(it.c1, 0.4));
  if (wearsAccessory(it)) {  // an awning over its door on two poles, its edge scalloped
    // The poles come before the awning, so that its edge covers their tops.
    for (double x : {-14.0, 14.0}) line(cr, x, 3, x, 17.5, 0.9, darken(it.c2, 0.45));
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -3);
    cairo_line_to(cr, 8, -3);
    cairo_line_to(cr, 15, 3.5);
    // Counting down keeps the edge in one piece. Each arc runs from its right end to its left, so
    // the first goes from x 15 to 10 and the next begins at 10, until the last ends at -15.
    // Counting up would add lines back across the awning.
    for (int i = 5; i >= 0; --i) cairo_arc(cr, -12.5 + i * 5, 3.5, 2.5, 0, M_PI);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c2, 0.2), darken(it.c2, 0.2), 0, -3, 0, 6);
  }
  line(cr, -18, 17, -20, 19, 0.5, darken(it.c1, 0.4));
}

namespace {
// A silo's tower: its body, rings and dome, from x0 to x1 and up from the
// ground to y, with bands painted round it or without.
void siloTower(cairo_t* cr, double x0, double x1, double y, const Item& it, bool bands) {
  const double w = x1 - x0, cx = (x0 + x1) / 2;
  roundRect(cr, x0, y, w, 18.5 - y, 0.5);
  // The body is kept on the path only if bands follow, since they clip to it.
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), x0, 0, x1, 0, bands);
  if (bands) {  // two broad bands the colour of its dome
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x0, y + 2.5, w, 6.5);
    // The lower band may run past the ground: for the small tower, with y -1, it would end at
    // 19.5, and the clip stops it at 18.5.
    cairo_rectangle(cr, x0, y + 14, w, 6.5);
    fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), x0, 0, x1, 0);
    cairo_restore(cr);
  }
  // Rings are measured from the top, so a shorter tower gets fewer: the large one has them at -3,
  // 2.5, 8 and 13.5, the small one at 5, 10.5 and 16.
  for (double ry = y + 6; ry < 18; ry += 5.5) line(cr, x0, ry, x1, ry, 0.7, darken(it.c1, 0.3), 0.7);
  cairo_new_path(cr);
  // The dome's radius is half the width, so it always meets both walls and rises by that much
  // above y.
  cairo_arc(cr, cx, y, w / 2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), x0, 0, x1, 0);
}
}  // namespace

TS_ART(silo) {
  groundShadow(cr, 2, 18.5, 11, 2.6, light);
  // Must come first: the twin starts at x 5 and the main tower, which ends at 8, covers the
  // overlap.
  if (oneMore(it)) siloTower(cr, 5, 16, -1, it, otherMarking(it));  // a smaller twin beside it
  siloTower(cr, -8, 8, -9, it, otherMarking(it));
  roundRect(cr, -2, -2, 4, 5, 0.5);
  fill(cr, darken(it.c1, 0.4));
}

// Variant 1 adds shutters, and variant 2 has a rounded top and curtains. The layers go from frame
// to glass, then bars, sill and flowers.
TS_ART(window) {
  const bool lit = it.flags & kLit;
  const Rgb frame = it.c1;
  if (it.variant == 1) {
    for (int s = -1; s <= 1; s += 2) {
      // Shutters are 7 wide and leave a gap of 1 to the frame, whose sides are at x 10 and -10.
      roundRect(cr, s < 0 ? -18 : 11, -13, 7, 25, 0.6);
      fill(cr, it.c3);
      for (int k = 0; k < 5; ++k)
        line(cr, s < 0 ? -17 : 12, -10 + k * 5, s < 0 ? -12 : 17, -10 + k * 5, 0.6, darken(it.c3, 0.25));
    }
  }
  cairo_new_path(cr);
  if (it.variant == 2) {
    cairo_move_to(cr, -10, 14);
    cairo_line_to(cr, -10, -6);
    // The arc begins at angle pi, which is (-10, -6), just where the left side ends, so the
    // outline runs on without a corner.
    cairo_arc(cr, 0, -6, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, 10, 14);
    cairo_close_path(cr);
  } else {
    roundRect(cr, -10, -14, 20, 28, 0.8);
  }
  fill(cr, frame);
  // The glass repeats the frame's shape 2 units further in, arch included; a change to one outline
  // needs the same change in the other.
  cairo_new_path(cr);
  if (it.variant == 2) {
    cairo_move_to(cr, -8, 12);
    cairo_line_to(cr, -8, -6);
    cairo_arc(cr, 0, -6, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, 8, 12);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, -8, -12, 16, 24);
  }
  // Both fills keep the glass on the path, because the clip below holds reflection and curtains
  // inside it.
  if (lit)
    fillLinear(cr, lighten(light.glow, 0.3), light.glow, 0, -12, 0, 12, true);
  else
    fillLinear(cr, lighten(it.c2, 0.3), darken(it.c2, 0.2), -8, -12, 8, 12, true);
  cairo_save(cr);
  cairo_clip(cr);
  if (!lit) {
    polygon(cr, {-6, 12, 4, -14, 8, -14, -2, 12});
    fill(cr, {1, 1, 1}, 0.22);
  }
  if (it.variant == 2) {
    cairo_new_path(cr);
    // The curtains start at y -14, above straight glass and inside the arch's height, and rely on
    // the clip for their outer edge.
    cairo_move_to(cr, -8, -14);
    cairo_curve_to(cr, -3, -6, -7, 4, -8, 12);
    cairo_line_to(cr, -8, -14);
    cairo_move_to(cr, 8, -14);
    cairo_curve_to(cr, 3, -6, 7, 4, 8, 12);
    cairo_line_to(cr, 8, -14);
    fill(cr, it.c3);
  }
  cairo_restore(cr);
  // The glazing bars; a detail leaves the cross bar out (or puts one in).
  const bool crossBar = (it.variant == 0) != partMissing(it);
  // The arched window has no upright bar, so its glass is undivided unless the cross bar is put
  // in.
  if (it.variant != 2) line(cr, 0, -12, 0, 12, 1.6, frame);
  if (crossBar) line(cr, -8, 0, 8, 0, 1.8, frame);
  roundRect(cr, -12, 13, 24, 3, 0.8);
  fillLinear(cr, lighten(frame, 0.1), darken(frame, 0.3), 0, 13, 0, 16);
  if (wearsAccessory(it)) {  // a flower box on the sill
    for (int k = -3; k <= 3; ++k) {
      // In C++ the remainder of a negative odd number is -1, so odd flowers on the left sit low,
      // at 12.4, and those on the right high, at 9.6, with even ones at 11. The colour test
      // compares with 0 and so works on both sides.
      circle(cr, k * 2.8, 11 - (k % 2) * 1.4, 2.2);
      fill(cr, k % 2 == 0 ? Rgb{0.9, 0.25, 0.3} : Rgb{0.95, 0.8, 0.25});
    }
    // The box follows the flowers and hides everything of theirs below its rim at y 12.5.
    roundRect(cr, -10, 12.5, 20, 4.5, 0.8);
    fillLinear(cr, {0.65, 0.42, 0.25}, {0.45, 0.28, 0.16}, 0, 12.5, 0, 17);
  }
}

}  // namespace ts::levelgen::art
