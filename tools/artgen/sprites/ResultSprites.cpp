// The end of an attempt: the medal that pulses when it ends, the results
// panel and the four buttons that stand on it.
#include <cmath>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/Catalogue.h"
#include "tools/artgen/sprites/ResultArt.h"

namespace artgen {

namespace {

using shape::kPi;

// A rosette: a scalloped disc with a smooth face, in `c`'s colours.
void rosette(cairo_t* cr, double cx, double cy, double r, const ButtonColours& c) {
  withShadow(
      cr,
      [&](cairo_t* d) {
        cairo_new_path(d);
        const int bumps = 18;
        // Eight points per bump trace the edge, 144 steps in all; the last point repeats the first
        // before the path is closed.
        for (int i = 0; i <= bumps * 8; ++i) {
          const double a = 2 * kPi * i / (bumps * 8);
          // The radius swings between 0.9 r and r, once per bump. For r 66, i = 0 is a crest at 66
          // and i = 4 a trough at 59.4, so the sampling hits both extremes exactly.
          const double rr = r * (0.95 + 0.05 * std::cos(a * bumps));
          cairo_line_to(d, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(d);
        shape::setVertical(d, cy - r, cy + r, c.top, c.lip);
        cairo_fill_preserve(d);
        shape::strokeWith(d, c.lip.darker(0.3), 2);
        cairo_new_path(d);
        shape::circle(d, cx, cy, r * 0.78);
        // This gradient runs the opposite way to the outer disc's, from the bottom colour to the
        // top one. The smaller face drawn next leaves a band of it showing between 0.7 r and 0.78
        // r, which looks like a bevelled rim.
        shape::setVertical(d, cy - r, cy + r, c.bottom, c.top);
        cairo_fill_preserve(d);
        shape::strokeWith(d, c.lip.darker(0.1), 2.5);
        cairo_new_path(d);
        shape::circle(d, cx, cy, r * 0.7);
        shape::setVertical(d, cy - r * 0.7, cy + r * 0.7, c.top.lighter(0.2), c.bottom);
        cairo_fill(d);
        // A curved gloss on the upper left.
        cairo_new_path(d);
        // Angles grow clockwise on screen, so this runs from just above the left side to just past
        // the top. cairo_arc would join a line from a current point, which is why the face's path
        // has to be cleared first.
        cairo_arc(d, cx, cy, r * 0.6, kPi * 1.1, kPi * 1.6);
        shape::setColour(d, pal::white.withAlpha(0.55));
        cairo_set_line_width(d, r * 0.06);
        cairo_set_line_cap(d, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(d);
      },
      Shadow{pal::ink.withAlpha(0.5), 6, 0, 4});
}

// Draws two notched strips that hang from `top` and spread outwards. Their width, notch depth and
// distance from cx are fixed pixel values; just the position and the length come from the caller.
void ribbonTails(cairo_t* cr, double cx, double top, double len, const Rgba& left, const Rgba& right) {
  withShadow(
      cr,
      [&](cairo_t* d) {
        for (int side = -1; side <= 1; side += 2) {
          cairo_save(d);
          cairo_translate(d, cx + side * 22, top);
          // A positive angle turns clockwise on screen. The left tail (side -1) gets +0.35
          // radians, about 20 degrees, which swings its lower end to the left; the right tail
          // mirrors it.
          cairo_rotate(d, -side * 0.35);
          cairo_new_path(d);
          shape::polygon(d, {{-17, 0}, {17, 0}, {17, len}, {0, len - 16}, {-17, len}});
          shape::setColour(d, side < 0 ? left : right);
          cairo_fill_preserve(d);
          shape::strokeWith(d, pal::ink.withAlpha(0.35), 1.5);
          cairo_restore(d);
        }
      },
      Shadow{pal::ink.withAlpha(0.4), 4, 0, 3});
}

// The icon callback is a plain function pointer without a colour, so callers pass lambdas that
// capture nothing and fix the colour themselves. The face is laid out for a 224 x 70 canvas.
void resultButton(cairo_t* cr, const ButtonColours& colours, const char* label,
                  void (*drawIcon)(cairo_t*, double, double, double)) {
  const auto face = widget::raisedButton(cr, 4, 2, 216, 62, 22, colours);
  widget::iconAndLabel(cr, face, 216, 32, label, 28, drawIcon);
}

}  // namespace

void drawMedal(cairo_t* cr, double cx, double cy, double r, bool won, bool tails) {
  // The offsets and emblem sizes below are written for a radius of 66, which sMedal uses. In
  // sResults the radius is 50, so k is about 0.76 and the star shrinks from 70 to about 53 pixels.
  const double k = r / 66;
  // The tails come first so that the rosette covers their upper ends; the star or broken heart
  // goes on last.
  if (tails) {
    if (won)
      ribbonTails(cr, cx, cy + 28 * k, 74 * k, pal::teal, pal::coral);
    else
      ribbonTails(cr, cx, cy + 28 * k, 74 * k, pal::navyLight, pal::grey.darker(0.2));
  }
  rosette(cr, cx, cy, r, won ? buttons::gold : buttons::grey);
  if (won)
    withShadow(
        cr, [&](cairo_t* d) { icon::star(d, cx, cy - 2 * k, 70 * k, pal::white); },
        Shadow{pal::orangeDark.darker(0.3).withAlpha(0.6), 2, 0, 2});
  else
    withShadow(
        cr, [&](cairo_t* d) { icon::brokenHeart(d, cx, cy, 64 * k, pal::coral.lighter(0.1)); },
        Shadow{pal::ink.withAlpha(0.5), 2, 0, 2});
}

void drawResultStar(cairo_t* cr, double x, double y, double s, bool lit) {
  withShadow(
      cr,
      [&](cairo_t* d) {
        cairo_new_path(d);
        shape::star(d, x, y + s * 0.04, s * 0.48, s * 0.22);
        cairo_set_line_join(d, CAIRO_LINE_JOIN_ROUND);
        if (lit) {
          // The outline is stroked before the fill, which relies on strokeWith keeping the path.
          // The fill then hides the inner half of the stroke: for s 50 the line is 6 pixels wide
          // and 3 of them stay visible outside the star. The unlit branch depends on the same
          // order.
          shape::strokeWith(d, pal::orangeDark, s * 0.12);
          shape::setVertical(d, y - s / 2, y + s / 2, pal::yellow.lighter(0.3), pal::gold);
          cairo_fill(d);
        } else {
          shape::strokeWith(d, pal::ink.withAlpha(0.6), s * 0.12);
          shape::setColour(d, pal::navyLight);
          cairo_fill(d);
        }
      },
      Shadow{pal::ink.withAlpha(0.45), 2.5, 0, 2});
}

void addResultSprites(std::vector<SpriteDef>& out) {
  // Frame 1 is the won state and frame 0 the lost one, here and in sResults. This medal has tails;
  // the one on the panel does not.
  out.push_back(centred("sMedal", 180, 180, 2, [](cairo_t* cr, int k) { drawMedal(cr, 90, 76, 66, k == 1, true); }));
  out.push_back(topLeft("sResults", 308, 480, 2, [](cairo_t* cr, int k) {
    const bool won = k == 1;
    // The panel starts at y 56 while the medal covers y 18 to 118, so the medal must be drawn
    // after it to stand over its top edge. The ribbon begins at y 120, just clear of the medal.
    widget::panel(cr, 6, 56, 296, 418, 30, won ? hex(0x1F8A9A) : hex(0x3A5A8C), pal::navy);
    // The emblem, and under it a ribbon that says how the attempt went; the
    // game draws the stars between the ribbon and the buttons.
    drawMedal(cr, 154, 68, 50, won, false);
    withShadow(
        cr,
        [&](cairo_t* d) {
          cairo_new_path(d);
          shape::roundedRect(d, 18, 120, 272, 38, 10);
          shape::setVertical(d, 120, 158, won ? pal::yellow : hex(0x8A98AE), won ? pal::orange : hex(0x5D6B85));
          cairo_fill_preserve(d);
          shape::strokeWith(d, won ? pal::orangeDark : hex(0x3E4A60), 2);
        },
        Shadow{pal::ink.withAlpha(0.4), 3, 0, 3});
    const char* word = won ? "LEVEL CLEAR!" : "OUT OF LIVES";
    TextLook look;
    // The room of 240 leaves 16 pixels at either end of the 272-pixel ribbon. Its middle is (154,
    // 139), where the word is drawn.
    look.size = text::fit(cr, word, 26, 240);
    look.outline = won ? pal::orangeDark : hex(0x3E4A60);
    look.outlineWidth = 2;
    look.shadow = Shadow{pal::ink.withAlpha(0.35), 2, 0, 2};
    text::draw(cr, word, 154, 139, look);
    // The buttons stand at y 255, 335 and 415 of the panel.
    widget::insetPlate(cr, 26, 216, 256, 240, 24, 0.35);
  }));
  // One star of the results, 0 unlit and 1 lit; the game draws three.
  out.push_back(centred("sResultStar", 64, 64, 2, [](cairo_t* cr, int k) { drawResultStar(cr, 32, 31, 50, k == 1); }));
  // The four buttons share one canvas size so they can take each other's place on the panel. At 70
  // pixels tall and 80 apart, neighbours have 10 pixels between them.
  out.push_back(centred("sNext", 224, 70, 1, [](cairo_t* cr, int) {
    resultButton(cr, buttons::green, "Next", [](cairo_t* c, double x, double y, double s) {
      icon::arrow(c, x, y, s, pal::white, icon::Dir::Right);
    });
  }));
  out.push_back(centred("sRetry", 224, 70, 1, [](cairo_t* cr, int) {
    resultButton(cr, buttons::orange, "Retry",
                 [](cairo_t* c, double x, double y, double s) { icon::retry(c, x, y, s, pal::white); });
  }));
  out.push_back(centred("sLevels", 224, 70, 1, [](cairo_t* cr, int) {
    resultButton(cr, buttons::teal, "Levels",
                 [](cairo_t* c, double x, double y, double s) { icon::grid(c, x, y, s, pal::white); });
  }));
  out.push_back(centred("sMenu", 224, 70, 1, [](cairo_t* cr, int) {
    resultButton(cr, buttons::navy, "Menu",
                 [](cairo_t* c, double x, double y, double s) { icon::home(c, x, y, s, pal::white); });
  }));
}

}  // namespace artgen
