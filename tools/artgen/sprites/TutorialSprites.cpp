// The tutorial picture, telling without words, laid out around what the game
// draws over it: the close button at the top (240, 86); (1) two copies whose
// difference the game's pulsing rings mark at (173, 181) and (173, 308), the
// game's blinking lens mark beside them at (253, 167), and the same two copies
// enlarged; (2) the lens and the bulb, tapped by the game's hands at (62, 428)
// and (390, 428), each over what it does, pointing down to the real buttons
// that the game shows in front of the picture (x 120 and 360, y 706). Its
// bottom 60 pixels stay free for the banner.
#include <string>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/Catalogue.h"
#include "tools/artgen/sprites/Ground.h"
#include "tools/artgen/sprites/Marks.h"
#include "tools/artgen/sprites/Scene.h"

namespace artgen {

namespace {

// A scene detail's position inside a card drawn at (x, y, w, h).
widget::Point at(const scene::Spot& s, double x, double y, double w, double h) {
  return {x + s.x * w / 300, y + s.y * h / 180};
}

// Where the game puts its marks, and its real buttons under the picture.
constexpr double kRingX = 173, kTopRingY = 181, kBottomRingY = 308;
// The second row's pictures, below the lens and the bulb.
constexpr double kRowTwoY = 452, kRowTwoStep = 72;
constexpr double kLupaX = 120, kHintX = 360, kButtonsY = 706;

// (1) Two copies: the sun is missing from the lower one. The game rings it in
// both; beside them the same copies enlarged, where the sun is plain to see.
void stepFind(cairo_t* cr) {
  const double w = 170, h = 102;
  // The card is placed so that its sun falls under the game's top ring.
  const double x = kRingX - scene::kSun.x * w / 300, dy = scene::kSun.y * h / 180;
  scene::Variant lower;
  lower.sun = false;
  scene::card(cr, x, kTopRingY - dy, w, h);
  scene::card(cr, x, kBottomRingY - dy, w, h, lower);
  mark::hand(cr, kRingX + 6, kBottomRingY + 8, 0.8, true);
  // Twice the size, around the sun.
  const double bx = 296, bw = 164;
  for (int copy = 0; copy < 2; ++copy) {
    const double y = (copy == 0 ? kTopRingY : kBottomRingY) - dy;
    scene::Variant v;
    v.sun = copy == 0;
    cairo_save(cr);
    widget::panel(cr, bx - 4, y - 4, bw + 8, h + 8, 10, pal::white, pal::white);
    shape::roundedRect(cr, bx, y, bw, h, 6);
    cairo_clip(cr);
    // The scene's upper right corner, twice the size, fills the card.
    const double sw = 340, sh = 204;
    const double sx = bx + bw - sw, sy = y;
    scene::draw(cr, sx, sy, sw, sh, v);
    cairo_restore(cr);
    mark::foundRing(cr, sx + scene::kSun.x * sw / 300, sy + scene::kSun.y * sh / 180, 28);
  }
}

// A dotted line down to where the game shows the real button.
void pointDown(cairo_t* cr, double fromX, double fromY, double toX, double toY) {
  cairo_new_path(cr);
  const int dots = 7;
  for (int i = 0; i <= dots; ++i) {
    const double t = static_cast<double>(i) / dots;
    shape::circle(cr, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, 2.5);
  }
  shape::setColour(cr, pal::yellow.withAlpha(0.8));
  cairo_fill(cr);
  // A soft halo where the button stands.
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::circle(m, toX, kButtonsY, 30);
        cairo_set_source_rgba(m, 1, 1, 1, 1);
        cairo_fill(m);
      },
      Shadow{pal::yellow.withAlpha(0.8), 10, 0, 0});
}

// (2) Left: the lens enlarges both copies, and a drag moves them together.
void stepZoom(cairo_t* cr) {
  const auto face = widget::roundButton(cr, 56, 420, 26, buttons::teal);
  widget::lifted(cr, [&](cairo_t* c) { icon::magnifier(c, face.x, face.y, 34, pal::white); });
  const double x = 96, w = 130, h = 62;
  for (int copy = 0; copy < 2; ++copy) {
    const double y = kRowTwoY + copy * kRowTwoStep;
    scene::Variant v;
    v.redRoof = copy == 0;
    cairo_save(cr);
    widget::panel(cr, x - 4, y - 4, w + 8, h + 8, 10, pal::white, pal::white);
    shape::roundedRect(cr, x, y, w, h, 6);
    cairo_clip(cr);
    scene::draw(cr, x - 60, y - 150, 460, 276, v);
    cairo_restore(cr);
  }
  withShadow(
      cr,
      [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        const double cx = x + w / 2, cy = kRowTwoY + h + 5;
        cairo_move_to(c, cx - 46, cy);
        cairo_line_to(c, cx + 46, cy);
        for (int side = -1; side <= 1; side += 2) {
          cairo_move_to(c, cx + side * 36, cy - 10);
          cairo_line_to(c, cx + side * 46, cy);
          cairo_line_to(c, cx + side * 36, cy + 10);
        }
        shape::strokeWith(c, pal::yellow, 5);
      },
      Shadow{pal::ink.withAlpha(0.6), 3, 0, 1.5});
  mark::hand(cr, x + w / 2 + 12, kRowTwoY + h + 12, 0.7, false);
  pointDown(cr, x + w / 2, kRowTwoY + kRowTwoStep + h + 14, kLupaX, 664);
}

// (2) Right: the bulb rings a difference still to find, in both copies.
void stepHint(cairo_t* cr) {
  const auto face = widget::roundButton(cr, 384, 420, 26, buttons::gold);
  widget::lifted(cr, [&](cairo_t* c) { icon::bulb(c, face.x, face.y, 34, pal::white); });
  const double x = 242, w = 110, h = 62;
  for (int copy = 0; copy < 2; ++copy) {
    const double y = kRowTwoY + copy * kRowTwoStep;
    scene::Variant v;
    v.apples = copy == 0;
    scene::card(cr, x, y, w, h, v);
    const auto spot = at(scene::kApples, x, y, w, h);
    mark::hintRing(cr, spot.x, spot.y, 14);
  }
  pointDown(cr, x + w / 2, kRowTwoY + kRowTwoStep + h + 14, kHintX, 664);
}

}  // namespace

void addTutorialSprites(std::vector<SpriteDef>& out) {
  out.push_back(topLeft(
      "sTuto", 480, 800, 1,
      [](cairo_t* cr, int) {
        ground::paint(cr, 480, 800, ground::menu());
        stepFind(cr);
        stepZoom(cr);
        stepHint(cr);
      },
      true));
  out.push_back(centred("sTutoZoom", 64, 64, 1, [](cairo_t* cr, int) { mark::lens(cr, 32, 32, 58); }));
}

}  // namespace artgen
