/*
 * Draws the UI's symbols around (cx, cy), with offsets and pen widths given as fractions of s, so
 * that a symbol keeps its proportions at any size. Most functions build a path, let pen() set the
 * colour and a round-ended line, then stroke or fill; softFill does both to round the corners.
 * Colour and line settings stay on the context afterwards, while a changed fill rule is put back
 * to winding. With cairo's default axes y grows downwards and angles grow clockwise.
 */
#include "tools/artgen/Icons.h"

#include <cmath>

#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen::icon {

namespace {

using shape::kPi;

// Changes only drawing state and leaves the current path alone, so it may be called between
// building a path and painting it.
void pen(cairo_t* cr, const Rgba& c, double width) {
  shape::setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Each call starts with its own move, so several separate segments can be gathered into one
// stroke.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// Fills the current path, rounding its corners by stroking it in the same colour.
void softFill(cairo_t* cr, const Rgba& c, double round) {
  // The stroke straddles the outline, so the shape grows by half of `round` on every side. The
  // path is preserved for the fill that follows.
  pen(cr, c, round);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

}  // namespace

void play(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  // With s = 100 the left edge stands 27 left of cx and the tip 36 right of it, and the rounding
  // stroke adds 5 all round.
  const double h = s * 0.36, r = s * 0.1;
  cairo_new_path(cr);
  shape::polygon(cr, {{cx - h * 0.75, cy - h}, {cx + h * 1.0, cy}, {cx - h * 0.75, cy + h}});
  softFill(cr, c, r);
}

void arrow(cairo_t* cr, double cx, double cy, double s, const Rgba& c, Dir dir) {
  // The offsets are written for an arrow to the left; k = -1 mirrors them about cx.
  const double k = dir == Dir::Left ? 1 : -1;
  cairo_new_path(cr);
  pen(cr, c, s * 0.15);
  line(cr, cx + k * s * 0.32, cy, cx - k * s * 0.3, cy);
  // The head is one sub-path, so its tip gets a round join. For Left with s = 100 the shaft runs
  // from cx + 32 to cx - 30 and the tip lies at cx - 32.
  cairo_move_to(cr, cx - k * s * 0.04, cy - s * 0.27);
  cairo_line_to(cr, cx - k * s * 0.32, cy);
  cairo_line_to(cr, cx - k * s * 0.04, cy + s * 0.27);
  cairo_stroke(cr);
}

void chevron(cairo_t* cr, double cx, double cy, double s, const Rgba& c, Dir dir) {
  const double k = dir == Dir::Left ? 1 : -1;
  cairo_new_path(cr);
  pen(cr, c, s * 0.17);
  cairo_move_to(cr, cx + k * s * 0.12, cy - s * 0.3);
  cairo_line_to(cr, cx - k * s * 0.16, cy);
  cairo_line_to(cr, cx + k * s * 0.12, cy + s * 0.3);
  cairo_stroke(cr);
}

void power(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  pen(cr, c, s * 0.13);
  // The ring starts 0.75 radians clockwise of the top and stops 0.75 short of it, which leaves a
  // gap for the upright bar.
  cairo_arc(cr, cx, cy + s * 0.03, s * 0.3, -kPi / 2 + 0.75, 3 * kPi / 2 - 0.75);
  cairo_stroke(cr);
  line(cr, cx, cy - s * 0.4, cx, cy - s * 0.05);
  cairo_stroke(cr);
}

void gear(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  const int teeth = 8;
  const double outer = s * 0.44, inner = s * 0.33;
  cairo_new_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = i * 2 * kPi / teeth;
    // Each tooth has a 45 degree share of the circle: it is about 20 degrees wide at its tip and
    // 28 at its root, and the line to the next tooth's root forms the valley.
    const double half = kPi / teeth * 0.45, base = kPi / teeth * 0.62;
    auto at = [&](double ang, double r) { cairo_line_to(cr, cx + r * std::cos(ang), cy + r * std::sin(ang)); };
    // With no current point cairo_line_to acts as a move, so the first corner needs no special
    // case.
    at(a - base, inner);
    at(a - half, outer);
    at(a + half, outer);
    at(a + base, inner);
  }
  cairo_close_path(cr);
  pen(cr, c, s * 0.05);
  // The outline is stroked before the hub joins the path, so the pen does not narrow the hole. The
  // even-odd rule then leaves the circle inside the outline unpainted.
  cairo_stroke_preserve(cr);
  shape::circle(cr, cx, cy, s * 0.14);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  // The fill rule lives on the context and would otherwise carry over into later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void bulb(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  const double r = s * 0.25, top = cy - s * 0.12;
  cairo_new_path(cr);
  // The glass: a round top narrowing to the neck.
  cairo_arc(cr, cx, top, r, kPi * 0.78, kPi * 2.22);
  cairo_curve_to(cr, cx + r * 0.55, top + r * 1.05, cx + r * 0.5, top + r * 1.2, cx + r * 0.48, top + r * 1.45);
  cairo_line_to(cr, cx - r * 0.48, top + r * 1.45);
  // This curve ends on the arc's starting point, recomputed from its angle, so the outline closes
  // without a step.
  cairo_curve_to(cr, cx - r * 0.5, top + r * 1.2, cx - r * 0.55, top + r * 1.05, cx + r * std::cos(kPi * 0.78),
                 top + r * std::sin(kPi * 0.78));
  cairo_close_path(cr);
  softFill(cr, c, s * 0.03);
  // The screw base.
  pen(cr, c, s * 0.075);
  line(cr, cx - r * 0.5, top + r * 1.78, cx + r * 0.5, top + r * 1.78);
  line(cr, cx - r * 0.3, top + r * 2.08, cx + r * 0.3, top + r * 2.08);
  cairo_stroke(cr);
  // Short rays.
  pen(cr, c, s * 0.06);
  // The rays point up, about 43 degrees to either side of up, left and right; none points down,
  // where the screw base is. They start at 1.45 r, clear of the glass.
  for (double a : {-kPi / 2, -kPi / 2 - 0.75, -kPi / 2 + 0.75, kPi, 0.0}) {
    line(cr, cx + std::cos(a) * r * 1.45, top + std::sin(a) * r * 1.45, cx + std::cos(a) * r * 1.8,
         top + std::sin(a) * r * 1.8);
  }
  cairo_stroke(cr);
}

void magnifier(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  const double r = s * 0.23, lx = cx - s * 0.08, ly = cy - s * 0.08;
  cairo_new_path(cr);
  pen(cr, c, s * 0.11);
  shape::circle(cr, lx, ly, r);
  // The ring is stroked before the pen changes, because a stroke takes the width in force when it
  // runs and the handle is thicker.
  cairo_stroke(cr);
  pen(cr, c, s * 0.17);
  // 0.7071 is the cosine of 45 degrees. With s = 100 the lens centre is at (-8, -8) from (cx, cy)
  // and d is 33, so the handle starts near (15, 15) and ends at (36, 36).
  const double d = r + s * 0.1;
  line(cr, lx + d * 0.7071, ly + d * 0.7071, cx + s * 0.36, cy + s * 0.36);
  cairo_stroke(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  shape::heart(cr, cx, cy + s * 0.02, s * 0.8);
  shape::setColour(cr, c);
  cairo_fill(cr);
}

void brokenHeart(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  // The heart in two halves split by a zigzag, tilted apart.
  for (int side = 0; side < 2; ++side) {
    const double k = side == 0 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, cx + k * s * 0.04, cy);
    // The right half turns clockwise and the left half the other way. Shift and tilt add up at the
    // top, so the crack opens there; 0.4 s below the centre the tilt brings each half back by
    // about 0.05 s, which cancels the 0.04 s shift.
    cairo_rotate(cr, k * 0.12);
    cairo_new_path(cr);
    const double z = s * 0.07;
    // Both halves share the same zigzag and k only picks the side of the outer edge, so the two
    // clips fit together along the crack.
    shape::polygon(cr, {{0, -s * 0.5},
                        {-z, -s * 0.22},
                        {z, -s * 0.02},
                        {-z, s * 0.2},
                        {0, s * 0.5},
                        {k * s * 0.6, s * 0.5},
                        {k * s * 0.6, -s * 0.5}});
    // The clip cuts the whole heart down to one half. The restore below must lift it, or the
    // second half would be confined to the overlap of both clips.
    cairo_clip(cr);
    cairo_new_path(cr);
    shape::heart(cr, 0, s * 0.02, s * 0.8);
    shape::setColour(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void star(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  shape::star(cr, cx, cy + s * 0.04, s * 0.46, s * 0.2);
  softFill(cr, c, s * 0.07);
}

void check(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  pen(cr, c, s * 0.17);
  // The three points form one sub-path, so the low corner gets a round join.
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.02);
  cairo_line_to(cr, cx - s * 0.08, cy + s * 0.24);
  cairo_line_to(cr, cx + s * 0.32, cy - s * 0.22);
  cairo_stroke(cr);
}

void cross(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  pen(cr, c, s * 0.16);
  const double d = s * 0.25;
  line(cr, cx - d, cy - d, cx + d, cy + d);
  line(cr, cx + d, cy - d, cx - d, cy + d);
  cairo_stroke(cr);
}

void home(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  const double w = s * 0.3, roof = cy - s * 0.36, eave = cy - s * 0.04, floor = cy + s * 0.34;
  shape::polygon(cr, {{cx, roof},
                      {cx + s * 0.42, eave},
                      {cx + w, eave},
                      {cx + w, floor},
                      {cx - w, floor},
                      {cx - w, eave},
                      {cx - s * 0.42, eave}});
  pen(cr, c, s * 0.08);
  // Stroking before the door joins the path keeps the pen from outlining the opening.
  cairo_stroke_preserve(cr);
  // The door is cut out.
  shape::roundedRect(cr, cx - s * 0.08, cy + s * 0.08, s * 0.16, s * 0.3, s * 0.04);
  // The door reaches 0.38 s, past the floor at 0.34 s. The part below the floor lies outside the
  // house, so even-odd fills it, and with the outline's stroke the opening ends at 0.3 s above a
  // solid sill.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void retry(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  // The arc runs clockwise from -54 to about 256 degrees, leaving a gap of some 50 degrees to the
  // right of the top.
  const double r = s * 0.3, start = -kPi * 0.3, end = kPi * 1.42;
  cairo_new_path(cr);
  pen(cr, c, s * 0.13);
  cairo_arc(cr, cx, cy, r, start, end);
  cairo_stroke(cr);
  // The head at the arc's end, pointing the way it turns.
  const double nx = std::cos(end), ny = std::sin(end), tx = -ny, ty = nx;
  // (nx, ny) points outwards at the arc's end and (tx, ty) is the direction of travel there. The
  // head's tip lies 0.8 h ahead along the travel, and its base corners lie w to either side and
  // 0.25 h back.
  const double px = cx + r * nx, py = cy + r * ny, h = s * 0.24, w = s * 0.19;
  cairo_new_path(cr);
  shape::polygon(cr, {{px + tx * h * 0.8, py + ty * h * 0.8},
                      {px + nx * w - tx * h * 0.25, py + ny * w - ty * h * 0.25},
                      {px - nx * w - tx * h * 0.25, py - ny * w - ty * h * 0.25}});
  softFill(cr, c, s * 0.04);
}

void grid(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  // One and a half cells and one gap lie left of the centre. With s = 100 the cells start at -44,
  // -12 and 20, and the last ends at 44.
  const double cell = s * 0.24, gap = s * 0.08, start = -(cell * 1.5 + gap);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      shape::roundedRect(cr, cx + start + k * (cell + gap), cy + start + r * (cell + gap), cell, cell, s * 0.05);
  shape::setColour(cr, c);
  cairo_fill(cr);
}

void chart(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  const double bw = s * 0.18, base = cy + s * 0.36;
  // Fractions of s, measured up from the base at cy + 0.36 s: the tallest bar ends at cy - 0.36 s,
  // which centres the chart.
  const double heights[3] = {0.34, 0.52, 0.72};
  for (int i = 0; i < 3; ++i) {
    // With s = 100 the bars start at -36, -9 and 18, each 18 wide, so the row spans 36 to either
    // side of cx.
    const double x = cx - s * 0.36 + i * (bw + s * 0.09);
    shape::roundedRect(cr, x, base - heights[i] * s, bw, heights[i] * s, s * 0.04);
  }
  shape::setColour(cr, c);
  cairo_fill(cr);
}

void moreGames(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  // With s = 100, o is -39 and the second column and row start at 5 and end at 39, so the block is
  // centred.
  const double cell = s * 0.34, gap = s * 0.1, o = -(cell + gap / 2);
  shape::roundedRect(cr, cx + o, cy + o, cell, cell, s * 0.08);
  shape::roundedRect(cr, cx + gap / 2, cy + o, cell, cell, s * 0.08);
  shape::roundedRect(cr, cx + o, cy + gap / 2, cell, cell, s * 0.08);
  shape::setColour(cr, c);
  cairo_fill(cr);
  pen(cr, c, s * 0.1);
  // The plus takes the empty lower right cell. Its arms reach 0.45 of a cell, and the round caps
  // carry them slightly past the cell's edges.
  const double px = cx + gap / 2 + cell / 2, py = cy + gap / 2 + cell / 2;
  line(cr, px - cell * 0.45, py, px + cell * 0.45, py);
  line(cr, px, py - cell * 0.45, px, py + cell * 0.45);
  cairo_stroke(cr);
}

void speaker(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  // The body is moved left to make room for the waves, which are centred on the middle of its wide
  // right edge.
  const double x = cx - s * 0.2;
  shape::polygon(cr, {{x - s * 0.2, cy - s * 0.11},
                      {x - s * 0.04, cy - s * 0.11},
                      {x + s * 0.16, cy - s * 0.3},
                      {x + s * 0.16, cy + s * 0.3},
                      {x - s * 0.04, cy + s * 0.11},
                      {x - s * 0.2, cy + s * 0.11}});
  softFill(cr, c, s * 0.06);
  pen(cr, c, s * 0.075);
  for (double r : {s * 0.17, s * 0.31}) {
    // Without a new sub-path cairo_arc would join this wave to the end of the previous one with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.16, cy, r, -0.8, 0.8);
  }
  cairo_stroke(cr);
}

void music(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  const double lx = cx - s * 0.2, rx = cx + s * 0.22, top = cy - s * 0.34;
  // Two note heads, tilted ellipses.
  for (double x : {lx, rx}) {
    // x is a copy of lx or rx, so the exact comparison holds. The left head sits 0.08 s lower, the
    // same drop as the beam's slant.
    const double y = (x == lx) ? cy + s * 0.26 : cy + s * 0.18;
    cairo_save(cr);
    cairo_translate(cr, x - s * 0.07, y);
    cairo_rotate(cr, -0.4);
    // The scale turns a unit circle into an ellipse. Points are transformed as they are added, so
    // the restore leaves the shape intact and both heads can be filled together after the loop.
    cairo_scale(cr, s * 0.12, s * 0.085);
    shape::circle(cr, 0, 0, 1);
    cairo_restore(cr);
  }
  shape::setColour(cr, c);
  cairo_fill(cr);
  // Stems and the beam.
  pen(cr, c, s * 0.07);
  line(cr, lx + s * 0.03, cy + s * 0.24, lx + s * 0.03, top + s * 0.08);
  line(cr, rx + s * 0.03, cy + s * 0.16, rx + s * 0.03, top);
  cairo_stroke(cr);
  cairo_new_path(cr);
  shape::polygon(cr, {{lx + s * 0.03, top + s * 0.06},
                      {rx + s * 0.03, top - s * 0.02},
                      {rx + s * 0.03, top + s * 0.12},
                      {lx + s * 0.03, top + s * 0.2}});
  softFill(cr, c, s * 0.04);
}

void vibration(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  pen(cr, c, s * 0.07);
  shape::roundedRect(cr, cx - s * 0.15, cy - s * 0.3, s * 0.3, s * 0.6, s * 0.07);
  cairo_stroke(cr);
  shape::circle(cr, cx, cy + s * 0.2, s * 0.03);
  shape::setColour(cr, c);
  cairo_fill(cr);
  // Buzz waves on both sides.
  pen(cr, c, s * 0.06);
  for (int side = -1; side <= 1; side += 2) {
    for (double r : {s * 0.26, s * 0.38}) {
      cairo_new_sub_path(cr);
      // Both sides span 0.55 radians above and below the horizontal; the left one is centred on
      // kPi.
      if (side > 0)
        cairo_arc(cr, cx, cy, r, -0.55, 0.55);
      else
        cairo_arc(cr, cx, cy, r, kPi - 0.55, kPi + 0.55);
    }
  }
  cairo_stroke(cr);
}

void trash(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  shape::polygon(cr, {{cx - s * 0.25, cy - s * 0.18},
                      {cx + s * 0.25, cy - s * 0.18},
                      {cx + s * 0.2, cy + s * 0.38},
                      {cx - s * 0.2, cy + s * 0.38}});
  softFill(cr, c, s * 0.06);
  pen(cr, c, s * 0.08);
  // The lid's stroke ends 0.23 s above cy and the bin's rounded edge begins at 0.21 s, so a thin
  // gap shows between them.
  line(cr, cx - s * 0.34, cy - s * 0.27, cx + s * 0.34, cy - s * 0.27);
  cairo_stroke(cr);
  cairo_new_path(cr);
  shape::roundedRect(cr, cx - s * 0.1, cy - s * 0.4, s * 0.2, s * 0.14, s * 0.04);
  shape::setColour(cr, c);
  cairo_fill(cr);
}

void question(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  // This is a glyph and not a path built here, so its shape comes from the font.
  text::draw(cr, "?", cx, cy, TextLook{s * 0.9, Weight::Bold, c, {}, 0, {}});
}

void info(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  shape::circle(cr, cx, cy - s * 0.28, s * 0.09);
  shape::setColour(cr, c);
  cairo_fill(cr);
  pen(cr, c, s * 0.16);
  // The round cap reaches 0.08 s above the bar's start, which leaves 0.05 s between the bar and
  // the dot.
  line(cr, cx, cy - s * 0.06, cx, cy + s * 0.32);
  cairo_stroke(cr);
}

void trophy(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  const double top = cy - s * 0.38, w = s * 0.27;
  // The cup.
  cairo_move_to(cr, cx - w, top);
  cairo_line_to(cr, cx + w, top);
  cairo_curve_to(cr, cx + w, top + s * 0.36, cx + w * 0.5, top + s * 0.48, cx, top + s * 0.5);
  cairo_curve_to(cr, cx - w * 0.5, top + s * 0.48, cx - w, top + s * 0.36, cx - w, top);
  cairo_close_path(cr);
  softFill(cr, c, s * 0.04);
  // Handles.
  pen(cr, c, s * 0.07);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_sub_path(cr);
    // Centred on the cup's sides, the left handle sweeps from 90 to 270 degrees and the right from
    // -90 to 90, so both bulge outwards.
    cairo_arc(cr, cx + side * w, top + s * 0.13, s * 0.11, side < 0 ? kPi * 0.5 : -kPi * 0.5,
              side < 0 ? kPi * 1.5 : kPi * 0.5);
  }
  cairo_stroke(cr);
  // Stem and base.
  cairo_new_path(cr);
  // The stem begins 0.02 s above the cup's lowest point, so the two overlap without a seam.
  shape::polygon(cr, {{cx - s * 0.05, top + s * 0.48},
                      {cx + s * 0.05, top + s * 0.48},
                      {cx + s * 0.07, top + s * 0.64},
                      {cx - s * 0.07, top + s * 0.64}});
  shape::roundedRect(cr, cx - s * 0.2, top + s * 0.64, s * 0.4, s * 0.12, s * 0.03);
  softFill(cr, c, s * 0.03);
}

void eye(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
  cairo_new_path(cr);
  const double w = s * 0.44, h = s * 0.3;
  cairo_move_to(cr, cx - w, cy);
  // A curve with both control points at one height rises three quarters of the way to them, here
  // about 0.25 s, so the lids clear the 0.17 s hole.
  cairo_curve_to(cr, cx - w * 0.5, cy - h * 1.1, cx + w * 0.5, cy - h * 1.1, cx + w, cy);
  cairo_curve_to(cr, cx + w * 0.5, cy + h * 1.1, cx - w * 0.5, cy + h * 1.1, cx - w, cy);
  cairo_close_path(cr);
  shape::circle(cr, cx, cy, s * 0.17);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  shape::setColour(cr, c);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The earlier fill cleared the path and the colour is still set, so the pupil is painted alone
  // inside the hole.
  shape::circle(cr, cx, cy, s * 0.09);
  cairo_fill(cr);
}

}  // namespace artgen::icon
