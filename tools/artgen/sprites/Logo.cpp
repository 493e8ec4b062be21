/*
 * Draws the game's name and a title ribbon as stacked vector shapes on the caller's context. Each
 * passes its main body to withShadow as a lambda, then adds details on top without that shadow: a
 * streak of light on the letters, an icon and label on the ribbon. Within each lambda the order of
 * painting matters, as later fills hide parts of earlier ones.
 */
#include "tools/artgen/sprites/Logo.h"

#include <string>

#include "tools/artgen/Effects.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"

namespace artgen {

void drawLogo(cairo_t* cr, double cx, double cy, double size, double maxWidth) {
  const std::string name = "Twinsight";
  // Leaves room for the outline, which is s * 0.2 wide and so adds s * 0.1 on each side. At size
  // 100 and maxWidth 600 the text gets 570.
  const double s = text::fit(cr, name, size, maxWidth - size * 0.3);
  auto letters = [&](cairo_t* c) {
    cairo_new_path(c);
    text::addPath(c, name, cx, cy, s, Weight::Bold, Align::Centre);
  };
  withShadow(
      cr,
      [&](cairo_t* c) {
        letters(c);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        // Both strokes and the fill use the one path, widest first: the white covers the middle of
        // the dark stroke, and the fill covers the inner half of both.
        shape::strokeWith(c, pal::ink, s * 0.2);
        shape::strokeWith(c, pal::white, s * 0.1);
        shape::setVertical(c, cy - s * 0.4, cy + s * 0.4, hex(0xFFE873), pal::orange);
        cairo_fill(c);
      },
      Shadow{pal::ink.withAlpha(0.6), s * 0.12, 0, s * 0.08});
  // A light streak across the upper half of the letters.
  cairo_save(cr);
  letters(cr);
  // The clip keeps the streak inside the letters and uses up their path, so the rectangle starts a
  // new one; the restore lifts the clip.
  cairo_clip(cr);
  cairo_rectangle(cr, cx - maxWidth, cy - s * 0.45, 2 * maxWidth, s * 0.32);
  shape::setVertical(cr, cy - s * 0.45, cy - s * 0.13, pal::white.withAlpha(0.55), pal::white.withAlpha(0.1));
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawRibbon(cairo_t* cr, double cx, double cy, double w, double h, const char* label,
                void (*drawIcon)(cairo_t*, double, double, double)) {
  const double top = cy - h / 2, tail = h * 0.7;
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        // Folded tails behind both ends.
        for (int side = -1; side <= 1; side += 2) {
          // Side -1 is the left tail, 1 the right. With w = 400 and h = 100 the right tail runs
          // from 172 to 242 off centre, its notch cut back to 217.5; the body later covers the
          // part up to 200.
          const double x0 = cx + side * (w / 2 - tail * 0.4), x1 = cx + side * (w / 2 + tail * 0.6);
          shape::polygon(c, {{x0, top + h * 0.22},
                             {x1, top + h * 0.22},
                             {x1 - side * tail * 0.35, top + h * 0.72},
                             {x1, top + h * 1.22},
                             {x0, top + h * 1.22}});
        }
        shape::setColour(c, pal::orangeDark);
        cairo_fill(c);
        for (int side = -1; side <= 1; side += 2) {
          const double x0 = cx + side * (w / 2 - tail * 0.4);
          shape::polygon(c, {{x0, top + h}, {x0, top + h * 1.22}, {x0 + side * -tail * 0.4, top + h}});
        }
        shape::setColour(c, pal::orangeDark.darker(0.35));
        cairo_fill(c);
        shape::roundedRect(c, cx - w / 2, top, w, h, h * 0.22);
        shape::setVertical(c, top, top + h, hex(0xFFD564), pal::orange);
        cairo_fill_preserve(c);
        shape::strokeWith(c, pal::orangeDark.darker(0.25), 2);
        cairo_new_path(c);
        shape::roundedRect(c, cx - w / 2 + 4, top + 3, w - 8, h * 0.45, h * 0.18);
        shape::setVertical(c, top, top + h * 0.5, pal::white.withAlpha(0.45), pal::white.withAlpha(0.05));
        cairo_fill(c);
      },
      Shadow{pal::ink.withAlpha(0.55), 6, 0, 4});
  const std::string word = label;
  const double iconSize = h * 0.6;
  widget::iconAndLabel(cr, {cx, cy - 1}, w, iconSize, word, h * 0.56, drawIcon, pal::orangeDark.darker(0.25));
}

}  // namespace artgen
