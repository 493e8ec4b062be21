// Farm, forest and pet animals, drawn side-on facing right.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Paints animals with cairo in small local coordinates, y growing downward, as layers laid from
// back to front, so that later shapes cover the roots and edges of earlier ones. Shape helpers add
// to the current path, and a fill then colours all of it and empties it, unless a last argument of
// true keeps it for a clip. The item gives the colours, a variant and a seed, and questions such
// as otherState and otherMarking switch layers or add them. Clips and transforms sit between
// cairo_save and cairo_restore, so they end with their layer.
const Rgb kInk = {0.13, 0.11, 0.14};

// The glint scales with r and stays inside the dark disc: its centre lies about 0.5 r up and to
// the left and its radius is 0.38 r, so it reaches 0.88 r at the furthest.
void eye(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r);
  fill(cr, kInk);
  circle(cr, x - r * 0.35, y - r * 0.35, r * 0.38);
  fill(cr, {1, 1, 1}, 0.9);
}

// The xs are the centre lines of the legs. One fill colours them together, and it would also
// colour anything left on the path, so call this with the path empty.
void legs(cairo_t* cr, std::initializer_list<double> xs, double top, double bottom, double w, Rgb c) {
  for (double x : xs) roundRect(cr, x - w / 2, top, w, bottom - top, w / 2);
  fillLinear(cr, lighten(c, 0.1), darken(c, 0.25), 0, top, 0, bottom);
}
}  // namespace

// The body group can be shifted down as a whole, while shadow and head are drawn outside that
// shift and keep their places.
TS_ART(cow) {
  groundShadow(cr, 0, 18.5, 16, 3, light);
  // Standing, or (its other state) lying down chewing the cud, its legs folded under it.
  const bool lying = otherState(it);
  if (!lying) {
    legs(cr, {-11, -6.5, 4.5, 9}, 5, 18.5, 3.4, it.c1);
    // The hooves are 3.6 wide against legs of 3.4, so they cover the rounded leg ends completely.
    for (double x : {-11.0, -6.5, 4.5, 9.0}) roundRect(cr, x - 1.8, 16.5, 3.6, 2.2, 0.8);
    fill(cr, kInk);
  }
  cairo_save(cr);
  // Moves tail, body, patches and folded forelegs together: the belly, at 1 + 8.5 = 9.5, comes
  // down to 16, near the shadow. The matching restore comes just before the horns.
  if (lying) cairo_translate(cr, 0, 6.5);
  if (!partMissing(it)) {  // the tail
    cairo_new_path(cr);
    cairo_move_to(cr, -15, -1);
    cairo_curve_to(cr, -18, 3, -17, 8, -17, 10);
    stroke(cr, darken(it.c1, 0.2), 1.6);
    ellipse(cr, -17, 11, 2, 2.6);
    fill(cr, it.c2);
  }
  ellipse(cr, -2, 1, 14, 8.5);
  fillLit(cr, it.c1, -8, -8, 4, 10, 0.1);
  if (lying) {  // the folded forelegs before its chest
    ellipse(cr, 5, 8.5, 5, 2.2);
    fillLit(cr, it.c1, 0, 6, 10, 11, 0.1);
    ellipse(cr, 9.3, 9.2, 1.6, 1.4);
    fill(cr, kInk);
  }
  // The fill above used up the body's outline, so it is built again as a clip. Patches such as the
  // one at x -13 with radius 3 reach the body's edge at -16 and would spill over it.
  cairo_save(cr);
  ellipse(cr, -2, 1, 14, 8.5);
  cairo_clip(cr);
  // The saddle wins over the variant, so both variants look the same with this marking.
  if (otherMarking(it)) {  // a broad saddle of colour over its back
    ellipse(cr, -3, -2.5, 11.5, 7.5);
    ellipse(cr, -13, 5, 3, 3.5);
  } else if (it.variant == 0) {
    ellipse(cr, -7, -2, 4.5, 3.5);
    ellipse(cr, 3, 3, 3.5, 4);
    ellipse(cr, -12, 5, 3, 2.5);
  } else {
    ellipse(cr, -3, -5, 9, 5.5);
    ellipse(cr, 7, 6, 3, 3);
  }
  fill(cr, it.c2);
  cairo_restore(cr);
  // Drawn after the clip has gone, because it hangs to y 10.5, below the belly at 9.5.
  if (!lying) {  // the udder
    ellipse(cr, 1, 8.5, 3.2, 2);
    fill(cr, it.c3);
  }
  // Ends the lying shift, so the head is held at the same height in both states.
  cairo_restore(cr);
  polygon(cr, {9.5, -8, 8, -11, 11, -9});
  polygon(cr, {15.5, -8, 17, -11, 14, -9});
  fill(cr, lighten(it.c3, 0.4));
  ellipse(cr, 12.5, -3, 5, 6.5);
  fillLit(cr, it.c1, 9, -9, 16, 3, 0.1);
  ellipse(cr, 8, -7, 3, 1.4);
  fill(cr, it.c2);
  ellipse(cr, 13.5, 1.8, 4.4, 3.2);
  fill(cr, it.c3);
  circle(cr, 12, 2, 0.7);
  circle(cr, 15, 2, 0.7);
  fill(cr, darken(it.c3, 0.5));
  eye(cr, 14, -4.5, 1.2);
  if (wearsAccessory(it)) {  // a bell on a strap round its neck
    line(cr, 7.5, -2, 10, 4.5, 1.6, {0.55, 0.25, 0.2});
    bell(cr, 9.5, 4, 2.6);
  }
}

// The fleece is ten overlapping circles on fixed centres, drawn once as shade, once as wool, and
// once more as a clip if there is a mark to paint.
TS_ART(sheep) {
  Rng r(it.seed);
  groundShadow(cr, 0, 18.5, 15, 3, light);
  legs(cr, {-9, -4.5, 4, 8}, 6, 18.5, 2.6, it.c2);
  const double px[] = {-11, -6, 0, 6, -9, -3, 3, 8, -4, 2};
  const double py[] = {0, -5, -6, -4, 5, 6, 6, 3, -1, 0};
  // Its fleece full, or (its other state) shorn close, the body showing pink through the stubble.
  const bool shorn = otherState(it);
  // Shearing draws the centres in towards x -1.5 and shrinks the circles. The leftmost goes from
  // -11 to -1.5 - 9.5 * 0.8 = -9.1, and the lowest from 6 to 6 * 0.8 + 1.2 = 6, so the fleece
  // still covers the leg tops.
  const double k = shorn ? 0.8 : 1, fr = shorn ? 3.9 : 5.2;
  auto fx = [&](int i) { return -1.5 + (px[i] + 1.5) * k; };
  auto fy = [&](int i) { return py[i] * k + (shorn ? 1.2 : 0); };
  // The darker copy, shifted right and down, shows past the wool as a shaded rim. It has to be
  // filled before the wool.
  for (int i = 0; i < 10; ++i) circle(cr, fx(i) + 0.8, fy(i) + 1.2, fr);
  fill(cr, darken(it.c1, 0.18));
  // Only x is jittered, by at most 0.4, with one number from r for each circle, so a given seed
  // keeps its own fleece.
  for (int i = 0; i < 10; ++i) circle(cr, fx(i) + r.uniform(-0.4, 0.4), fy(i), fr);
  fillLinear(cr, shorn ? mix(it.c1, {0.95, 0.75, 0.72}, 0.35) : lighten(it.c1, 0.3), darken(it.c1, 0.05), 0, -10, 0,
             10);
  if (otherMarking(it)) {  // the farmer's raddle mark daubed on its fleece
    cairo_save(cr);
    // The clip uses the plain centres: asking r again would give new offsets, not those of the
    // wool just drawn.
    for (int i = 0; i < 10; ++i) circle(cr, fx(i), fy(i), fr);
    cairo_clip(cr);
    // An odd seed gives the first colour, an even one the second, so the choice takes nothing from
    // r.
    const Rgb raddle = it.seed % 2 ? Rgb{0.85, 0.15, 0.2} : Rgb{0.18, 0.35, 0.8};  // red or blue
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -2);
    cairo_curve_to(cr, -11, -9, -1, -11, 3, -6);
    cairo_curve_to(cr, 6, -2, 2, 5, -4, 5.5);
    cairo_curve_to(cr, -9, 6, -13, 3, -12, -2);
    cairo_close_path(cr);
    fillLit(cr, raddle, -10, -8, 2, 5, 0.12);
    cairo_restore(cr);
  }
  ellipse(cr, 9.5, -8.2, 3.2, 1.6);
  fill(cr, darken(it.c2, 0.1));
  ellipse(cr, 13, -4, 4.2, 5.5);
  fillLit(cr, it.c2, 10, -9, 16, 2, 0.15);
  // The woolly topknot goes on after the head, so that it sits over the brow.
  circle(cr, 11.5, -9, 3.5);
  fill(cr, lighten(it.c1, 0.2));
  eye(cr, 14.5, -5, 1);
  if (wearsAccessory(it)) {  // a bell on a red strap
    line(cr, 9, -2, 11, 3.5, 1.5, {0.8, 0.2, 0.2});
    bell(cr, 10.5, 3, 2.6);
  }
}

// Tail and body may each get bars right after their own fill. Wing, head and comb come later and
// stay plain.
TS_ART(chicken) {
  // With its other marking, barred plumage: rows of dark bars across every feather.
  auto barsOver = [&]() {  // clipped to the shape on the path
    // Needs a shape still on the path, since cairo_clip takes the current path and empties it. The
    // save also keeps the round line cap from reaching later strokes.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Rows lie 3.4 apart from y -12 to 11.8, and odd rows are shifted by 2.3, half the spacing of
    // 4.6, so the bars are staggered like bricks.
    for (int row = 0; row < 8; ++row)
      for (int k = 0; k < 6; ++k) {
        const double x = -14 + k * 4.6 + (row % 2) * 2.3, y = -12 + row * 3.4;
        cairo_move_to(cr, x - 2, y);
        cairo_curve_to(cr, x - 1, y + 1.6, x + 1, y + 1.6, x + 2, y);
      }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, markingInk(it.c1), 1.9);
    cairo_restore(cr);
  };
  groundShadow(cr, 0, 18.5, 10, 2.4, light);
  line(cr, -2, 10, -3, 18, 1.3, {0.95, 0.6, 0.15});
  line(cr, 2, 10, 3, 18, 1.3, {0.95, 0.6, 0.15});
  cairo_new_path(cr);
  cairo_move_to(cr, -8, 2);
  cairo_curve_to(cr, -14, -4, -13, -12, -10, -13);
  cairo_curve_to(cr, -8, -8, -6, -6, -4, -4);
  cairo_close_path(cr);
  // The last argument keeps the tail on the path only when barsOver will use it. Kept without the
  // bars, it would be filled again with the body.
  fill(cr, darken(it.c1, 0.2), 1, otherMarking(it));
  if (otherMarking(it)) barsOver();
  ellipse(cr, -1, 3, 10, 8.5);
  fillLit(cr, it.c1, -6, -4, 6, 11, 0.14, otherMarking(it));
  if (otherMarking(it)) barsOver();
  ellipse(cr, -2, 3, 5.5, 3.5);
  fill(cr, it.c2);
  circle(cr, 6.5, -6.5, 5);
  fillLit(cr, it.c1, 3, -11, 10, -2, 0.12);
  // Comb and wattle share one fill. If the comb is missing, the wattle alone is on the path.
  cairo_new_path(cr);
  if (!partMissing(it)) {  // the comb
    circle(cr, 4, -11.8, 2.4);
    circle(cr, 6.8, -13, 2.6);
    circle(cr, 9.3, -11.5, 2.2);
  }
  ellipse(cr, 10, -2.5, 1.4, 2.2);
  fill(cr, it.c3);
  polygon(cr, {10.5, -8, 15, -6, 10.5, -4.5});
  fill(cr, {0.98, 0.7, 0.2});
  if (otherState(it)) {  // sitting on her nest, eyes shut, the straw round her
    shutEye(cr, 7.5, -6.5, 1.6, kInk);
    const Rgb straw = {0.82, 0.66, 0.32};
    // The straw is drawn last, so its front rim, sagging from y 6.5 to about 8.8 in the middle,
    // hides the bottom of the body, which reaches 11.5.
    cairo_new_path(cr);
    cairo_move_to(cr, -15, 6.5);
    cairo_curve_to(cr, -14, 20, 12, 20, 13, 6.5);
    cairo_curve_to(cr, 6, 9.5, -8, 9.5, -15, 6.5);
    cairo_close_path(cr);
    fillLinear(cr, lighten(straw, 0.15), darken(straw, 0.3), 0, 8, 0, 18);
    // The parity of s alters the slant: even straws run from y 10.5 to 14, odd ones from 11.5 to
    // 13.
    for (int s = 0; s < 6; ++s)
      line(cr, -12 + s * 4, 10.5 + (s % 2), -9 + s * 4, 14 - (s % 2), 0.6, darken(straw, 0.45));
  } else {
    eye(cr, 7.5, -7, 1);
  }
}

// Drawn without a ground shadow. The near wing comes after body and head so that it lies over the
// flank.
TS_ART(bird) {
  if (!partMissing(it)) {  // the tail
    polygon(cr, {-8, -1, -18, -7, -17, 4});
    fill(cr, darken(it.c1, 0.2));
  }
  ellipse(cr, 0, 0, 10.5, 6);
  fillLit(cr, it.c1, -4, -6, 4, 6, 0.15);
  ellipse(cr, 1, 3, 6, 2.8);
  fill(cr, lighten(it.c1, 0.45));
  circle(cr, 8.5, -3, 5);
  fillLit(cr, it.c1, 6, -8, 11, 2, 0.12);
  polygon(cr, {12.5, -4.5, 17.5, -2.5, 12.5, -1});
  fill(cr, it.c3);
  eye(cr, 10, -4, 1.1);
  // Its wing raised in a beat, or folded down along its side.
  const bool raised = (it.variant == 0) != otherState(it);
  // Both wing shapes are rooted near x 3 and -4 and end at x -13, one above the body and one below
  // it, and the code after them serves either.
  cairo_new_path(cr);
  if (raised) {
    cairo_move_to(cr, 3, -3);
    cairo_curve_to(cr, 0, -10, -6, -18, -13, -19);
    cairo_curve_to(cr, -10, -11, -6, -5, -4, -2);
  } else {
    cairo_move_to(cr, 3, 0);
    cairo_curve_to(cr, 0, 7, -6, 14, -13, 16);
    cairo_curve_to(cr, -10, 8, -7, 3, -4, 1);
  }
  cairo_close_path(cr);
  // The wing stays on the path when a bar follows, because the clip below takes its outline from
  // there.
  fillLit(cr, it.c2, -10, -15, 3, 5, 0.14, otherMarking(it));
  if (otherMarking(it)) {  // a pale bar across the wing
    cairo_save(cr);
    cairo_clip(cr);
    // Raised, the bar slopes from (-9, -12) to (3, -4). Folded, y is 5 and both ends come to 1, so
    // it runs level.
    const double y = raised ? -8 : 5;
    line(cr, -9, y - 4, 3, y + 4 * (raised ? 1 : -1), 3.6, lighten(it.c2, 0.75));
    cairo_restore(cr);
  }
  if (wearsAccessory(it)) {  // a leafy twig in its beak, carried home for its nest
    const Rgb twig{0.45, 0.3, 0.18}, green{0.36, 0.66, 0.26};
    cairo_new_path(cr);
    cairo_move_to(cr, 16, -3);
    cairo_curve_to(cr, 15, 3, 13, 9, 10, 17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, twig, 1.5);
    // Points down the twig, one for each leaf. The two arrays go together and must be as long as
    // the loop's count of six.
    const double lx[] = {15.6, 15, 13.8, 12.6, 11.2, 10.2}, ly[] = {0, 3.6, 7.2, 10.6, 14, 17};
    for (int i = 0; i < 6; ++i) {
      cairo_save(cr);
      cairo_translate(cr, lx[i], ly[i]);
      // Even leaves turn by 0.6 radians to the right of the twig, odd ones by 2.3 to the left.
      // Points are transformed as they join the path, so the leaves keep their turn after the
      // restore and one gradient can light them all.
      cairo_rotate(cr, i % 2 ? 2.3 : 0.6);
      ellipse(cr, 3.4, 0, 4, 2.2);
      cairo_restore(cr);
    }
    fillLit(cr, green, 8, 0, 19, 19, 0.18);
  }
}

// The wings are drawn first, so the body hides their roots at x 2 and -2.
TS_ART(gull) {
  // Grey wings, or (its other marking) a black-backed gull's slate ones.
  const Rgb grey = otherMarking(it) ? Rgb{0.2, 0.22, 0.27} : it.c2;
  cairo_new_path(cr);
  // Its wings raised high, or held level as it glides; with a detail, the raised
  // wings swept down in a beat and the level ones raised.
  const double tipY = it.variant == 0 ? (otherState(it) ? 8 : -13) : (otherState(it) ? -13 : 1);
  // The two wings are mirror images, sharing tipY and differing only in the sign of x; change them
  // in pairs. With tipY -13 the leading edge bends through y -9.5 towards the tip, and the
  // trailing edge leaves it through -4.
  cairo_move_to(cr, -2, -0.5);
  cairo_curve_to(cr, -7, -9, -13, tipY + 3.5, -19, tipY);
  cairo_curve_to(cr, -13, tipY + 9, -8, 4, -2, 4);
  cairo_move_to(cr, 2, -0.5);
  cairo_curve_to(cr, 7, -9, 13, tipY + 3.5, 19, tipY);
  cairo_curve_to(cr, 13, tipY + 9, 8, 4, 2, 4);
  fillLinear(cr, lighten(grey, 0.2), darken(grey, 0.15), 0, -12, 0, 4);
  // These corners are measured from tipY, so the black tips follow the wings in every pose.
  polygon(cr, {-19, tipY, -16, tipY + 0.5, -15.5, tipY + 3});  // black wing tips
  polygon(cr, {19, tipY, 16, tipY + 0.5, 15.5, tipY + 3});
  fill(cr, kInk);
  ellipse(cr, 0, 1.5, 7.5, 3.6);
  fillLit(cr, it.c1, -4, -2, 4, 5, 0.1);
  // Laid over the body but under the head, which therefore keeps the body colour c1.
  if (otherMarking(it)) {  // its dark mantle across the back
    ellipse(cr, -1.5, 0.3, 7.4, 2.9);
    fill(cr, grey);
  }
  circle(cr, 6.5, 0, 3);
  fill(cr, it.c1);
  polygon(cr, {8.8, -0.8, 12.5, 0.5, 8.8, 1.4});
  fill(cr, it.c3);
  circle(cr, 7.3, -0.8, 0.7);
  fill(cr, kInk);
}

// The sleeping owl draws its own face, beak and feet and returns early; the rest of the painter is
// for the waking one.
TS_ART(owl) {
  if (wearsAccessory(it)) {  // perched on a leafy branch, gripping it
    const Rgb bark{0.45, 0.3, 0.18};
    // The branch lies behind the bird, and the feet, drawn at the end at y 17.5, land on it. It
    // takes the place of the ground shadow.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 15);
    cairo_curve_to(cr, -8, 16.5, 8, 15.5, 20, 13.5);
    cairo_line_to(cr, 20, 18);
    cairo_curve_to(cr, 8, 20, -8, 20.5, -20, 19.5);
    cairo_close_path(cr);
    fillLinear(cr, lighten(bark, 0.12), darken(bark, 0.25), 0, 14, 0, 20);
    // A step of 2 visits -1 and 1 only, and side mirrors both the place and the tilt of the leaf.
    for (int side = -1; side <= 1; side += 2) {  // a leaf at each end
      cairo_save(cr);
      cairo_translate(cr, side * 14.5, 13.5);
      cairo_rotate(cr, side * 0.6);
      ellipse(cr, 0, -2.5, 2.6, 4.5);
      cairo_restore(cr);
    }
    fillLit(cr, {0.35, 0.6, 0.25}, -18, 8, 18, 16, 0.15);
  } else {
    groundShadow(cr, 0, 18.5, 12, 2.4, light);
  }
  if (!partMissing(it)) {  // ear tufts
    polygon(cr, {-11, -10, -9, -19, -3.5, -12});
    polygon(cr, {11, -10, 9, -19, 3.5, -12});
    fill(cr, darken(it.c1, 0.15));
  }
  ellipse(cr, 0, 2, 12, 15.5);
  fillLit(cr, it.c1, -8, -12, 8, 16, 0.15);
  ellipse(cr, 0, 7, 7.5, 9);
  fill(cr, it.c2);
  if (otherMarking(it)) {  // bold dark spots all down its chest
    cairo_save(cr);
    // The chest is put on the path again for clipping, as its fill emptied it.
    ellipse(cr, 0, 7, 7.5, 9);
    cairo_clip(cr);
    // Even rows shift by -0.6 and odd ones by 1.6. The rightmost spot of an odd row reaches 4.4 +
    // 1.6 + 1.95 = 7.95, past the chest's half width of 7.5, and is trimmed by the clip.
    for (int row = 0; row < 4; ++row)
      for (int k = -1; k <= 1; ++k) circle(cr, k * 4.4 + (row % 2 ? 1.6 : -0.6), 2.6 + row * 3.9, 1.95);
    fill(cr, darken(it.c1, 0.3));
    cairo_restore(cr);
  } else {
    for (int row = 0; row < 3; ++row)
      for (int k = -1; k <= 1; ++k) {
        // cairo_arc would draw a line from any current point, so each feather starts a new path.
        // With y downward, the angles from 0 to pi pass through the bottom and give a cup shape.
        cairo_new_path(cr);
        cairo_arc(cr, k * 3.5 + (row % 2) * 1.7, 3 + row * 3.5, 1.4, 0.2, M_PI - 0.2);
        stroke(cr, darken(it.c2, 0.3), 0.8);
      }
  }
  ellipse(cr, -10.5, 4, 3.5, 9);
  ellipse(cr, 10.5, 4, 3.5, 9);
  fill(cr, darken(it.c1, 0.22));
  if (otherMarking(it)) {  // and pale spots down its folded wings
    // The spots zigzag down each wing, 9.7 from the middle for even k and 10.9 for odd, mirrored
    // by s.
    for (int s = -1; s <= 1; s += 2)
      for (int k = 0; k < 4; ++k) circle(cr, s * (10.3 + (k % 2 ? 0.6 : -0.6)), -1.5 + k * 3.8, 1.45);
    fill(cr, lighten(it.c2, 0.25));
  }
  if (otherState(it)) {  // asleep: both eyes shut, lids drawn down over them
    circle(cr, -5, -6, 5.5);
    circle(cr, 5, -6, 5.5);
    fill(cr, lighten(it.c2, 0.3));
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      // Stopping 0.3 short of each end leaves a shallow curve sagging downward, which reads as a
      // closed lid.
      cairo_arc(cr, s * 5, -6.5, 3.4, 0.3, M_PI - 0.3);
      stroke(cr, kInk, 1.6);
    }
    polygon(cr, {-1.8, -3, 1.8, -3, 0, 1});
    fill(cr, {0.95, 0.62, 0.2});
    ellipse(cr, -3.5, 17.5, 2.5, 1.3);
    ellipse(cr, 3.5, 17.5, 2.5, 1.3);
    fill(cr, {0.95, 0.62, 0.2});
    // Beak and feet are already drawn in this branch, so a change to them has to be made here and
    // at the end of the painter.
    return;
  }
  circle(cr, -5, -6, 5.5);
  circle(cr, 5, -6, 5.5);
  fill(cr, lighten(it.c2, 0.3));
  const Rgb iris = it.c3;
  circle(cr, -5, -6, 3.8);
  fill(cr, iris);
  eye(cr, -5, -6, 2);
  // Variant 1 winks: the right eye becomes a curved lid, while its pale disc, drawn above for both
  // eyes, stays.
  if (it.variant == 1) {
    cairo_new_path(cr);
    cairo_arc(cr, 5, -7, 3.2, 0.3, M_PI - 0.3);
    stroke(cr, kInk, 1.3);
  } else {
    circle(cr, 5, -6, 3.8);
    fill(cr, iris);
    eye(cr, 5, -6, 2);
  }
  polygon(cr, {-1.8, -3, 1.8, -3, 0, 1});
  fill(cr, {0.95, 0.62, 0.2});
  ellipse(cr, -3.5, 17.5, 2.5, 1.3);
  ellipse(cr, 3.5, 17.5, 2.5, 1.3);
  fill(cr, {0.95, 0.62, 0.2});
}

// The brush goes behind the body and the ears behind the head, so their joints are covered.
TS_ART(fox) {
  groundShadow(cr, 0, 18.5, 14, 2.6, light);
  if (!partMissing(it)) {  // the brush
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 17);
    cairo_curve_to(cr, -23, 18, -22, -2, -14, -4);
    cairo_curve_to(cr, -12, 4, -10, 8, -3, 8);
    cairo_close_path(cr);
    fillLit(cr, it.c1, -18, 0, -6, 16, 0.15);
    // The pale tip is a separate shape starting at (-14, 0), laid over the brush after its fill.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 0);
    cairo_curve_to(cr, -17, 1, -18.5, 4, -18, 6);
    cairo_curve_to(cr, -16, 4, -15, 3, -14, 0);
    fill(cr, it.c2);
  }
  ellipse(cr, -1, 6, 8.5, 11);
  fillLit(cr, it.c1, -6, -4, 6, 16, 0.14);
  ellipse(cr, 3, 6, 4, 8);
  fill(cr, it.c2);
  // Dark stockings, or (its other marking) pale ones.
  legs(cr, {1.5, 5}, 10, 18.5, 2.6, otherMarking(it) ? it.c2 : darken(it.c1, 0.45));
  // Comes after the legs and shares their colour c2, so chest and stockings run together where
  // they overlap.
  if (otherMarking(it)) {  // a pale chest and belly
    ellipse(cr, 1, 6.5, 7.5, 10.5);
    fill(cr, it.c2);
  }
  polygon(cr, {0, -12, 1.5, -20, 5.5, -13});
  polygon(cr, {5, -13, 8, -20.5, 10, -12});
  fill(cr, darken(it.c1, 0.1));
  cairo_new_path(cr);
  cairo_move_to(cr, -1, -9);
  cairo_curve_to(cr, -1, -15, 8, -16, 10, -12);
  cairo_line_to(cr, 17, -7);
  cairo_curve_to(cr, 14, -4, 8, -3, 3, -3);
  cairo_curve_to(cr, 0, -3, -1, -6, -1, -9);
  cairo_close_path(cr);
  fillLit(cr, it.c1, 0, -15, 12, -3, 0.12);
  // The pale cheek meets the head's outline at the snout, (17, -7), so move that point in both
  // shapes. The nose is drawn on it afterwards.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, -5.5);
  cairo_line_to(cr, 17, -7);
  cairo_curve_to(cr, 14, -4, 9, -3, 5, -3.2);
  cairo_close_path(cr);
  fill(cr, it.c2);
  circle(cr, 16.8, -7, 1.3);
  fill(cr, kInk);
  eye(cr, 8, -10, 1.1);
}

// The layers run from tail to body, ears and head, so the head covers both ear roots.
TS_ART(rabbit) {
  groundShadow(cr, 0, 18.5, 12, 2.4, light);
  if (!partMissing(it)) {  // the tail
    circle(cr, -11, 8, 4.4);
    fill(cr, lighten(it.c1, 0.6));
  }
  // Its coat all one colour, or (its other marking) a Dutch rabbit's: dark hindquarters and ears.
  const Rgb patch = markingInk(it.c1);
  ellipse(cr, -2, 8, 10, 9.5);
  // The body is left on the path for the marking, whose clip keeps the dark patch inside the coat.
  fillLit(cr, it.c1, -8, 0, 6, 18, 0.14, otherMarking(it));
  if (otherMarking(it)) {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Only this front edge, curving from (1, -2) to (3, 19), shows as drawn. The straight sides at
    // x -14 lie outside the body, whose left end is at -12.
    cairo_move_to(cr, 1, -2);
    cairo_curve_to(cr, -3, 4, -1, 12, 3, 19);
    cairo_line_to(cr, -14, 19);
    cairo_line_to(cr, -14, -2);
    cairo_close_path(cr);
    fillLit(cr, patch, -10, 0, 2, 18, 0.14);
    cairo_restore(cr);
  }
  ellipse(cr, 2, 16.5, 5, 2);
  fill(cr, darken(it.c1, 0.15));
  // Places the root at (x, -7) and turns the ear about it. A negative angle leans it back to the
  // left, a positive one forward. The fills happen before the restore, so the shading turns with
  // the ear.
  auto ear = [&](double x, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, -7);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, -7, 2.6, 7.5);
    fillLit(cr, otherMarking(it) ? patch : it.c1, -2, -14, 2, 0, 0.12);
    ellipse(cr, 0, -7, 1.2, 5.5);
    fill(cr, it.c3);
    cairo_restore(cr);
  };
  // Ears up, one flopped (a shape), or with a detail both laid back.
  ear(4, otherState(it) ? -1.75 : -0.15);
  // Laying the ears back goes before the flop. At 1.9 radians, just over a right angle, the ear
  // tips forward and hangs a little below its root.
  ear(7.5, otherState(it) ? -1.45 : it.variant == 1 ? 1.9 : 0.2);
  circle(cr, 7, -3, 6.5);
  fillLit(cr, it.c1, 3, -9, 11, 3, 0.12);
  ellipse(cr, 9.5, 0, 3.5, 2.4);
  fill(cr, lighten(it.c1, 0.4));
  circle(cr, 12.8, -1.2, 1.1);
  fill(cr, it.c3);
  eye(cr, 9.5, -4.5, 1.2);
}

// The spines are one jagged outline, and the smooth face is laid over its front end.
TS_ART(hedgehog) {
  groundShadow(cr, 0, 17.5, 15, 2.6, light);
  cairo_new_path(cr);
  cairo_move_to(cr, -15, 14);
  const int n = 13;
  // Angles from pi to 2 pi have a negative sine, so with y downward the fan stands above the base
  // line at y 14.
  for (int i = 0; i <= n; ++i) {
    const double a = M_PI + M_PI * i / n;
    // Odd steps are spine tips and even ones the notches between. For i = 1 the tip falls at about
    // (-16.8, 10.7); for i = 0 the notch is at (-13.9, 14).
    const double r = i % 2 ? 16 : 12.5;
    cairo_line_to(cr, -2 + std::cos(a) * r * 0.95, 14 + std::sin(a) * r * 0.85);
  }
  cairo_line_to(cr, 11, 14);
  cairo_close_path(cr);
  fillLit(cr, it.c1, -10, -2, 8, 14, 0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 5, 2);
  cairo_curve_to(cr, 10, 3, 14, 8, 17, 11);
  cairo_curve_to(cr, 14, 15, 8, 16, 4, 15);
  cairo_close_path(cr);
  fillLit(cr, it.c2, 5, 2, 15, 15, 0.12);
  circle(cr, 17, 11, 1.5);
  fill(cr, kInk);
  if (otherState(it)) {  // asleep in its nest: legs tucked under, eye shut, fallen leaves heaped over it
    shutEye(cr, 10, 7.5, 1.6, kInk);
    const Rgb autumn[] = {{0.86, 0.45, 0.14}, {0.72, 0.24, 0.12}, {0.9, 0.68, 0.2}, {0.6, 0.38, 0.18}};
    // One place for each of the ten leaves; lx, ly and the loop's count must stay in step.
    const double lx[] = {-13, -8, -3, 1.5, -10.5, -5.5, -0.5, 3.5, -15, -7};
    const double ly[] = {11, 9, 9.5, 11, 5, 3, 3.5, 6, 9, 0};
    for (int i = 0; i < 10; ++i) {
      cairo_save(cr);
      cairo_translate(cr, lx[i], ly[i]);
      cairo_rotate(cr, i * 1.1);
      ellipse(cr, 0, 0, 3.6, 2);
      cairo_restore(cr);
      // Each leaf is filled by itself, so later ones overlap earlier ones. The restore has already
      // undone the turn, so the light falls from the same side on all of them.
      fillLit(cr, autumn[i % 4], lx[i] - 3, ly[i] - 2, lx[i] + 3, ly[i] + 2, 0.15);
    }
  } else {
    eye(cr, 10, 7, 1.1);
    legs(cr, {-6, 6}, 13, 17.5, 2.8, darken(it.c2, 0.2));
  }
  if (wearsAccessory(it)) {  // apples carried home on its spines
    const double ax[] = {-10, -2.5, 4.5}, ay[] = {3.5, -2.5, 2.5};
    // The apples come after spines and leaves, so they lie on top whether it is awake or asleep.
    // Each has a fill of its own because its highlight is centred 1.5 up and left of its middle.
    for (int i = 0; i < 3; ++i) {
      circle(cr, ax[i], ay[i], 4.6);
      fillRadial(cr, {0.95, 0.4, 0.35}, {0.75, 0.12, 0.12}, ax[i] - 1.5, ay[i] - 1.5, 5.5);
      ellipse(cr, ax[i] + 1.8, ay[i] - 4.4, 2, 1);
      fill(cr, {0.35, 0.65, 0.25});
    }
  }
}

// The one detail that changes the drawing order is the tail: behind the body when awake, in front
// of it when asleep.
TS_ART(cat) {
  groundShadow(cr, 0, 18.5, 12, 2.6, light);
  const bool asleep = otherState(it);
  if (!asleep) {  // its tail up behind it (asleep, wrapped round its paws)
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 16);
    cairo_curve_to(cr, 16, 16, 18, 6, 14, 0);
    stroke(cr, it.c1, 3.2);
  }
  ellipse(cr, 0, 7, 9, 11);
  fillLit(cr, it.c1, -6, -3, 6, 18, 0.14);
  ellipse(cr, 0, 9, 4.5, 7.5);
  fill(cr, it.c2);
  polygon(cr, {-7.5, -10, -6.5, -19, -1.5, -13});
  polygon(cr, {7.5, -10, 6.5, -19, 1.5, -13});
  fill(cr, darken(it.c1, 0.1));
  polygon(cr, {-6.3, -11.5, -5.8, -16.5, -3, -13});
  polygon(cr, {6.3, -11.5, 5.8, -16.5, 3, -13});
  fill(cr, it.c3);
  ellipse(cr, 0, -8, 8, 7);
  fillLit(cr, it.c1, -5, -14, 5, -1, 0.12);
  if (it.variant == 1) {  // a tabby's stripes
    // Three stripes on each flank, at y 2, 6 and 10, slope down towards the belly; the next loop
    // mirrors them.
    for (int i = 0; i < 3; ++i) line(cr, -7, 2 + i * 4, -3.5, 3 + i * 4, 1.4, darken(it.c1, 0.35));
    for (int i = 0; i < 3; ++i) line(cr, 7, 2 + i * 4, 3.5, 3 + i * 4, 1.4, darken(it.c1, 0.35));
    line(cr, 0, -14.5, 0, -12, 1.4, darken(it.c1, 0.35));
  }
  if (asleep) {
    // Starts at (6, 16) like the raised tail, but is stroked after the body so that it passes in
    // front.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 16);
    cairo_curve_to(cr, 0, 20, -12, 19, -11, 12);
    stroke(cr, it.c1, 3.8);
    shutEye(cr, -3, -8.5, 2, kInk);
    shutEye(cr, 3, -8.5, 2, kInk);
  } else {
    ellipse(cr, -3, -9, 1.9, 2.3);
    ellipse(cr, 3, -9, 1.9, 2.3);
    fill(cr, {0.55, 0.75, 0.3});
    // Narrow slits nearly as tall as the iris, 1.9 against 2.3, leave green showing on either
    // side.
    ellipse(cr, -3, -9, 0.7, 1.9);
    ellipse(cr, 3, -9, 0.7, 1.9);
    fill(cr, kInk);
  }
  polygon(cr, {-1.2, -6, 1.2, -6, 0, -4.6});
  fill(cr, it.c3);
  for (int s = -1; s <= 1; s += 2) {
    line(cr, s * 2.5, -5, s * 9, -6, 0.5, {1, 1, 1}, 0.8);
    line(cr, s * 2.5, -4.5, s * 9, -3.5, 0.5, {1, 1, 1}, 0.8);
  }
  if (wearsAccessory(it)) {  // sitting in its wicker basket
    const Rgb wicker{0.78, 0.6, 0.36};
    // The basket is drawn last, so its front hides the cat from the rim down.
    roundRect(cr, -14, 9, 28, 10, 2.5);
    fillLinear(cr, lighten(wicker, 0.1), darken(wicker, 0.25), 0, 9, 0, 19);
    for (int i = 0; i < 6; ++i) line(cr, -11 + i * 4.4, 10, -11 + i * 4.4, 18, 0.7, darken(wicker, 0.35));
    line(cr, -13, 14, 13, 14, 0.7, darken(wicker, 0.35));
    // The rim covers y 8 to 11 and so hides the upper ends of the canes, which start at 10.
    roundRect(cr, -15, 8, 30, 3, 1.5);
    fill(cr, darken(wicker, 0.1));
  }
}

// May call itself once more, at a smaller scale, to put a duckling on its own back.
TS_ART(duck) {
  groundShadow(cr, 0, 17, 14, 2.4, light);
  if (!partMissing(it)) {  // the tail's upturned feathers
    polygon(cr, {-10, 0, -18, -7, -16, 3});
    fill(cr, darken(it.c1, 0.15));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -14, -2);
  cairo_curve_to(cr, -12, 8, -6, 14, 2, 14);
  cairo_curve_to(cr, 11, 14, 14, 7, 12, 1);
  cairo_curve_to(cr, 6, 3, -4, 3, -14, -2);
  cairo_close_path(cr);
  fillLit(cr, it.c1, -8, -2, 6, 14, 0.15);
  // Its wing folded along its side, or (its other state) raised high in a flap.
  const bool flapping = otherState(it);
  // Feather tips from the wing's point down to its root. The first pair repeats the end of the
  // leading edge, (-16, -18), and each pass of the loop draws to the next pair, so five points
  // make four curves.
  const double ex[] = {-16, -14.5, -12.5, -10, -6}, ey[] = {-18, -12.5, -7.5, -2.5, 3};
  // Leaves the wing on the path without painting it, so the same outline can be filled or used as
  // a clip.
  auto wing = [&]() {
    cairo_new_path(cr);
    if (flapping) {
      cairo_move_to(cr, 5, 3);
      cairo_curve_to(cr, 2, -7, -6, -15, -16, -18);
      for (int f = 0; f < 4; ++f)  // the feather tips along its trailing edge
        cairo_curve_to(cr, ex[f] - 2.2, ey[f] + 2.5, ex[f + 1] - 2.6, ey[f + 1] - 0.5, ex[f + 1], ey[f + 1]);
      cairo_close_path(cr);
    } else {
      cairo_move_to(cr, -7, 4);
      cairo_curve_to(cr, -3, 10, 4, 10, 7, 6);
      cairo_curve_to(cr, 3, 4, -3, 3, -7, 4);
    }
  };
  wing();
  if (flapping) {
    // The true keeps the wing for the clip that follows, which holds the feather lines inside it.
    fillLit(cr, it.c2, -12, -16, 4, 3, 0.14, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Only the three inner tips get a line. For f = 1 it runs from (1.4, -0.2) to (-14.2, -12.7).
    for (int f = 1; f < 4; ++f) line(cr, 2 - f * 0.6, 1 - f * 1.2, ex[f] + 0.3, ey[f] - 0.2, 0.6, darken(it.c2, 0.3));
    cairo_restore(cr);
  } else {
    fill(cr, it.c2);
  }
  if (otherMarking(it)) {  // a bright patch on the wing
    cairo_save(cr);
    // The outline has been used up by the fill or the clip, so it is built again to trim the
    // patch.
    wing();
    cairo_clip(cr);
    if (flapping)
      polygon(cr, {-16, -13, -9, -17, -4, -8, -11, -4});
    else
      cairo_rectangle(cr, -2, 2, 6, 10);
    fill(cr, {0.2, 0.35, 0.75});
    cairo_restore(cr);
  }
  circle(cr, 7, -6, 6.5);
  fillLit(cr, it.c3, 3, -12, 11, 0, 0.14);
  cairo_new_path(cr);
  cairo_move_to(cr, 12, -6.5);
  cairo_curve_to(cr, 16, -7.5, 19, -6, 19, -4.5);
  cairo_curve_to(cr, 17, -3, 14, -3, 12, -3.5);
  cairo_close_path(cr);
  fill(cr, {0.98, 0.58, 0.15});
  eye(cr, 9, -8, 1.2);
  if (wearsAccessory(it)) {  // a downy duckling riding on its back
    // A new item with just kind, seed and colours, not a copy of the parent: a copy would carry
    // over the accessory, and the call below would then never stop.
    Item duckling;
    duckling.kind = Kind::Duck, duckling.seed = it.seed;
    duckling.c1 = {0.98, 0.85, 0.3}, duckling.c2 = {0.93, 0.74, 0.2}, duckling.c3 = {0.99, 0.88, 0.38};
    // On a yellow parent, with much red and little blue, a yellow duckling would hardly show, so
    // it turns brown. A parent of {0.98, 0.85, 0.3} is such a case.
    if (it.c1.r > 0.9 && it.c1.b < 0.4) duckling.c1 = duckling.c3 = {0.62, 0.48, 0.3}, duckling.c2 = {0.5, 0.38, 0.24};
    cairo_save(cr);
    // The move comes before the scale, so it counts in the parent's units. The duckling's lowest
    // point, y 14, lands at 14 * 0.66 - 3.5 = 5.7, within the parent's body.
    cairo_translate(cr, -6, -3.5);
    cairo_scale(cr, 0.66, 0.66);
    duck(cr, duckling, light);
    cairo_restore(cr);
  }
}

}  // namespace ts::levelgen::art
