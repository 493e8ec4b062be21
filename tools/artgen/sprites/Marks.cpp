/*
 * Draws the marks laid over pictures: rings, a cross, a pointing hand and a magnifying lens. They
 * share one technique, a wide stroke with a narrower one in another colour on top, which leaves a
 * border on both sides of the line. Glows and shadows come from lambdas passed to shadowOnly or
 * withShadow. Most sizes are shares of the radius or size passed in, so the proportions hold when
 * a mark is scaled.
 */
#include "tools/artgen/sprites/Marks.h"

#include <cmath>

#include "tools/artgen/Effects.h"
#include "tools/artgen/Shapes.h"

namespace artgen::mark {

using shape::kPi;

void foundRing(cairo_t* cr, double cx, double cy, double r) {
  // A white glow so the ring reads on dark pictures, a dark edge for light ones.
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::circle(m, cx, cy, r);
        cairo_set_source_rgba(m, 1, 1, 1, 1);
        cairo_set_line_width(m, r * 0.3);
        cairo_stroke(m);
      },
      Shadow{pal::white.withAlpha(0.7), r * 0.22, 0, 0});
  cairo_new_path(cr);
  shape::circle(cr, cx, cy, r);
  // At r = 50 the dark stroke is 18 wide and the white 10, leaving a dark edge of 4 on each side.
  shape::strokeWith(cr, pal::ink.withAlpha(0.9), r * 0.36);
  shape::strokeWith(cr, pal::white, r * 0.2);
  // Drops the ring's path, so the caller's next shape doesn't include it.
  cairo_new_path(cr);
}

void missCross(cairo_t* cr, double cx, double cy, double s) {
  const double d = s * 0.3;
  // Rebuilds the path on each call because cairo_stroke consumes it. At s = 100 the white arms
  // reach 30 + 15 = 45 from the centre, inside the box of that size.
  auto stroke = [&](cairo_t* c, const Rgba& colour, double width) {
    cairo_new_path(c);
    cairo_move_to(c, cx - d, cy - d);
    cairo_line_to(c, cx + d, cy + d);
    cairo_move_to(c, cx + d, cy - d);
    cairo_line_to(c, cx - d, cy + d);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    shape::setColour(c, colour);
    cairo_set_line_width(c, width);
    cairo_stroke(c);
  };
  withShadow(
      cr,
      [&](cairo_t* c) {
        stroke(c, pal::white, s * 0.3);
        stroke(c, pal::red, s * 0.17);
      },
      Shadow{pal::ink.withAlpha(0.5), 2.5, 0, 1.5});
  // A soft highlight along the strokes' upper edge.
  cairo_save(cr);
  cairo_translate(cr, -s * 0.02, -s * 0.025);
  stroke(cr, hex(0xFF8A80).withAlpha(0.6), s * 0.05);
  cairo_restore(cr);
}

void hintRing(cairo_t* cr, double cx, double cy, double r) {
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::circle(m, cx, cy, r);
        cairo_set_source_rgba(m, 1, 1, 1, 1);
        cairo_set_line_width(m, r * 0.28);
        cairo_stroke(m);
      },
      Shadow{pal::yellow.withAlpha(0.9), r * 0.2, 0, 0});
  cairo_new_path(cr);
  shape::circle(cr, cx, cy, r);
  shape::strokeWith(cr, pal::orangeDark, r * 0.22);
  shape::strokeWith(cr, pal::yellow, r * 0.14);
  cairo_new_path(cr);
  // A faint inner ring, clear of the main one: at r = 50 the dark edge ends at 44.5 and this
  // covers 39 to 41.
  shape::circle(cr, cx, cy, r * 0.8);
  shape::strokeWith(cr, pal::yellow.withAlpha(0.55), r * 0.04);
  cairo_new_path(cr);
}

namespace {

// Only adds overlapping outlines to the current path; the caller strokes them first and then
// fills, which hides the lines inside the hand.
void handShape(cairo_t* cr) {
  // Fingertip at (0, 0), about 60 units tall, palm to the lower right.
  shape::roundedRect(cr, -6.5, 0, 13, 36, 6.5);     // index finger
  shape::roundedRect(cr, -9, 25, 33, 31, 10);       // palm
  shape::roundedRect(cr, 4, 22, 11, 16, 5.5);       // middle knuckle
  shape::roundedRect(cr, 12.5, 25, 10.5, 15, 5.2);  // ring knuckle
  shape::roundedRect(cr, 20, 29, 8, 13, 4);         // little knuckle
  cairo_save(cr);
  cairo_translate(cr, -8, 40);
  cairo_rotate(cr, -0.75);
  shape::roundedRect(cr, -5, -13, 10, 24, 5);  // thumb
  // Cairo transforms points as they are added, so the thumb keeps its rotation after the restore.
  cairo_restore(cr);
  shape::roundedRect(cr, -4, 52, 24, 11, 3);  // cuff
}

}  // namespace

void hand(cairo_t* cr, double tipX, double tipY, double scale, bool pressed) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  if (pressed) {
    // Tap lines fanning out above the fingertip.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, -kPi / 2 is straight up; the other two lines lean about 46 degrees to
    // either side.
    for (double a : {-kPi / 2, -kPi / 2 - 0.8, -kPi / 2 + 0.8}) {
      cairo_move_to(cr, std::cos(a) * 8 * scale, std::sin(a) * 8 * scale);
      cairo_line_to(cr, std::cos(a) * 14 * scale, std::sin(a) * 14 * scale);
    }
    shape::setColour(cr, pal::ink.withAlpha(0.7));
    cairo_set_line_width(cr, 4.5 * scale);
    cairo_stroke_preserve(cr);
    shape::setColour(cr, pal::yellow);
    cairo_set_line_width(cr, 2.5 * scale);
    cairo_stroke(cr);
  }
  // The fingertip is the origin, so shrinking and tilting leave it on the target. The tap lines
  // were drawn before this and keep their full size.
  const double s = scale * (pressed ? 0.95 : 1.0);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, pressed ? 0.0 : -0.06);
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        handShape(c);
        shape::setColour(c, pal::ink);
        cairo_set_line_width(c, 5);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
        shape::setVertical(c, 0, 62, pal::white, hex(0xDCE6F2));
        cairo_fill(c);
        // The cuff in the game's teal, creases between the folded fingers.
        cairo_new_path(c);
        // Repeats the cuff rectangle from handShape; the two must match or the teal won't line up
        // with the outline.
        shape::roundedRect(c, -4, 52, 24, 11, 3);
        shape::setColour(c, pal::teal);
        cairo_fill_preserve(c);
        shape::strokeWith(c, pal::ink, 2);
        cairo_new_path(c);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(c, 6.5, 30);
        cairo_line_to(c, 6.5, 36);
        cairo_move_to(c, 14.5, 32);
        cairo_line_to(c, 14.5, 38);
        cairo_move_to(c, 21.5, 35);
        cairo_line_to(c, 21.5, 40);
        shape::setColour(c, hex(0x8EA3BD));
        cairo_set_line_width(c, 1.6);
        cairo_stroke(c);
      },
      Shadow{pal::ink.withAlpha(0.4), 3, 2, 3});
  cairo_restore(cr);
}

void lens(cairo_t* cr, double cx, double cy, double s) {
  // The glass sits up and left of centre to make room for the handle. At s = 100 the rim reaches
  // 44.5 to the left and the handle's round end 50 to the right.
  const double r = s * 0.28, lx = cx - s * 0.09, ly = cy - s * 0.09;
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        // The handle, dark with a light edge.
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        // The handle starts just outside the glass radius at 45 degrees, and its round cap reaches
        // back under the rim, which is drawn later and hides the join.
        const double d = r * 1.15;
        cairo_move_to(c, lx + d * 0.7071, ly + d * 0.7071);
        cairo_line_to(c, cx + s * 0.4, cy + s * 0.4);
        shape::setColour(c, pal::ink);
        cairo_set_line_width(c, s * 0.2);
        cairo_stroke_preserve(c);
        shape::setColour(c, pal::orange);
        cairo_set_line_width(c, s * 0.13);
        cairo_stroke(c);
        // The glass.
        shape::circle(c, lx, ly, r);
        shape::setRadial(c, lx - r * 0.35, ly - r * 0.35, r * 1.3, hex(0xE8FBFF, 0.95), hex(0x8FD3F4, 0.75));
        cairo_fill_preserve(c);
        shape::strokeWith(c, pal::ink, s * 0.15);
        shape::strokeWith(c, pal::white, s * 0.08);
        // Without a fresh path, cairo_arc would draw a line from the circle to the start of this
        // glint, which runs from 189 to 261 degrees, the upper left.
        cairo_new_path(c);
        cairo_arc(c, lx, ly, r * 0.62, kPi * 1.05, kPi * 1.45);
        shape::setColour(c, pal::white);
        cairo_set_line_width(c, s * 0.05);
        cairo_stroke(c);
      },
      Shadow{pal::ink.withAlpha(0.45), 3, 0, 2});
}

}  // namespace artgen::mark
