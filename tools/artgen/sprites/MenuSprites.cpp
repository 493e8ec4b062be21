// Controls of the start, options, statistics and promotion screens: the
// language-framed play buttons, the back/exit button, the round menu
// buttons, the option toggles and the small marks.
#include <array>
#include <cmath>
#include <string>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

namespace {

using shape::kPi;
using IconFn = void (*)(cairo_t*, double, double, double, const Rgba&);

// Frame k in the language of index k: English, Spanish, Portuguese, German,
// Russian, Chinese, French, Italian, Japanese.
constexpr std::array<const char*, 9> kPlayWords = {"Play", "Jugar", "Jogar", "Spielen", "Играть",
                                                   "开始", "Jouer", "Gioca", "プレイ"};
// Same language order as kPlayWords. Frame k indexes both arrays with no range check, so each must
// keep as many entries as the frame count of 9 given to sPlay9 and sPlay2 below.
constexpr std::array<const char*, 9> kGoWords = {"Let's go!", "¡Vamos!", "Vamos!",   "Los!",    "Вперёд!",
                                                 "开始吧",    "Allez !", "Andiamo!", "はじめる"};

// The disc stays 5 pixels inside the square canvas, and the icon size follows from the disc's
// diameter plus a fixed 4. For size 72 and the default scale, r is 31 and the icon is 62 * 0.5 + 4
// = 35 pixels.
void roundIconButton(cairo_t* cr, double size, const ButtonColours& colours, IconFn drawIcon, double iconScale = 0.5) {
  const double r = size / 2 - 5;
  const auto face = widget::roundButton(cr, size / 2, size / 2, r, colours);
  widget::lifted(cr, [&](cairo_t* c) { drawIcon(c, face.x, face.y, r * 2 * iconScale + 4, pal::white); });
}

// Made for a 224 x 70 canvas: the 216 x 62 face leaves 4 pixels on the left and right, 2 above and
// 6 below. Changing the canvas in sRestart or sHelp means changing these numbers too.
void wideIconButton(cairo_t* cr, const ButtonColours& colours, IconFn drawIcon) {
  const auto face = widget::raisedButton(cr, 4, 2, 216, 62, 22, colours);
  widget::lifted(cr, [&](cairo_t* c) { drawIcon(c, face.x, face.y, 48, pal::white); });
}

// A toggle: the setting's icon on the left and, on the right, a sunk slot
// where the game lays the on/off indicator.
void toggle(cairo_t* cr, IconFn drawIcon) {
  const auto face = widget::raisedButton(cr, 4, 2, 196, 62, 22, buttons::teal);
  // The icon sits at a fixed x of 62 rather than at face.x, because the slot takes up the right
  // half of the button.
  widget::lifted(cr, [&](cairo_t* c) { drawIcon(c, 62, face.y, 40, pal::white); });
  // A corner radius of half the side makes the 44-pixel slot a circle, centred on x 148 at the
  // height of the face. The 40-pixel sIndicator fits in it with 2 pixels to spare all round.
  widget::insetPlate(cr, 126, face.y - 22, 44, 44, 22, 0.4);
}

// A still picture of a ring of dots that swell and brighten clockwise from the top, which gives a
// sense of rotation once the sprite is turned.
void spinner(cairo_t* cr) {
  const int dots = 12;
  for (int i = 0; i < dots; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / dots;
    // The angle divides by 12 but t divides by 11, so the dots are evenly spaced and the last one
    // still reaches t = 1. Dot 0 has radius 3.5 and alpha 0.35; dot 11 has radius 7 and alpha 1,
    // and reaches 22 + 7 = 29 pixels from the centre of a canvas whose half width is 32.
    const double t = static_cast<double>(i) / (dots - 1);
    const double r = 3.5 + 3.5 * t;
    withShadow(
        cr,
        [&](cairo_t* c) {
          cairo_new_path(c);
          shape::circle(c, 32 + 22 * std::cos(a), 32 + 22 * std::sin(a), r);
          shape::setColour(c, pal::white.mix(pal::tealLight, 0.6 * (1 - t)).withAlpha(0.35 + 0.65 * t));
          cairo_fill(c);
        },
        Shadow{pal::ink.withAlpha(0.3 * t), 2, 0, 1});
  }
}

}  // namespace

// The number after a sprite's width and height is its frame count, and k tells the callback which
// frame to draw. The count must therefore match the words, icons or branches the callback chooses
// from.
void addMenuSprites(std::vector<SpriteDef>& out) {
  out.push_back(centred("sPlay9", 240, 90, 9, [](cairo_t* cr, int k) {
    const auto face = widget::raisedButton(cr, 4, 2, 232, 84, 32, buttons::green);
    // The label helper's icon callback has no colour parameter, so the lambda fixes white and also
    // enlarges the triangle by a fifth.
    widget::iconAndLabel(cr, face, 232, 40, kPlayWords[static_cast<size_t>(k)], 38,
                         [](cairo_t* c, double x, double y, double s) { icon::play(c, x, y, s * 1.2, pal::white); });
  }));
  out.push_back(centred("sPlay2", 200, 76, 9, [](cairo_t* cr, int k) {
    const auto face = widget::raisedButton(cr, 4, 2, 192, 70, 26, buttons::orange);
    const std::string word = kGoWords[static_cast<size_t>(k)];
    // The words differ a lot in length, so the size is worked out for each one: 32 is the size
    // asked for and 160 the room, which leaves 16 pixels on either side of the 192-pixel face.
    const double size = text::fit(cr, word, 32, 160);
    text::draw(cr, word, face.x, face.y,
               TextLook{size, Weight::Bold, pal::white, pal::orangeDark.darker(0.2), 1.5,
                        Shadow{pal::ink.withAlpha(0.4), 2.5, 0, 1.5}});
  }));
  out.push_back(centred("sBack", 72, 72, 2, [](cairo_t* cr, int k) {
    // Frame 0 is the back arrow, frame 1 the power sign. The arrow needs a direction that IconFn
    // has no room for, so a lambda supplies it; it must capture nothing, or it would not convert
    // to a function pointer.
    if (k == 0)
      roundIconButton(cr, 72, buttons::teal, [](cairo_t* c, double x, double y, double s, const Rgba& col) {
        icon::arrow(c, x, y, s, col, icon::Dir::Left);
      });
    else
      roundIconButton(cr, 72, buttons::coral, icon::power);
  }));
  out.push_back(centred("sBtnLevels", 84, 84, 1,
                        [](cairo_t* cr, int) { roundIconButton(cr, 84, buttons::orange, icon::grid, 0.45); }));
  out.push_back(centred("sBtnOptions", 84, 84, 1,
                        [](cairo_t* cr, int) { roundIconButton(cr, 84, buttons::teal, icon::gear, 0.55); }));
  out.push_back(centred("sBtnStats", 84, 84, 1,
                        [](cairo_t* cr, int) { roundIconButton(cr, 84, buttons::purple, icon::chart, 0.5); }));
  out.push_back(centred("sBtnMore", 84, 84, 1,
                        [](cairo_t* cr, int) { roundIconButton(cr, 84, buttons::green, icon::moreGames, 0.5); }));
  out.push_back(centred("sToggle", 204, 68, 3, [](cairo_t* cr, int k) {
    const IconFn icons[3] = {icon::speaker, icon::music, icon::vibration};
    toggle(cr, icons[k]);
  }));
  // Frame 1 is the check and frame 0 the cross. At size 40 the disc's radius is 15 and the icon 30
  // * 0.6 + 4 = 22 pixels.
  out.push_back(centred("sIndicator", 40, 40, 2, [](cairo_t* cr, int k) {
    if (k == 1)
      roundIconButton(cr, 40, buttons::green, icon::check, 0.6);
    else
      roundIconButton(cr, 40, buttons::grey, icon::cross, 0.6);
  }));
  out.push_back(
      centred("sRestart", 224, 70, 1, [](cairo_t* cr, int) { wideIconButton(cr, buttons::coral, icon::trash); }));
  out.push_back(
      centred("sHelp", 224, 70, 1, [](cairo_t* cr, int) { wideIconButton(cr, buttons::teal, icon::question); }));
  out.push_back(
      topLeft("sExit", 70, 70, 1, [](cairo_t* cr, int) { roundIconButton(cr, 70, buttons::coral, icon::cross, 0.6); }));
  out.push_back(topLeft("sPlay", 48, 48, 1, [](cairo_t* cr, int) {
    // White so the game can tint it; a light shade keeps its shape when tinted.
    withShadow(
        cr,
        [](cairo_t* c) {
          cairo_new_path(c);
          shape::polygon(c, {{12, 7}, {40, 24}, {12, 41}});
          cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
          shape::setVertical(c, 7, 41, pal::white, hex(0xE4E9EF));
          cairo_set_line_width(c, 8);
          // The 8-pixel stroke with round joins adds 4 pixels around the triangle and rounds its
          // corners, so the shape spans x 8 to 44 and y 3 to 45. The preserving call keeps the
          // path for the fill that follows.
          cairo_stroke_preserve(c);
          cairo_fill(c);
        },
        Shadow{pal::ink.withAlpha(0.35), 2.5, 0, 1.5});
  }));
  out.push_back(centred("sLoading", 64, 64, 1, [](cairo_t* cr, int) { spinner(cr); }));
  out.push_back(centred("sGplay", 224, 72, 1, [](cairo_t* cr, int) {
    const auto face = widget::raisedButton(cr, 4, 2, 216, 64, 24, buttons::green);
    widget::lifted(cr, [&](cairo_t* c) {
      cairo_new_path(c);
      shape::circle(c, face.x, face.y, 21);
      shape::strokeWith(c, pal::white, 4);
      // strokeWith leaves its path in place, so the ring has to be cleared before the triangle is
      // drawn, or it could be filled along with it.
      cairo_new_path(c);
      icon::play(c, face.x + 2, face.y, 30, pal::white);
    });
  }));
}

}  // namespace artgen
