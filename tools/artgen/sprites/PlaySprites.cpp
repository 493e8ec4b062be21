// The play screen: found and miss marks, the hint ring and hand, the HUD
// plates and buttons, the magnifier button, the separator and the level banner.
#include <string>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/Catalogue.h"
#include "tools/artgen/sprites/Marks.h"

namespace artgen {

namespace {

using IconFn = void (*)(cairo_t*, double, double, double, const Rgba&);

// A HUD plate: a dark pill for a number, with a small coloured badge on its
// top-left corner saying what the number counts. The middle stays free.
void hudPlate(cairo_t* cr, IconFn badgeIcon, const ButtonColours& badge) {
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        shape::roundedRect(c, 4, 6, 88, 52, 16);
        shape::setVertical(c, 6, 58, hex(0x24467A), hex(0x132A4F));
        cairo_fill_preserve(c);
        shape::strokeWith(c, pal::tealLight.withAlpha(0.9), 2.5);
        cairo_new_path(c);
        shape::roundedRect(c, 8, 10, 80, 44, 12);
        shape::setVertical(c, 10, 54, pal::white.withAlpha(0.10), pal::white.withAlpha(0.0));
        cairo_fill(c);
      },
      Shadow{pal::ink.withAlpha(0.5), 4, 0, 2});
  widget::roundButton(cr, 13, 12, 10, badge);
  widget::lifted(cr, [&](cairo_t* c) { badgeIcon(c, 13, 10.5, 13, pal::white); });
}

// The lives plate holds three dim heart sockets where the game draws the
// hearts left, so a lost life shows as an empty socket. The game stretches
// this plate 1.3 times in width (play/HudLayout.h, centred at x 218, y 640,
// hearts 26 wide from (189, 618)): the sockets are narrowed to match.
void lifeSockets(cairo_t* cr) {
  constexpr double kStretch = 1.3, kPlateX = 218, kPlateY = 640, kHeart = 26, kFirstX = 189, kTopY = 618;
  for (int i = 0; i < 3; ++i) {
    const double screenX = kFirstX + kHeart * (i + 0.5), screenY = kTopY + kHeart / 2;
    cairo_save(cr);
    cairo_translate(cr, 48 + (screenX - kPlateX) / kStretch, 32 + screenY - kPlateY);
    cairo_scale(cr, 1 / kStretch, 1);
    icon::heart(cr, 0, 0.5, 24, pal::white.withAlpha(0.16));
    icon::heart(cr, 0, 1, 19, pal::ink.withAlpha(0.55));
    cairo_restore(cr);
  }
}

void hudButton(cairo_t* cr, IconFn drawIcon, const ButtonColours& colours) {
  const auto face = widget::roundButton(cr, 48, 32, 26, colours);
  widget::lifted(cr, [&](cairo_t* c) { drawIcon(c, face.x, face.y, 34, pal::white); });
}

// The hint button carries the number of hints left on its face: the bulb is
// pressed into the gold, so the game's white number reads over it.
void hintButton(cairo_t* cr) {
  const auto face = widget::roundButton(cr, 48, 32, 26, buttons::gold);
  icon::bulb(cr, face.x, face.y, 40, pal::orangeDark.withAlpha(0.45));
}

void levelBanner(cairo_t* cr) {
  const double cx = 98;
  widget::panel(cr, 6, 20, 184, 150, 24, pal::tealDark.lighter(0.1), pal::navy);
  // The ribbon across the top, its tails folded behind.
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        shape::polygon(c, {{cx - 86, 14}, {cx - 64, 14}, {cx - 64, 44}, {cx - 86, 44}, {cx - 78, 29}});
        shape::polygon(c, {{cx + 86, 14}, {cx + 64, 14}, {cx + 64, 44}, {cx + 86, 44}, {cx + 78, 29}});
        shape::setColour(c, pal::orangeDark);
        cairo_fill(c);
        shape::roundedRect(c, cx - 70, 6, 140, 34, 8);
        shape::setVertical(c, 6, 40, pal::yellow, pal::orange);
        cairo_fill_preserve(c);
        shape::strokeWith(c, pal::orangeDark.darker(0.2), 1.5);
        cairo_new_path(c);
      },
      Shadow{pal::ink.withAlpha(0.45), 3, 0, 2});
  text::draw(cr, "LEVEL", cx, 23, TextLook{20, Weight::Bold, pal::white, pal::orangeDark.darker(0.25), 1.6, {}});
  // The plate the game writes the level number on, centred on (98, 90).
  widget::insetPlate(cr, cx - 66, 56, 132, 68, 18, 0.5);
  for (int i = -1; i <= 1; ++i)
    withShadow(
        cr, [&](cairo_t* c) { icon::star(c, cx + i * 30, 146 - (i == 0 ? 4 : 0), i == 0 ? 26 : 20, pal::yellow); },
        Shadow{pal::ink.withAlpha(0.5), 2, 0, 1.5});
}

}  // namespace

void addPlaySprites(std::vector<SpriteDef>& out) {
  out.push_back(centred("sFound", 68, 68, 1, [](cairo_t* cr, int) { mark::foundRing(cr, 34, 34, 24); }));
  out.push_back(centred("sMiss", 40, 40, 1, [](cairo_t* cr, int) { mark::missCross(cr, 20, 20, 36); }));
  out.push_back(centred("sTest", 56, 56, 5, [](cairo_t* cr, int k) {
    // Debug marks: numbered circles over the difference spots.
    cairo_new_path(cr);
    shape::circle(cr, 28, 28, 24);
    shape::fillWith(cr, hex(0xE0218A, 0.55));
    shape::strokeWith(cr, pal::white, 3);
    cairo_new_path(cr);
    text::draw(cr, std::to_string(k + 1), 28, 28, TextLook{28, Weight::Bold, pal::white, pal::ink, 1.5, {}});
  }));
  out.push_back(centred("sRing", 72, 72, 1, [](cairo_t* cr, int) { mark::hintRing(cr, 36, 36, 26); }));
  {
    SpriteDef hand = topLeft("sHand", 64, 84, 2, [](cairo_t* cr, int k) { mark::hand(cr, 24, 18, 1.0, k == 1); });
    hand.xorig = 24;
    hand.yorig = 18;
    out.push_back(std::move(hand));
  }
  out.push_back(centred("sHud", 96, 64, 5, [](cairo_t* cr, int k) {
    switch (k) {
      case 0: hudPlate(cr, icon::star, buttons::gold); break;
      case 1:
        hudPlate(cr, icon::heart, buttons::coral);
        lifeSockets(cr);
        break;
      case 2: hudPlate(cr, icon::eye, buttons::teal); break;
      case 3: hudButton(cr, icon::gear, buttons::teal); break;
      default: hintButton(cr); break;
    }
  }));
  out.push_back(centred("sLife", 26, 26, 1, [](cairo_t* cr, int) {
    withShadow(
        cr,
        [](cairo_t* c) {
          cairo_new_path(c);
          shape::heart(c, 13, 13.5, 20);
          shape::strokeWith(c, pal::white, 3);
          shape::setVertical(c, 3, 23, hex(0xFF6F61), hex(0xD62839));
          cairo_fill(c);
          cairo_new_path(c);
          shape::circle(c, 9, 9.5, 2.6);
          shape::setColour(c, pal::white.withAlpha(0.75));
          cairo_fill(c);
        },
        Shadow{pal::ink.withAlpha(0.5), 2, 0, 1});
  }));
  out.push_back(centred("sInfo", 56, 56, 1, [](cairo_t* cr, int) {
    const auto face = widget::roundButton(cr, 28, 28, 22, buttons::navy);
    widget::lifted(cr, [&](cairo_t* c) { icon::info(c, face.x, face.y, 30, pal::white); });
  }));
  out.push_back(centred("sLupa", 62, 62, 2, [](cairo_t* cr, int k) {
    if (k == 1) {
      shadowOnly(
          cr,
          [](cairo_t* m) {
            shape::circle(m, 31, 30, 25);
            cairo_set_source_rgba(m, 1, 1, 1, 1);
            cairo_fill(m);
          },
          Shadow{pal::yellow.withAlpha(0.9), 6, 0, 0});
    }
    const auto face = widget::roundButton(cr, 31, 31, 24, k == 1 ? buttons::gold : buttons::teal);
    widget::lifted(cr, [&](cairo_t* c) { icon::magnifier(c, face.x, face.y, 32, pal::white); });
  }));
  out.push_back(topLeft(
      "sBar", 480, 8, 1,
      [](cairo_t* cr, int) {
        shape::setVertical(cr, 0, 8, hex(0x0B1A33), hex(0x15305A));
        cairo_paint(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 480, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, pal::tealLight.r, pal::tealLight.g, pal::tealLight.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, pal::yellow.r, pal::yellow.g, pal::yellow.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, pal::tealLight.r, pal::tealLight.g, pal::tealLight.b, 0);
        cairo_rectangle(cr, 0, 3, 480, 2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      },
      true));
  out.push_back(topLeft("sShowLevel", 200, 180, 1, [](cairo_t* cr, int) { levelBanner(cr); }));
}

}  // namespace artgen
