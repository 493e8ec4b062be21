// Trees, flowers and other plants.
#include <cmath>

#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// One round clump of leaves: its centre and radius in the unit box.
struct Puff {
  double x, y, r;
};

// A leafy mass: a darker copy offset down-right for depth, then the lit mass.
void foliage(cairo_t* cr, const Puff* p, int n, Rgb c, double top, double bottom) {
  // All the circles go into one path before each fill, so overlaps show no seams and the gradient
  // spans the whole mass. The dark copy has to come first or it would cover the lit one.
  for (int i = 0; i < n; ++i) circle(cr, p[i].x + 1.2, p[i].y + 1.6, p[i].r);
  fill(cr, darken(c, 0.28));
  for (int i = 0; i < n; ++i) circle(cr, p[i].x, p[i].y, p[i].r);
  fillLinear(cr, lighten(c, 0.16), darken(c, 0.1), -8, top, 6, bottom);
}

// Scatters shaded dots over an ellipse centred on (cx, cy). Each takes two numbers from r, so
// changing n alters whatever the caller draws from r afterwards.
void dots(cairo_t* cr, Rng& r, int n, double cx, double cy, double rx, double ry, double size, Rgb c) {
  for (int i = 0; i < n; ++i) {
    // The square root spreads the dots evenly by area; without it they would crowd the centre. A
    // draw of 0.25 gives d = 0.5, so a quarter of them fall within half the radius, which is a
    // quarter of the area.
    const double a = r.uniform(0, 2 * M_PI), d = std::sqrt(r.uniform());
    const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
    circle(cr, x, y, size);
    fillLit(cr, c, x - size, y - size, x + size, y + size, 0.2);
    sheen(cr, x - size * 0.3, y - size * 0.35, size * 0.45, size * 0.35, 0.7);
  }
}

// Blossom over a leafy mass: small five-petalled flowers, pale, with a warm eye.
void blossom(cairo_t* cr, const double* xs, const double* ys, int n, double r, Rgb petals) {
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 5; ++k) {
      // Adding i, in radians, turns each flower differently from the one before. Petals reach
      // 0.55r + 0.5r = 1.05r from the centre, about 4 for an r of 3.8.
      const double a = k * 2 * M_PI / 5 + i;
      circle(cr, xs[i] + std::cos(a) * r * 0.55, ys[i] + std::sin(a) * r * 0.55, r * 0.5);
    }
  fill(cr, petals);
  for (int i = 0; i < n; ++i) circle(cr, xs[i], ys[i], r * 0.28);
  fill(cr, {0.98, 0.78, 0.3});
}

void leaf(cairo_t* cr, double x, double y, double len, double width, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // This adds to the current path without clearing it, so callers must have filled or stroked
  // whatever they drew before.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -width, len * 0.75, -width, len, 0);
  cairo_curve_to(cr, len * 0.75, width, len * 0.3, width, 0, 0);
  cairo_close_path(cr);
  fillLinear(cr, lighten(c, 0.12), darken(c, 0.15), 0, -width, 0, width);
  cairo_restore(cr);
}

// A slight S from (x0, y0) to (x1, y1), its control points a third and two thirds of the way
// along, pushed 1.5 right and then 1.5 left. The round line cap it sets stays on cr afterwards.
void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + 1.5, (y0 * 2 + y1) / 3, x1 - 1.5, (y0 + y1 * 2) / 3, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, c, w);
}
}  // namespace

TS_ART(tree) {
  // Seeding from the item makes the same tree come out the same every time. The order of draws
  // matters: the five puffs take theirs first, so an extra draw before the fruit or flowers would
  // move them all.
  Rng r(it.seed);
  groundShadow(cr, 2, 17.5, 13, 3.2, light);
  polygon(cr, {-2.8, 18.5, 2.8, 18.5, 1.6, 2, -1.6, 2});
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), -3, 0, 3, 0);
  Puff p[5] = {{-8, -2, 8.5}, {8, -2.5, 8.5}, {0, -10, 9.5}, {-3, -5, 9}, {4, -6, 9}};
  for (auto& q : p) q.x += r.uniform(-1.2, 1.2), q.y += r.uniform(-1, 1);
  foliage(cr, p, 5, it.c1, -20, 6);
  sheen(cr, -4, -12, 6, 4, light.sheen * 0.5);
  if (it.variant == 1) dots(cr, r, 7, 0, -5, 11, 8, 1.9, it.c3);
  // Small flowers scattered evenly by area, as in dots, but gathered into one path and filled flat
  // in a single colour.
  if (it.variant == 2) {
    for (int i = 0; i < 14; ++i) {
      const double a = r.uniform(0, 2 * M_PI), d = std::sqrt(r.uniform());
      circle(cr, std::cos(a) * 12 * d, -5 + std::sin(a) * 9 * d, 1.3);
    }
    fill(cr, lighten(it.c3, 0.3));
  }
  if (oneMore(it)) {  // ripe apples among the leaves
    // Red apples, or golden ones among red fruit.
    const Rgb apple = it.c3.r > 0.8 && it.c3.g < 0.6 ? Rgb{0.97, 0.8, 0.25} : Rgb{0.64, 0.08, 0.1};
    // Fixed places, not random ones, keep the nine large apples spread over the crown and leave
    // the draws from r unchanged.
    const double ax[] = {-10, -4, 3, 10, -7, 0, 7, -2, 5}, ay[] = {-3, -11, -14, -5, 4, -1, 3, -7, -8};
    for (int i = 0; i < 9; ++i) {
      circle(cr, ax[i], ay[i], 3.2);
      fillLit(cr, apple, ax[i] - 2, ay[i] - 2, ax[i] + 2, ay[i] + 2, 0.2);
    }
  }
  if (otherState(it)) {  // in blossom
    const double bx[] = {-10, -3, 5, 11, -6, 3, 8}, by[] = {-3, -13, -12, -4, 3, -5, 3};
    blossom(cr, bx, by, 7, 3.8, {1, 0.84, 0.9});
  }
  if (wearsAccessory(it)) {  // a tree house in its boughs, a ladder up the trunk
    const Rgb wood{0.62, 0.42, 0.24};
    for (double x : {2.6, 5.6}) line(cr, x, 2, x, 18, 0.8, darken(wood, 0.2));
    for (int i = 0; i < 5; ++i) line(cr, 2.6, 5 + i * 3, 5.6, 5 + i * 3, 0.7, darken(wood, 0.2));
    cairo_save(cr);
    // Enlarges the house about (8, 0), leaving the ladder at its own size. The floor's lower edge
    // goes from y 1.6 to 1.92 and so still meets the ladder's top at 2.
    cairo_translate(cr, 8, 0);
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -8, 0);
    roundRect(cr, 2, -9, 12, 9, 0.6);
    fillLinear(cr, lighten(wood, 0.15), darken(wood, 0.2), 2, 0, 14, 0);
    for (int i = 1; i < 4; ++i) line(cr, 2.2, -9 + i * 2.3, 13.8, -9 + i * 2.3, 0.4, darken(wood, 0.3));
    roundRect(cr, 5.5, -6.5, 4, 4, 0.4);
    fill(cr, {0.22, 0.16, 0.12});
    polygon(cr, {0.5, -8.5, 8, -15, 15.5, -8.5});
    fillLinear(cr, {0.8, 0.3, 0.22}, {0.55, 0.16, 0.12}, 0, -15, 0, -8.5);
    roundRect(cr, 0, -0.4, 16, 2, 0.5);
    fill(cr, darken(wood, 0.15));
    cairo_restore(cr);
  }
}

TS_ART(pine) {
  if (oneMore(it)) {  // young pines grown up at its foot, a little behind it
    Item young = it;
    // Clearing these makes the young pines plain and ends the recursion. The flags are kept, so
    // young pines beside a snowy one are snowy as well.
    young.count = 0, young.parts = 0, young.variant = 0;
    for (int side = -1; side <= 1; side += 2) {
      const double s = side > 0 ? 0.56 : 0.48;
      cairo_save(cr);
      // Sets each young pine against the side of the box with its foot at y 19. The lowest boughs
      // are 12.5 wide each way, so at scale 0.56 the tree stands at x 13 and reaches 13 + 7 = 20;
      // on the left 0.48 gives -14 and -20.
      cairo_translate(cr, side * (20 - 12.5 * s), 19);
      cairo_scale(cr, s, s);
      cairo_translate(cr, 0, -19);
      pine(cr, young, light);
      cairo_restore(cr);
    }
  }
  groundShadow(cr, 2, 18, 11, 3, light);
  roundRect(cr, -1.8, 11, 3.6, 8, 0.8);
  fill(cr, it.c2);
  const int n = it.variant == 0 ? 3 : 4;
  // Each tier starts 0.55h below the one above, so this height makes any number of tiers span 31
  // in all. Three tiers get about 14.8 each, four about 11.7, and both end at y 11.5, just over
  // the trunk's top at 11.
  const double h = 31.0 / (1 + 0.55 * (n - 1));
  // Works from the bottom up so that each tier overlaps the one below it.
  for (int i = n - 1; i >= 0; --i) {
    const double yTop = -19.5 + i * h * 0.55, yBot = yTop + h;
    // Half widths grow evenly from 6 at the top to 12.5 at the bottom: 6, 9.25 and 12.5 for three
    // tiers. The test on n avoids dividing by zero with a single tier.
    const double w = 6 + (n > 1 ? i * 6.5 / (n - 1) : 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, yTop);
    cairo_curve_to(cr, w * 0.3, yTop + h * 0.45, w * 0.75, yBot - h * 0.2, w, yBot);
    cairo_curve_to(cr, w * 0.4, yBot + 1.6, -w * 0.4, yBot + 1.6, -w, yBot);
    cairo_curve_to(cr, -w * 0.75, yBot - h * 0.2, -w * 0.3, yTop + h * 0.45, 0, yTop);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.14), darken(it.c1, 0.22), -w, 0, w, 0, true);
    if (it.flags & kSnowy) {  // snow lying on its boughs
      cairo_save(cr);
      cairo_clip(cr);
      // On the top tier the snow starts above the tip. On the others it starts 0.35h down, hidden
      // under the tier above, which ends 0.45h down, so no bare strip shows between them.
      const double y0 = i == 0 ? yTop - 1 : yTop + h * 0.35, y1 = yTop + h * (i == 0 ? 0.62 : 0.86);
      cairo_new_path(cr);
      cairo_move_to(cr, -w - 1, y0);
      cairo_line_to(cr, w + 1, y0);
      const int scallops = 4;
      // The snow's lower edge runs from right to left in four scallops, one unit beyond the tier
      // on both sides; the clip cuts it to the boughs.
      for (int k = 0; k < scallops; ++k) {
        const double xa = w + 1 - k * (2 * w + 2) / scallops, xb = xa - (2 * w + 2) / scallops;
        cairo_curve_to(cr, xa, y1 + 1.2, xb, y1 + 1.2, xb, y1 - 0.8);
      }
      cairo_close_path(cr);
      fillLinear(cr, {1, 1, 1}, {0.8, 0.86, 0.95}, 0, y0, 0, y1);
      cairo_restore(cr);
    }
    // Drops the outline that the fill kept when there was no snow to use it. After the last tier
    // it would otherwise join the first bauble's path.
    cairo_new_path(cr);
  }
  if (wearsAccessory(it)) {  // dressed for the winter feast: a gold star on top, baubles on its boughs
    const double bx[] = {-3, 3.5, -6.5, 1, 7.5, -10, -3, 5.5, 10.5};
    const double by[] = {-7, -4, 1, 3.5, 5, 12, 10.5, 13, 13.5};
    const Rgb baubles[] = {{0.85, 0.12, 0.15}, {0.2, 0.4, 0.9}, {0.98, 0.8, 0.2}};
    for (int i = 0; i < 9; ++i) {
      circle(cr, bx[i], by[i], 2.7);
      fillLit(cr, baubles[i % 3], bx[i] - 2.5, by[i] - 2.5, bx[i] + 2.5, by[i] + 2.5, 0.25);
    }
    // Named in full because plain star here would mean the drawing of that name in this namespace,
    // which takes other arguments.
    paint::star(cr, 0, -15, 5, 2.2, 5, 0);
    fillLit(cr, {1, 0.84, 0.2}, -4, -20, 4, -12, 0.2);
  }
}

TS_ART(bush) {
  Rng r(it.seed);
  groundShadow(cr, 1, 14, 18, 3.5, light);
  Puff p[5] = {{0, -3, 11}, {-9, 4, 8.5}, {9, 4, 8.5}, {-4, 6, 8.5}, {5, 7, 8}};
  // Shifts each puff by up to one unit so bushes differ by seed, and uses up ten draws before any
  // fruit or flowers are placed.
  for (auto& q : p) q.x += r.uniform(-1, 1), q.y += r.uniform(-1, 1);
  foliage(cr, p, 5, it.c1, -14, 14);
  sheen(cr, -4, -8, 6, 3.5, light.sheen * 0.45);
  if (it.variant == 1) dots(cr, r, 8, 0, 2, 13, 8, 1.8, it.c3);
  if (oneMore(it)) {  // clusters of ripe berries among the leaves, each with its shine
    // Deep red berries, or near-black ones on a bush that flowers red.
    const Rgb berry = it.c3.r > 0.7 && it.c3.g < 0.5 ? Rgb{0.2, 0.12, 0.3} : Rgb{0.8, 0.08, 0.16};
    const double cx[] = {-9, 1, 10, -3, 7}, cy[] = {1, -7, 2, 9, 10};
    for (int c = 0; c < 5; ++c)
      for (int k = 0; k < 3; ++k) {
        // Three berries in a triangle with the middle one raised: the cluster at (-9, 1) has them
        // at (-11.9, 1.4), (-9, -1.4) and (-6.1, 1.4). Each is laid over a dark disc set down and
        // to the right, which parts it from the leaves.
        const double x = cx[c] + (k - 1) * 2.9, y = cy[c] + (k == 1 ? -2.4 : 0.4);
        circle(cr, x + 0.4, y + 0.6, 2.6);
        fill(cr, darken(it.c1, 0.45));
        circle(cr, x, y, 2.5);
        fillLit(cr, berry, x - 2, y - 2, x + 2, y + 2, 0.2);
        circle(cr, x - 0.8, y - 0.9, 0.8);
        fill(cr, {1, 1, 1}, 0.8);
      }
  }

  if (it.variant == 2) {
    for (int i = 0; i < 7; ++i) {
      const double a = r.uniform(0, 2 * M_PI), d = std::sqrt(r.uniform());
      const double x = std::cos(a) * 12 * d, y = 2 + std::sin(a) * 8 * d;
      // Each flower takes a third number from r for its turn, and is finished with its eye before
      // the next, so a later one overlaps an earlier one whole.
      paint::star(cr, x, y, 2.8, 1.3, 5, r.uniform(0, 1));
      fill(cr, it.c3);
      circle(cr, x, y, 0.9);
      fill(cr, {1, 0.95, 0.6});
    }
  }
  if (wearsAccessory(it)) {  // a robin perched on its top, its red breast to the light
    Item robin;
    robin.kind = Kind::Bird, robin.variant = 1, robin.seed = it.seed;
    robin.c1 = {0.52, 0.36, 0.24}, robin.c2 = {0.4, 0.27, 0.18}, robin.c3 = {0.25, 0.18, 0.12};
    cairo_save(cr);
    cairo_translate(cr, 3, -11);
    cairo_scale(cr, 0.75, 0.75);
    art::bird(cr, robin, light);
    // The red breast goes over the finished bird but inside the same scaled frame, so it keeps its
    // place if the robin is moved or resized.
    ellipse(cr, 6, 2, 5.2, 4.2);
    fillLit(cr, {0.9, 0.36, 0.16}, 2, -2, 11, 6, 0.15);
    cairo_restore(cr);
  }
}

TS_ART(flower) {
  groundShadow(cr, 1, 18.5, 7, 1.8, light);
  // Comes before the main stem, leaves and bloom so that it sits behind them.
  if (oneMore(it)) {  // a second bloom on a side stem
    stem(cr, 0.3, 13, 11, 4, 1.5, it.c2);
    for (int i = 0; i < 5; ++i) {
      const double a = 2 * M_PI * i / 5 + 0.3;
      ellipse(cr, 11.2 + std::cos(a) * 4.7, 3 + std::sin(a) * 4.7, 4.4, 4.4);
    }
    fillLinear(cr, lighten(it.c1, 0.25), darken(it.c1, 0.05), 7, 0, 16, 0);
    circle(cr, 11.2, 3, 2.8);
    fill(cr, it.c3);
  }
  stem(cr, 0, -5, 0.5, 19, 2, it.c2);
  leaf(cr, 0.4, 12, 9, 3, -0.5, it.c2);
  leaf(cr, 0.2, 9, 8, 2.8, M_PI + 0.45, it.c2);
  const double cy = -6;
  const int n = it.variant == 1 ? 11 : it.variant == 2 ? 4 : 5;
  for (int i = 0; i < n; ++i) {
    // Keeps the last petals of the ring: 9 and 10 of eleven, or just the last one of four or five.
    if (partMissing(it) && i < n - (n > 6 ? 2 : 1)) continue;  // petals fallen: one or two left
    // Four petals are turned by 45 degrees so that they lie on the diagonals.
    const double a = 2 * M_PI * i / n + (it.variant == 2 ? M_PI / 4 : 0);
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * (it.variant == 2 ? 5.5 : 6.5), cy + std::sin(a) * (it.variant == 2 ? 5.5 : 6.5));
    // Each petal is turned to point outwards and filled in its own frame, so its gradient runs
    // from the pale inner end to the darker tip in every direction.
    cairo_rotate(cr, a);
    if (it.variant == 1)
      ellipse(cr, 0, 0, 6, 1.9);
    else if (it.variant == 2)
      ellipse(cr, 0, 0, 6, 5.5);
    else
      ellipse(cr, 0, 0, 6, 4.6);
    fillLinear(cr, lighten(it.c1, 0.25), darken(it.c1, 0.05), -6, 0, 6, 0);
    cairo_restore(cr);
  }
  // The eye is drawn last to cover the petals' inner ends, which reach almost to the centre: 6.5 -
  // 6 = 0.5 for the five-petalled flower.
  circle(cr, 0, cy, it.variant == 2 ? 3 : 4);
  fillRadial(cr, lighten(it.c3, 0.3), darken(it.c3, 0.15), -1, cy - 1, 4.5);
}

TS_ART(tulip) {
  groundShadow(cr, 1, 18.5, 6, 1.6, light);
  stem(cr, 0, -2, 0, 19, 2, it.c2);
  leaf(cr, 0, 17, 13, 3.4, -1.15, it.c2);
  leaf(cr, 0, 17, 12, 3.4, M_PI + 1.05, it.c2);
  // Tested before the open state and returning early, so a tulip with both shows the seed head,
  // whatever its variant.
  if (partMissing(it)) {  // its petals fallen: the green seed head left on the stem, two petals at its foot
    ellipse(cr, 0, -4, 2.6, 4);
    fillLit(cr, lighten(it.c2, 0.1), -2, -8, 2, 0, 0.2);
    circle(cr, 0, -8.3, 1.2);
    fill(cr, darken(it.c2, 0.2));
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_translate(cr, s * 7.5, 18);
      cairo_rotate(cr, s * 0.25);
      ellipse(cr, 0, 0, 4.2, 1.5);
      // Undoing the turn after each petal lets both share one path and one gradient, while the
      // shapes already laid keep their tilt.
      cairo_restore(cr);
    }
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -7, 0, 7, 0);
    return;
  }
  cairo_new_path(cr);
  if (otherState(it)) {  // the bloom opened wide in the sun, its eye showing
    // Each ellipse has its lower end at the origin, where the stem meets the bloom. Turning about
    // that point in steps of 0.5 radians, from -1 to 1, opens them into a fan.
    for (int k = -2; k <= 2; ++k) {
      cairo_save(cr);
      cairo_rotate(cr, k * 0.5);
      ellipse(cr, 0, -8.5, 4.2, 8.5);
      cairo_restore(cr);
    }
  } else if (it.variant == 0) {
    cairo_move_to(cr, -7, -13);
    cairo_line_to(cr, -3.5, -9);
    cairo_line_to(cr, 0, -15);
    cairo_line_to(cr, 3.5, -9);
    cairo_line_to(cr, 7, -13);
    cairo_curve_to(cr, 8, -4, 5, 1, 0, 1);
    cairo_curve_to(cr, -5, 1, -8, -4, -7, -13);
  } else {
    cairo_move_to(cr, 0, -16);
    cairo_curve_to(cr, 8, -15, 8, 1, 0, 1);
    cairo_curve_to(cr, -8, 1, -8, -15, 0, -16);
  }
  // Closes and fills whichever of the three outlines was laid above, so they share one gradient.
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -7, 0, 7, 0);
  // The open bloom gets its dark eye and stops here, without the sheen meant for the closed cup.
  if (otherState(it)) {
    circle(cr, 0, -3, 2.3);
    fill(cr, {0.16, 0.14, 0.12});
    return;
  }
  sheen(cr, -2.5, -8, 2, 4, 0.35);
}

TS_ART(sunflower) {
  groundShadow(cr, 1, 18.5, 7, 1.8, light);
  stem(cr, 0, -6, 0.5, 19, 2.4, it.c2);
  leaf(cr, 0.5, 10, 10, 3.5, -0.4, it.c2);
  leaf(cr, 0.3, 6, 9, 3.2, M_PI + 0.4, it.c2);
  // Drawn before the main head so that it stays behind it where they come close.
  if (oneMore(it)) {  // a second, younger head on a side stem
    stem(cr, 0.4, 12, 11.5, 5, 1.8, it.c2);
    for (int i = 0; i < 12; ++i) {
      const double a = 2 * M_PI * i / 12;
      cairo_save(cr);
      cairo_translate(cr, 11.5 + std::cos(a) * 5.6, 4 + std::sin(a) * 5.6);
      cairo_rotate(cr, a);
      ellipse(cr, 0, 0, 3.4, 1.7);
      fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.1), -3, 0, 3, 0);
      cairo_restore(cr);
    }
    circle(cr, 11.5, 4, 4);
    fillRadial(cr, lighten(it.c3, 0.15), darken(it.c3, 0.3), 10.9, 3.4, 4.4);
  }
  const double cy = -8;
  for (int i = 0; i < 14; ++i) {
    // Petals 0 to 6 remain, at angles from 0 to about 154 degrees. With y running down that is the
    // lower half of the ring, so the top is left bare.
    if (partMissing(it) && i >= 7) continue;  // petals fallen
    const double a = 2 * M_PI * i / 14;
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * 8, cy + std::sin(a) * 8);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, 4.5, 1.9);
    fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.1), -4, 0, 4, 0);
    cairo_restore(cr);
  }
  circle(cr, 0, cy, 5.5);
  fillRadial(cr, lighten(it.c3, 0.15), darken(it.c3, 0.3), -1, cy - 1, 6);
}

TS_ART(mushroom) {
  // Draws one mushroom with its own shadow, at scale s about its own origin placed at (x, y). Its
  // foot is at y + 16s: the single large one at (0, 2) with scale 1.1 stands at 19.6. Colours and
  // the missing ring come from the item, so all mushrooms in a drawing share them.
  auto one = [&](double x, double y, double s, bool spots) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    groundShadow(cr, 1, 16, 12, 2.6, light);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 0);
    cairo_curve_to(cr, -4.5, 8, -5, 14, -5.5, 16);
    cairo_line_to(cr, 5.5, 16);
    cairo_curve_to(cr, 5, 14, 4.5, 8, 4, 0);
    cairo_close_path(cr);
    fillLinear(cr, it.c2, darken(it.c2, 0.2), -5, 0, 5, 0);
    if (!partMissing(it)) {  // the ring round its stem
      ellipse(cr, 0, 5, 6.5, 2.6);
      fill(cr, darken(it.c2, 0.4));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -15, 1);
    cairo_curve_to(cr, -15, -16, 15, -16, 15, 1);
    // The underside sags to about y 2.9 in the middle and hides the stem's flat top at y 0, so the
    // cap has to be drawn after the stem.
    cairo_curve_to(cr, 8, 3.5, -8, 3.5, -15, 1);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), -6, -12, 6, 3);
    if (spots) {  // white spots
      circle(cr, -6, -5, 2.6);
      circle(cr, 2, -8.5, 2.2);
      circle(cr, 8, -3, 2);
      circle(cr, -1, -2, 1.6);
      fill(cr, lighten(it.c3, 0.5));
    }
    sheen(cr, -5, -9, 5, 2.5, 0.4);
    cairo_restore(cr);
  };
  if (it.variant == 2) {
    // The smaller spotted one is drawn first and so stands behind the larger plain one.
    one(6, 4, 0.65, true);
    one(-4, 0, 0.95, false);
  } else {
    one(0, 2, 1.1, it.variant == 0);
  }
  // Stands at the left of a pair and at the right of a single mushroom. It has spots except beside
  // the plain variant 1.
  if (oneMore(it)) one(it.variant == 2 ? -10.5 : 10.5, 9.8, 0.62, it.variant != 1);  // a young one come up at its foot
  if (wearsAccessory(it)) {                                                          // a snail come to feed at its foot
    // Placed on the opposite side from the young mushroom, so both details can appear together.
    drawGuest(cr, it, {Kind::Snail, art::snail, 0, {0.85, 0.54, 0.29}, {0.85, 0.78, 0.66}, {}},
              it.variant == 2 ? 9.5 : -10, 10.5, 0.6, light);
  }
}

TS_ART(fern) {
  groundShadow(cr, 0, 17.5, 13, 2.6, light);
  const double angles[] = {-2.5, -2.1, -1.57, -1.05, -0.65};
  for (int f = 0; f < 5; ++f) {
    const double a = angles[f], len = f == 2 ? 34 : 27;
    // The sideways reach is cut to three quarters, which keeps the fronds upright. The middle one,
    // 34 long, ends at y -17; the leftmost, 27 long at -2.5 radians, ends near (-16.2, 0.8).
    const double ex = std::cos(a) * len * 0.75, ey = 17 + std::sin(a) * len;
    const double mx = ex * 0.35, my = 17 + (ey - 17) * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 17);
    cairo_curve_to(cr, mx, my, ex * 0.8, ey + 2, ex, ey);
    stroke(cr, darken(it.c1, 0.2), 1.1);
    for (int k = 1; k < 9; ++k) {
      const double t = k / 9.0;
      // Works out the point at t on the same cubic curve as the frond's stroke; the starting x is
      // 0, so its term drops out. The control points here must match those in the cairo_curve_to
      // above, or the leaflets come away from the stalk.
      const double px = 3 * (1 - t) * (1 - t) * t * mx + 3 * (1 - t) * t * t * ex * 0.8 + t * t * t * ex;
      const double py = (1 - t) * (1 - t) * (1 - t) * 17 + 3 * (1 - t) * (1 - t) * t * my +
                        3 * (1 - t) * t * t * (ey + 2) + t * t * t * ey;
      // Leaflets shorten towards the tip, from about 5.1 at the first pair to 2.1 at the eighth.
      const double l = 5.5 * (1 - t * 0.7);
      leaf(cr, px, py, l, 1.3, a - 1.2, f % 2 ? it.c1 : lighten(it.c1, 0.08));
      leaf(cr, px, py, l, 1.3, a + 1.2, it.c1);
    }
  }
}

TS_ART(seaweed) {
  // Three fronds or five; with a detail, two more grown up between them.
  const int n = (it.variant == 0 ? 3 : 5) + (oneMore(it) ? 2 : 0);
  for (int i = 0; i < n; ++i) {
    // Spaces the fronds evenly from x -8 to 8, or from -11 to 11 when there are seven. There are
    // at least three, so n - 1 is never zero. Odd ones are 36 tall and the others 30.
    const double x0 = -8 - (n > 5 ? 3 : 0) + (16.0 + (n > 5 ? 6 : 0)) * i / (n - 1), h = 30 + (i % 2) * 6;
    // Neighbouring fronds get different phases so they don't sway in step, and the seed shifts the
    // whole plant's pattern.
    const double ph = i * 1.3 + it.seed % 7;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 20);
    for (int k = 1; k <= 12; ++k) {
      const double t = k / 12.0;
      // Multiplying the sway by t holds the root still at x0 and lets the tip swing by up to 3.2.
      cairo_line_to(cr, x0 + std::sin(ph + t * 6) * 3.2 * t, 20 - h * t);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb c = i % 2 ? it.c1 : it.c2;
    stroke(cr, darken(c, 0.15), 4.2, 1, true);
    cairo_translate(cr, -0.8, 0);
    stroke(cr, lighten(c, 0.2), 1.4, 0.8);
    cairo_translate(cr, 0.8, 0);
  }
  if (wearsAccessory(it)) {  // a little striped fish nosing among its fronds
    drawGuest(cr, it, {Kind::Fish, art::fish, 1, {0.96, 0.55, 0.16}, {0.8, 0.4, 0.1}, {1, 1, 1}}, 3, 1, 0.74, light);
  }
}

TS_ART(grass) {
  Rng r(it.seed);
  for (int i = 0; i < 7; ++i) {
    // Every blade takes three numbers from r in a fixed order: its place, then how far its tip
    // leans, then the tip's height.
    const double x = -10 + i * 3.4 + r.uniform(-1, 1);
    const double tipX = x + r.uniform(-5, 5), tipY = r.uniform(-6, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 1.6, 20);
    cairo_curve_to(cr, x - 1, 12, tipX, tipY + 6, tipX, tipY);
    cairo_curve_to(cr, tipX + 0.4, tipY + 6, x + 1.6, 12, x + 1.6, 20);
    cairo_close_path(cr);
    fill(cr, i % 2 ? it.c1 : lighten(it.c1, 0.15));
  }
}

TS_ART(pottedPlant) {
  Rng r(it.seed);
  groundShadow(cr, 1, 18.5, 10, 2, light);
  // Fresh, or (its other state) wilted for want of water: drooping and gone pale.
  const bool wilted = otherState(it);
  const Rgb leafy = wilted ? mix(it.c1, {0.7, 0.56, 0.26}, 0.75) : it.c1;
  cairo_save(cr);
  if (wilted && it.variant == 1) {  // the cactus slumped over to one side
    // Turns the cactus about (0, 5), near the pot's rim, so its base stays in the soil. At 0.75
    // radians the crown goes from (0, -16) to about (14.3, -10.4).
    cairo_translate(cr, 0, 5);
    cairo_rotate(cr, 0.75);
    cairo_translate(cr, 0, -5);
  }
  if (it.variant == 1) {
    // The body goes down to y 8, below the pot's rim; the pot is drawn later and covers its lower
    // end.
    roundRect(cr, -4.5, -16, 9, 24, 4.5);
    roundRect(cr, -11, -6, 5, 10, 2.5);
    roundRect(cr, 6, -10, 5, 9, 2.5);
    fillLinear(cr, lighten(leafy, 0.15), darken(leafy, 0.2), -8, 0, 8, 0);
    // Two short pieces bridge the gaps between the arms and the body.
    roundRect(cr, -7, 1, 4, 3, 1.5);
    roundRect(cr, 4, -2, 3, 3, 1.5);
    fill(cr, leafy);
    for (int i = 0; i < 6; ++i)
      line(cr, -2 + (i % 3) * 2, -13 + i * 3.5, -1.5 + (i % 3) * 2, -12 + i * 3.5, 0.7, lighten(leafy, 0.5));
    if (oneMore(it)) {  // a flower on its crown
      paint::star(cr, 0, -16, 4.2, 2, 5, 0.2);
      fill(cr, it.c3);
      circle(cr, 0, -16, 1.3);
      fill(cr, {1, 0.92, 0.55});
    }
  } else {
    for (int i = 0; i < 7; ++i) {
      // Leaves fan out on both sides of straight up. Fresh, the outermost lean 3 * 0.42 = 1.26
      // radians; wilted, 3 * 0.85 = 2.55, past the horizontal at 1.57, so they hang down.
      const double a = -M_PI / 2 + (i - 3) * (wilted ? 0.85 : 0.42) + r.uniform(-0.1, 0.1);
      const double len = (13 + (i % 2) * 3) * (wilted ? 0.85 : 1);
      leaf(cr, 0, 5, len, wilted ? 2.8 : 3.6, a, i % 2 ? leafy : lighten(leafy, 0.1));
    }
    if (it.variant == 2 || oneMore(it)) {  // flowers (one more with a detail)
      const int flowers = (it.variant == 2 ? 3 : 0) + (oneMore(it) ? 1 : 0);
      for (int i = 0; i < flowers; ++i) {
        // Flowers stand at x -6, 0, 6 and 12, alternating in height between -10 and -14. A single
        // one has the -6 taken back out and sits at the centre.
        const double x = -6 + i * 6 - (flowers == 1 ? -6 : 0), y = -10 + (i % 2) * -4;
        paint::star(cr, x, y, 3.6, 1.8, 5, 0.3 * i);
        fill(cr, it.c3);
        circle(cr, x, y, 1.1);
        fill(cr, {1, 0.92, 0.55});
      }
    }
  }
  // Undoes the cactus's lean before the saucer and pot, which must stay level.
  cairo_restore(cr);
  if (!partMissing(it)) {  // the saucer
    // Drawn before the pot, which then stands in it.
    ellipse(cr, 0, 18.5, 10, 1.8);
    fill(cr, darken(it.c2, 0.3));
  }
  polygon(cr, {-8, 5, 8, 5, 6, 19, -6, 19});
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), -8, 0, 8, 0);
  roundRect(cr, -9, 3.5, 18, 4, 1);
  fillLinear(cr, lighten(it.c2, 0.25), darken(it.c2, 0.1), -9, 0, 9, 0);
  if (wearsAccessory(it)) {  // a ribbon round its pot, tied in a bow: a plant given as a present
    // Blue on a reddish pot and red on the rest, so the ribbon shows up against it.
    const Rgb ribbon = it.c2.r > 0.6 && it.c2.g < 0.5 ? Rgb{0.25, 0.45, 0.85} : Rgb{0.86, 0.15, 0.3};
    polygon(cr, {-7.8, 8, 7.8, 8, 7, 14, -7, 14});
    fillLinear(cr, lighten(ribbon, 0.15), darken(ribbon, 0.2), -8, 0, 8, 0);
    // Passes through (0, 11) twice, which makes two triangles meeting at the knot: the loops of
    // the bow.
    polygon(cr, {0, 11, -10.5, 4.5, -11, 17, 0, 11, 10.5, 4.5, 11, 17});
    polygon(cr, {-1.2, 11, -6, 19.5, -2.5, 19.5, 0, 11, 2.5, 19.5, 6, 19.5, 1.2, 11});
    fillLit(cr, ribbon, -9, 5, 9, 19, 0.2);
    // The knot goes on last to cover the point where loops and tails meet.
    circle(cr, 0, 11, 2.4);
    fill(cr, darken(ribbon, 0.2));
  }
}

TS_ART(palmTree) {
  groundShadow(cr, 4, 19, 12, 2.4, light);
  cairo_new_path(cr);
  cairo_move_to(cr, -3, 19);
  cairo_curve_to(cr, -3, 8, 0, -4, 4, -10);
  cairo_line_to(cr, 6, -9);
  cairo_curve_to(cr, 3, -3, 1, 8, 2, 19);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c2, 0.15), darken(it.c2, 0.25), -3, 0, 3, 0);
  for (int i = 0; i < 7; ++i) {
    const double t = i / 7.0, y = 17 - t * 26;
    // Squaring t bends the line of rings to the right as the trunk does: x is -0.5 at the foot and
    // about 3.2 at the topmost ring.
    const double x = -0.5 + t * t * 5;
    line(cr, x - 2.5, y, x + 2.2, y - 0.8, 0.7, darken(it.c2, 0.35), 0.7);
  }
  // All the fronds grow from this point, just above the trunk's top edge between (4, -10) and (6,
  // -9).
  const double fx = 5, fy = -11;
  const double angles[] = {-2.9, -2.3, -1.6, -0.9, -0.35, 0.2};
  for (int i = 0; i < 6; ++i) {
    // Lengths alternate between 15 and 18 so the crown has an uneven outline.
    const double a = angles[i], len = 15 + (i % 2) * 3;
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.4, -4.5, len * 0.8, -2, len, 4);
    cairo_curve_to(cr, len * 0.7, 1.5, len * 0.35, 2.5, 0, 0);
    cairo_close_path(cr);
    fillLinear(cr, lighten(it.c1, 0.12), darken(it.c1, 0.2), 0, -4, 0, 4);
    cairo_restore(cr);
  }
  // The two fruits are drawn last, over the roots of the fronds, and share one path so the light
  // falls across them as a pair.
  circle(cr, 3.5, -9, 2);
  circle(cr, 6.5, -8.5, 2);
  fillLit(cr, it.c3, 2, -11, 8, -6, 0.2);
}

}  // namespace ts::levelgen::art
