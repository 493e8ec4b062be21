// Things of the sky: clouds, sun and moon, stars, balloons and kites.
#include <cmath>

#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Two eyes and a smile, for a sun, moon or star with a face (a detail edit).
void smile(cairo_t* cr, double x, double y, double w, Rgb ink) {
  // All measures scale with w. For the sun's w of 8 the eyes sit 3.2 to either side and 1.2 above
  // the centre.
  circle(cr, x - w * 0.4, y - w * 0.15, w * 0.13);
  circle(cr, x + w * 0.4, y - w * 0.15, w * 0.13);
  fill(cr, ink);
  cairo_new_path(cr);
  // The arc from 45 to 135 degrees is the bottom of its circle, as y grows downward, which turns
  // the mouth up at its ends.
  cairo_arc(cr, x, y + w * 0.05, w * 0.42, 0.25 * M_PI, 0.75 * M_PI);
  stroke(cr, ink, w * 0.12);
}

// A little white cloud drifting across the lower half of a sun or a moon.
void passingCloud(cairo_t* cr) {
  const double puffs[][3] = {{-7, 7.5, 5}, {0.5, 5, 6.5}, {8, 8, 4.5}};
  // The same cloud is painted twice, first in grey and 1 lower, then in white. Only a thin shaded
  // rim of the first stays visible along the underside.
  for (auto& p : puffs) circle(cr, p[0], p[1] + 1, p[2]);
  roundRect(cr, -13, 8, 26, 6, 3);
  fill(cr, {0.8, 0.84, 0.9});
  for (auto& p : puffs) circle(cr, p[0], p[1], p[2]);
  roundRect(cr, -13, 7, 26, 6, 3);
  fillLinear(cr, {1, 1, 1}, {0.9, 0.93, 0.97}, 0, -2, 0, 13);
}
}  // namespace

TS_ART(cloud) {
  Rng r(it.seed);
  const int n = it.variant == 0 ? 3 : 4;
  double px[5], py[5], pr[5];
  for (int i = 0; i < n; ++i) {
    // Spaces the puffs evenly from -12 to 12 and then shifts each by up to 1. With at least three
    // puffs, n - 1 cannot be zero.
    px[i] = -12 + 24.0 * i / (n - 1) + r.uniform(-1, 1);
    // The end puffs keep a fixed small radius, while the inner ones vary from 7.5 to 9.5 and make
    // the cloud's crown.
    pr[i] = (i == 0 || i == n - 1) ? 5.5 : 8 + r.uniform(-0.5, 1.5);
    // Sets larger puffs higher so that their undersides stay nearly level: radius 5.5 ends at y
    // 4.1 and radius 9.5 at 4.9, both hidden by the flat base that reaches down to 5.
    py[i] = 3 - pr[i] * 0.8;
  }
  const bool tall = oneMore(it);  // a puff more, billowing up on top
  if (otherState(it)) {           // raining: slanting streaks under it
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
      const double x = -13 + i * 3.7, y = 6 + (i % 2) * 2;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - 2.8, y + 10);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, {0.38, 0.52, 0.78}, 1.9);
  }
  // The shade uses the stored puffs 1.2 lower than the lit pass below. Both passes need the same
  // positions, which is why they are kept in arrays and not drawn from the generator again.
  for (int i = 0; i < n; ++i) circle(cr, px[i], py[i] + 1.2, pr[i]);
  if (tall) circle(cr, 3, -12.3, 8.5);
  roundRect(cr, -17, -1.5, 34, 7.7, 3.8);
  fill(cr, darken(it.c1, 0.12));
  for (int i = 0; i < n; ++i) circle(cr, px[i], py[i], pr[i]);
  if (tall) circle(cr, 3, -13.5, 8.5);
  roundRect(cr, -17, -2.5, 34, 7.5, 3.7);
  fillLinear(cr, lighten(it.c1, 0.5), it.c1, 0, -12, 0, 5);
}

TS_ART(sun) {
  glow(cr, 0, 0, 20, lighten(it.c1, 0.2), 0.45);
  // Twelve rays, eight (one more ray set: a detail), or none.
  const int rays = it.variant == 1 ? (oneMore(it) ? 8 : 12) : (oneMore(it) ? 8 : 0);
  if (rays) {
    // This is half a ray's width in radians, about 0.16 for twelve rays and 0.24 for eight, so the
    // rays together fill the same share of the circle either way.
    const double w = 1.9 / rays;  // fewer rays, broader ones
    for (int i = 0; i < rays; ++i) {
      const double a = i * 2 * M_PI / rays;
      polygon(cr, {std::cos(a - w) * 10.5, std::sin(a - w) * 10.5, std::cos(a) * 18.5, std::sin(a) * 18.5,
                   std::cos(a + w) * 10.5, std::sin(a + w) * 10.5});
    }
    fill(cr, it.c1, 0.85);
  }
  circle(cr, 0, 0, 10);
  fillRadial(cr, lighten(it.c1, 0.45), it.c1, -3, -3, 12);
  if (otherState(it)) smile(cr, 0, 0, 8, darken(it.c1, 0.6));
  // Comes after the face, so the cloud passes in front of the smile.
  if (wearsAccessory(it)) passingCloud(cr);
}

TS_ART(moon) {
  glow(cr, 0, 0, 20, it.c1, 0.25);
  const bool full = (it.variant == 1) != otherState(it);  // its phase: a crescent, or full
  // The moon is built in a group of its own because the crescent is made by erasing. Done directly
  // on the canvas, that would also cut away the glow and whatever lies behind.
  cairo_push_group(cr);
  circle(cr, 0, 0, 11);
  fillRadial(cr, lighten(it.c1, 0.3), darken(it.c1, 0.08), -4, -2, 13);
  if (!full) {  // the crescent: the dark of the disc taken away
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    circle(cr, 5.5, -3.5, 9.5);
    // With DEST_OUT only the alpha of the paint counts, so the black is never seen.
    fill(cr, {0, 0, 0});
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  if (full) {
    circle(cr, -3, -2, 2.5);
    circle(cr, 4, 3, 1.8);
    circle(cr, -1, 5, 1.4);
  }
  if (oneMore(it)) {  // a crater more
    // The extra crater needs a place for each phase: the spot used on the full moon lies in the
    // part cut from the crescent, so the crescent has its own at the lower left, on the lit side.
    if (full)
      circle(cr, 4.5, -5, 2.6);
    else
      circle(cr, -6.5, 5, 2.4);
  }
  // Fills whatever craters were gathered above. A crescent without the extra one has an empty path
  // here, and nothing is painted.
  fill(cr, darken(it.c1, 0.32));
  if (wearsAccessory(it)) passingCloud(cr);
}

TS_ART(star) {
  glow(cr, 0, 0, 17, it.c1, 0.3);
  if (it.variant == 0) {
    // The qualifier is needed because a plain star would name this drawing itself.
    paint::star(cr, 0, 0, 11, 4.8, 5, 0);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -12);
    cairo_curve_to(cr, 1, -2, 2, -1, 12, 0);
    cairo_curve_to(cr, 2, 1, 1, 2, 0, 12);
    cairo_curve_to(cr, -1, 2, -2, 1, -12, 0);
    cairo_curve_to(cr, -2, -1, -1, -2, 0, -12);
    cairo_close_path(cr);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillRadial(cr, lighten(it.c1, 0.6), it.c1, -1, -1, 11, true);
  stroke(cr, it.c1, 1.2);
  if (otherState(it)) smile(cr, 0, 0, 7.5, darken(it.c1, 0.65));
}

TS_ART(planet) {
  const double tilt = -0.35;
  // Draws one half of the ring, cut along its long axis. The back half goes down before the planet
  // and the front half after it, so the ring seems to pass around the disc.
  auto ring = [&](bool back) {
    cairo_save(cr);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    if (back)
      cairo_rectangle(cr, -20, -20, 40, 20);
    else
      cairo_rectangle(cr, -20, 0, 40, 20);
    // The clip is set after the rotation, so the cut tilts with the ring. It is also set before
    // the switch to even-odd, which serves to open the hole in the ring.
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 0, 0, 19, 6);
    ellipse(cr, 0, 0, 12.5, 3.2);
    fill(cr, it.c3, back ? 0.7 : 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
  };
  const bool ringed = (it.variant == 0) != partMissing(it);  // a detail takes its ring away, or gives it one
  if (ringed) ring(true);
  circle(cr, 0, 0, 10);
  fillRadial(cr, lighten(it.c1, 0.3), darken(it.c1, 0.35), -4, -4, 15, true);
  cairo_save(cr);
  cairo_clip(cr);
  // Turning after the clip leaves the round outline alone and tilts only the belts, to the same
  // slant as the ring.
  cairo_rotate(cr, tilt);
  if (otherMarking(it)) {  // broad dark belts, as a giant of gas wears them
    roundRect(cr, -12, -8.5, 24, 4.5, 1.5);
    roundRect(cr, -12, -2, 24, 4, 1.5);
    roundRect(cr, -12, 4, 24, 4.5, 1.5);
    fill(cr, darken(it.c1, 0.5));
  } else {
    roundRect(cr, -12, -4, 24, 2.5, 1);
    roundRect(cr, -12, 2, 24, 2, 1);
    fill(cr, it.c2, 0.6);
  }
  cairo_restore(cr);
  if (ringed) ring(false);
}

TS_ART(balloon) {
  line(cr, -6, 6, -3.5, 12, 0.6, {0.3, 0.22, 0.15});
  line(cr, 6, 6, 3.5, 12, 0.6, {0.3, 0.22, 0.15});
  roundRect(cr, -4, 12, 8, 6, 1);
  fillLinear(cr, {0.72, 0.5, 0.3}, {0.45, 0.28, 0.15}, -4, 0, 4, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -19);
  cairo_curve_to(cr, 13, -19, 15, -4, 5, 7);
  cairo_line_to(cr, -5, 7);
  cairo_curve_to(cr, -15, -4, -13, -19, 0, -19);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), -12, 0, 12, 0, true);
  cairo_save(cr);
  cairo_clip(cr);
  if (it.variant == 0 || oneMore(it)) {  // coloured gores (two, or four)
    // Each number places a gore: the curves scale it by 0.2 at the crown, 1.4 at the bulge and 0.5
    // at the foot, so the gores draw together at both ends.
    const std::initializer_list<double> two = {-7.0, 3.0}, four = {-11.5, -5.5, 1.5, 7.5};
    const double w = oneMore(it) ? 0.72 : 1;  // narrower gores when there are four
    for (double x : oneMore(it) ? four : two) {
      cairo_new_path(cr);
      cairo_move_to(cr, x * 0.2, -19);
      cairo_curve_to(cr, x * 1.4, -12, x * 1.4, -2, x * 0.5, 8);
      cairo_line_to(cr, x * 0.5 + 3.5 * w, 8);
      cairo_curve_to(cr, x * 1.4 + 4.5 * w, -2, x * 1.4 + 4.5 * w, -12, x * 0.2 + 2 * w, -19);
      cairo_close_path(cr);
      fill(cr, it.c2);
    }
  }
  if (it.variant == 1) {
    roundRect(cr, -15, -8, 30, 5, 0);
    fill(cr, it.c2);
  }
  // Painted over gores and belt alike. It ends at y -6, so the belt of variant 1, from -8 to -3,
  // still shows its lower part.
  if (otherMarking(it)) {  // a broad pale band round its middle
    roundRect(cr, -15, -14, 30, 8, 0);
    fill(cr, lighten(it.c1, 0.7));
  }
  cairo_restore(cr);
  sheen(cr, -5, -12, 3.5, 5, 0.4);
}

namespace {
void kiteTail(cairo_t* cr, const Item& it) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 8);
  cairo_curve_to(cr, -3, 11, 4, 13, 1, 16);
  cairo_curve_to(cr, -2, 18, 3, 19, 2, 20);
  stroke(cr, darken(it.c3, 0.2), 1.1);
  // The bows hang 3.6 apart, at y 11, 14.6 and 18.2, and swing from side to side. Each is two
  // triangles that touch at the knot.
  for (int i = 0; i < (oneMore(it) ? 3 : 2); ++i) {  // two bows, or three
    const double y = 11 + i * 3.6, x = i % 2 ? 1.5 : -0.5;
    polygon(cr, {x - 3.2, y - 2, x, y, x - 3.2, y + 2});
    polygon(cr, {x + 3.2, y - 2, x, y, x + 3.2, y + 2});
    fill(cr, it.c3);
  }
}
}  // namespace

TS_ART(kite) {
  // The tail is moved but not turned, so it hangs straight down at either slant. Turning the kite
  // from 0.3 to -0.75 carries its lower tip about 8.8 right and 2 up, and the shift roughly
  // follows that.
  cairo_save(cr);
  // Climbing, or dipping in a gust: its tail hangs from its lower tip.
  if (otherState(it)) cairo_translate(cr, 8.7, -2.4);
  if (!partMissing(it)) kiteTail(cr, it);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rotate(cr, otherState(it) ? -0.75 : 0.3);
  // The whole diamond is laid in c1 and two opposite quarters are then covered in c2. The marking
  // only changes which pair is covered.
  polygon(cr, {0, -17, 10, -4, 0, 9, -10, -4});
  fill(cr, it.c1);
  if (otherMarking(it)) {  // the other two quarters coloured
    polygon(cr, {0, -17, -10, -4, 0, -4});
    polygon(cr, {0, -4, 0, 9, 10, -4});
  } else {
    polygon(cr, {0, -17, 10, -4, 0, -4});
    polygon(cr, {0, -4, 0, 9, -10, -4});
  }
  fill(cr, it.c2);
  line(cr, 0, -17, 0, 9, 0.6, darken(it.c1, 0.4));
  line(cr, -10, -4, 10, -4, 0.6, darken(it.c1, 0.4));
  cairo_restore(cr);
}

TS_ART(rocket) {
  cairo_new_path(cr);
  cairo_move_to(cr, -4, 12);
  cairo_curve_to(cr, -3, 17, 0, 20, 0, 20);
  cairo_curve_to(cr, 0, 20, 3, 17, 4, 12);
  cairo_close_path(cr);
  fillLinear(cr, {1, 0.95, 0.5}, {1, 0.45, 0.15}, 0, 12, 0, 20);
  polygon(cr, {-5, 4, -10, 13, -5, 11});
  // Both fins share the fill below, and the body painted afterwards hides their inner edges.
  if (!partMissing(it)) polygon(cr, {5, 4, 10, 13, 5, 11});  // a fin
  fill(cr, it.c2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -19);
  cairo_curve_to(cr, 7, -13, 7, 2, 5, 12);
  cairo_line_to(cr, -5, 12);
  cairo_curve_to(cr, -7, 2, -7, -13, 0, -19);
  cairo_close_path(cr);
  fillLinear(cr, lighten(it.c1, 0.2), darken(it.c1, 0.2), -6, 0, 6, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -19);
  cairo_curve_to(cr, 3, -16.5, 4.6, -13.5, 5.2, -11);
  cairo_line_to(cr, -5.2, -11);
  cairo_curve_to(cr, -4.6, -13.5, -3, -16.5, 0, -19);
  cairo_close_path(cr);
  fill(cr, it.c2);
  const int windows = (it.variant == 0 ? 1 : 2) + (oneMore(it) ? 1 : 0);
  for (int i = 0; i < windows; ++i) {
    // Keeps the windows spaced along the hull for each count: one at y -3, two at -6 and 1, three
    // at -9, -3 and 3.
    const double y = windows == 1 ? -3 : windows == 2 ? -6 + i * 7 : -9 + i * 6;
    circle(cr, 0, y, 3);
    fill(cr, darken(it.c1, 0.3));
    circle(cr, 0, y, 2.2);
    fillRadial(cr, {0.75, 0.9, 1}, {0.3, 0.5, 0.75}, -0.7, y - 0.7, 2.5);
  }
  line(cr, 0, 5, 0, 11, 1.3, it.c2);
}

TS_ART(snowflake) {
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    // One upright arm is drawn six times, a sixth of a turn apart. The angle counts from the
    // start, so each arm needs its own save and restore or the turns would add up.
    cairo_rotate(cr, i * M_PI / 3);
    line(cr, 0, 0, 0, -13, 1.6, it.c1);
    if (it.variant == 1) {
      line(cr, 0, -6, -3.5, -9, 1.1, it.c1);
      line(cr, 0, -6, 3.5, -9, 1.1, it.c1);
      line(cr, 0, -10, -2.5, -12.5, 1, it.c1);
      line(cr, 0, -10, 2.5, -12.5, 1, it.c1);
    } else {
      circle(cr, 0, -13, 1.7);
      fill(cr, it.c1);
    }
    cairo_restore(cr);
  }
  circle(cr, 0, 0, 2.2);
  fill(cr, it.c1);
}

TS_ART(bubbles) {
  Rng r(it.seed);
  const int n = it.variant == 0 ? 3 : 5;
  for (int i = 0; i < n; ++i) {
    // Runs from 0 for the lowest bubble to 1 for the highest, and the test for a single bubble
    // avoids dividing by zero. Along t the bubbles rise from y 14 to -14 and shrink from about 6
    // to 2.5, with up to 0.5 of chance either way.
    const double t = n == 1 ? 0 : i / double(n - 1);
    const double x = std::sin(t * 5 + r.uniform(0, 1)) * 6, y = 14 - t * 28;
    const double rad = 2.5 + (1 - t) * 3.5 + r.uniform(-0.5, 0.5);
    circle(cr, x, y, rad);
    // Fills faintly and keeps the outline, which the stroke then draws as the bubble's brighter
    // skin.
    fill(cr, it.c1, 0.18, true);
    stroke(cr, lighten(it.c1, 0.5), 0.9, 0.8);
    sheen(cr, x - rad * 0.35, y - rad * 0.4, rad * 0.4, rad * 0.3, 0.9);
  }
}

TS_ART(firefly) {
  glow(cr, 0, 0, 14, it.c1, 0.55);
  circle(cr, 0, 0, 2.5);
  fill(cr, lighten(it.c1, 0.6));
}

}  // namespace ts::levelgen::art
