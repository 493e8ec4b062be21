// Winter things: snowmen, presents, sleds and lanterns.
#include <cmath>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/DetailArt.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen::art {

using namespace paint;

namespace {
// Paints winter things from cairo shapes around a local origin, back to front, with y growing
// downwards. Shapes collect in the current path until a fill or stroke empties it, unless its last
// argument keeps the path for a clip or an outline. The item's variant picks between designs, its
// colours tint them, and the yes-or-no questions add, remove or repaint a detail. A clip is held
// between a save and a restore so that it cannot cut the parts drawn after it.
const Rgb kInk = {0.13, 0.11, 0.14};
const Rgb kSnow = {0.97, 0.98, 1.0};
}  // namespace

TS_ART(snowman) {
  groundShadow(cr, 1, 18.5, 13, 2.4, light);
  // The broom goes down before the arm and the snowballs, which then cover parts of it.
  if (wearsAccessory(it)) {  // a broom in the crook of its arm
    line(cr, 17, -16, 10, 12, 2.6, {0.55, 0.38, 0.22});
    polygon(cr, {3, 7, 15.5, 9, 17.5, 20, 1, 20});
    fill(cr, {0.85, 0.7, 0.35});
  }
  line(cr, -7, 0, -16, -6, 1.1, {0.45, 0.3, 0.2});
  line(cr, 7, 0, 16, -7, 1.1, {0.45, 0.3, 0.2});
  circle(cr, 0, 9.5, 10);
  fillLinear(cr, kSnow, {0.78, 0.84, 0.94}, -6, 0, 8, 19);
  circle(cr, 0, -6, 7.5);
  fillLinear(cr, kSnow, {0.78, 0.84, 0.94}, -5, -13, 6, 2);
  // Variant 1 has two buttons and the others three, plus one for the extra: 2 to 4 in all.
  const int buttons = (it.variant == 1 ? 2 : 3) + (oneMore(it) ? 1 : 0);  // coal buttons
  // Four buttons are set closer: at 3.6 apart the last sits at 14.3 instead of 15.5, further
  // inside the lower ball.
  for (int i = 0; i < buttons; ++i) circle(cr, 0, 3.5 + i * (buttons > 3 ? 3.6 : 4), 1.9);
  fill(cr, kInk);
  roundRect(cr, -7.5, -2.5, 15, 3, 1.5);
  fill(cr, it.c2);
  if (it.variant != 2) {
    // The scarf's tail starts at x = 2, just past the buttons' edge at 1.9, so it does not hide
    // them although it is drawn later.
    roundRect(cr, 2, -2, 3.5, 9, 1);
    fill(cr, darken(it.c2, 0.1));
  }
  circle(cr, -2.5, -8, 0.9);
  circle(cr, 2.5, -8, 0.9);
  fill(cr, kInk);
  polygon(cr, {0, -6.5, 6, -5.5, 0, -4.8});
  fill(cr, {0.98, 0.55, 0.15});
  // Hats must stay the last step, as this return skips whatever follows. No save is open here.
  if (partMissing(it)) return;  // the hat blew away
  if (it.variant == 1) {
    cairo_new_path(cr);
    // The stretch applies to the dome alone, making a half circle of radius 9 into one 11.7 high.
    // cairo keeps path points as they were transformed when added, so the restore leaves the dome
    // tall while the brim joins it unstretched for a single fill.
    cairo_save(cr);  // a tall knitted cap
    cairo_translate(cr, 0, -11);
    cairo_scale(cr, 1, 1.3);
    cairo_arc(cr, 0, 0, 9, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    roundRect(cr, -9.5, -12.5, 19, 4, 1.8);
    fill(cr, it.c1);
    circle(cr, 0, -22, 3.2);
    fill(cr, kSnow);
  } else {
    roundRect(cr, -9, -13.8, 18, 3, 0.6);
    roundRect(cr, -6, -24, 12, 11, 0.8);
    fill(cr, it.c1);
    roundRect(cr, -4.5, -15.5, 9, 1.5, 0);
    fill(cr, it.c3);
  }
}

TS_ART(present) {
  groundShadow(cr, 2, 18.5, 15, 2, light);
  roundRect(cr, -13, -6, 26, 24.5, 1);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.2), -13, 0, 13, 0, true);
  if (otherMarking(it)) {  // paper with polka dots
    cairo_save(cr);
    cairo_clip(cr);
    // Three rows of four: i % 4 is the column, i / 4 the row, and the middle row shifts by 3. Dot
    // 5 lands at -10 + 6.5 + 3 = -0.5, 6. The clip trims those that cross the edge.
    for (int i = 0; i < 12; ++i) circle(cr, -10 + (i % 4) * 6.5 + (i / 4 % 2) * 3, 0 + (i / 4) * 6, 3.2);
    fill(cr, markingInk(it.c1));
    cairo_restore(cr);
  } else if (it.variant == 1) {
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
      // The slanted stripes run from 19 up to -7, just past the box at both ends, so the clip
      // gives them clean cuts.
      polygon(cr, {i * 8.0 - 4, 19, i * 8.0 + 20, -7, i * 8.0 + 23, -7, i * 8.0 - 1, 19});
    }
    fill(cr, lighten(it.c1, 0.4), 0.6);
    cairo_restore(cr);
  } else {
    // Neither pattern was drawn, so the outline kept for a clip is still in the path; left there,
    // it would be filled again with the lid.
    cairo_new_path(cr);
  }
  roundRect(cr, -15, -10, 30, 6, 1);
  fillLinear(cr, lighten(it.c1, 0.25), darken(it.c1, 0.1), 0, -10, 0, -4);
  roundRect(cr, -2, -10, 4, 28.5, 0);
  fill(cr, it.c2);
  if (it.variant == 0) {
    roundRect(cr, -13, 4, 26, 3.5, 0);
    fill(cr, it.c2);
  }
  // Here the accessory takes something away: the bow is drawn when the answer is no.
  if (!wearsAccessory(it)) {  // the bow (untied, it is gone)
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, -11, -23, -16, -10, 0, -10);
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, 11, -23, 16, -10, 0, -10);
    polygon(cr, {-0.5, -10, -8, 2, -4, 1});  // and its two tails
    polygon(cr, {0.5, -10, 8, 2, 4, 1});
    fill(cr, it.c2, 1, true);
    stroke(cr, darken(it.c2, 0.2), 1.2);
  }
}

TS_ART(sled) {
  groundShadow(cr, 0, 13, 19, 2.2, light);
  cairo_new_path(cr);
  cairo_move_to(cr, -17, 11);
  cairo_line_to(cr, 13, 11);
  cairo_curve_to(cr, 18, 11, 19, 6, 16, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, it.c2, 1.8);
  for (double x : {-11.0, 0.0, 9.0}) line(cr, x, 3, x, 11, 1.6, it.c2);
  roundRect(cr, -18, -5, 30, 9, 1.5);
  fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.25), 0, -5, 0, 4);
  if (otherMarking(it)) {  // a broad stripe painted along its seat
    // The seat's fill emptied the path, so its outline is built again for the clip. The save does
    // not disturb it, since cairo's path is not part of the saved state.
    roundRect(cr, -18, -5, 30, 9, 1.5);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -18, -3.5, 30, 6);
    fill(cr, markingInk(it.c1));
    cairo_restore(cr);
  }
  // Board seams at x = -12, -6, 0 and 6, drawn after the stripe so that they still show across it.
  for (int i = 1; i < 5; ++i) line(cr, -18 + i * 6, -4.5, -18 + i * 6, 3.5, 0.5, darken(it.c1, 0.35), 0.6);
  if (wearsAccessory(it)) {  // a parcel tied on for the ride home
    const Rgb paper = it.c3, ribbon = markingInk(it.c3);
    roundRect(cr, -14, -17, 15, 12.5, 1);
    fillLinear(cr, lighten(paper, 0.15), darken(paper, 0.2), -14, 0, 1, 0);
    roundRect(cr, -8, -17, 3, 12.5, 0);
    roundRect(cr, -14, -12.5, 15, 2.6, 0);
    fill(cr, ribbon);
    line(cr, -15, -5.5, 2, -5.5, 1.2, darken(it.c1, 0.4));  // the cord that holds it
  }
  if (!partMissing(it)) {  // the pull rope
    cairo_new_path(cr);
    cairo_move_to(cr, 12, -1);
    cairo_curve_to(cr, 15, -6, 10, -12, 4, -14);
    stroke(cr, it.c3, 1.4);
  }
}

TS_ART(lantern) {
  const bool lit = it.flags & kLit;
  // The glow is painted first so that it lies behind the lantern and its loop.
  if (lit) glow(cr, 0, 2, 16, light.glow, 0.5);  // kept inside its tap circle
  if (!partMissing(it)) {                        // its hanging loop
    cairo_new_path(cr);
    cairo_arc(cr, 0, -16.5, 3.2, M_PI, 2 * M_PI);
    stroke(cr, {0.3, 0.25, 0.22}, 1.3);
  }
  if (it.variant == 0) {
    ellipse(cr, 0, 2, 12, 13);
    if (lit)  // a candle inside lights the paper
      fillRadial(cr, {1, 0.96, 0.78}, lighten(it.c1, 0.25), 0, 2, 13);
    else
      fillLinear(cr, lighten(it.c1, 0.15), darken(it.c1, 0.15), -12, 0, 12, 0);
    if (otherMarking(it)) {  // a broad band of another paper round its belly
      ellipse(cr, 0, 2, 12, 13);
      cairo_save(cr);
      cairo_clip(cr);
      cairo_rectangle(cr, -13, -2.5, 26, 9);
      // On a lit lantern the band is let through at 0.75, so the candlelight still shows in it.
      fill(cr, markingInk(it.c1), lit ? 0.75 : 1);
      cairo_restore(cr);
    }
    for (int i = -2; i <= 2; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, i * 3, -11);
      // The ribs bulge with i: the middle one is straight, the outermost swings from 6 to about
      // 11.2, inside the paper's half-width of 12. The two caps drawn next cover their ends at -11
      // and 15.
      cairo_curve_to(cr, i * 6.5, -4, i * 6.5, 8, i * 3, 15);
      stroke(cr, darken(it.c1, 0.25), 0.7, 0.8);
    }
    roundRect(cr, -5, -14, 10, 3.5, 1);
    roundRect(cr, -5, 13.5, 10, 3.5, 1);
    fill(cr, it.c2);
  } else {
    roundRect(cr, -7, -11, 14, 24, 1);
    fill(cr, it.c2);
    roundRect(cr, -5.5, -9, 11, 20, 0.5);
    if (lit)
      fillRadial(cr, {1, 0.97, 0.8}, light.glow, 0, 2, 12);
    else if (otherMarking(it))  // panes of coloured glass
      fillLinear(cr, lighten(it.c1, 0.05), darken(it.c1, 0.3), -5, 0, 5, 0);
    else
      fillLinear(cr, {0.85, 0.9, 0.95}, {0.6, 0.68, 0.78}, -5, 0, 5, 0);
    line(cr, 0, -9, 0, 11, 0.8, it.c2);
    polygon(cr, {-9, -11, 9, -11, 0, -17});
    fill(cr, it.c1);
    roundRect(cr, -8, 12.5, 16, 2.5, 0.8);
    fill(cr, it.c1);
  }
}

}  // namespace ts::levelgen::art
