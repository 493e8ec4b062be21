// The tutorial picture, telling without words: (1) the two copies differ;
// tap a difference in either and it is ringed in both; (2) the bulb shows a
// ring around a difference; (3) the lens enlarges both copies, and a drag
// moves them together. Its lower edge stays free for the close button.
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

void stepBadge(cairo_t* cr, double cx, double cy, int n) {
  const auto face = widget::roundButton(cr, cx, cy, 20, buttons::orange);
  text::draw(cr, std::to_string(n), face.x, face.y,
             TextLook{24, Weight::Bold, pal::white, pal::orangeDark.darker(0.2), 1.2, Shadow{pal::ink.withAlpha(0.4), 2, 0, 1}});
}

void fatArrow(cairo_t* cr, double cx, double cy) {
  withShadow(cr, [&](cairo_t* c) {
    cairo_new_path(c);
    shape::polygon(c, {{cx - 18, cy - 8}, {cx + 2, cy - 8}, {cx + 2, cy - 17}, {cx + 20, cy}, {cx + 2, cy + 17},
                       {cx + 2, cy + 8}, {cx - 18, cy + 8}});
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    shape::strokeWith(c, pal::yellow, 4);
    shape::setColour(c, pal::yellow);
    cairo_fill(c);
  }, Shadow{pal::ink.withAlpha(0.5), 3, 0, 2});
}

void divider(cairo_t* cr, double y) {
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) shape::circle(cr, 64 + i * 16, y, 2);
  shape::setColour(cr, pal::white.withAlpha(0.25));
  cairo_fill(cr);
}

// (1) Two copies; the sun is missing from the lower one. A tap there rings it in both.
void stepFind(cairo_t* cr) {
  stepBadge(cr, 40, 52, 1);
  const double x = 110, w = 260, h = 156, y1 = 30, y2 = 204;
  scene::Variant lower;
  lower.sun = false;
  scene::card(cr, x, y1, w, h);
  scene::card(cr, x, y2, w, h, lower);
  const auto a = at(scene::kSun, x, y1, w, h), b = at(scene::kSun, x, y2, w, h);
  mark::foundRing(cr, a.x, a.y, 24);
  mark::foundRing(cr, b.x, b.y, 24);
  mark::hand(cr, b.x + 4, b.y + 6, 0.95, true);
}

// (2) The bulb rings a difference that is still hidden.
void stepHint(cairo_t* cr) {
  stepBadge(cr, 40, 412, 2);
  const auto face = widget::roundButton(cr, 112, 474, 30, buttons::gold);
  widget::lifted(cr, [&](cairo_t* c) { icon::bulb(c, face.x, face.y, 40, pal::white); });
  mark::hand(cr, 120, 486, 0.7, true);
  fatArrow(cr, 196, 474);
  const double x = 250, y = 418, w = 180, h = 108;
  scene::card(cr, x, y, w, h);
  const auto spot = at(scene::kApples, x, y, w, h);
  mark::hintRing(cr, spot.x, spot.y, 24);
}

// (3) The lens shows both copies enlarged; a drag pans them together.
void stepZoom(cairo_t* cr) {
  stepBadge(cr, 40, 596, 3);
  const auto face = widget::roundButton(cr, 112, 662, 30, buttons::teal);
  widget::lifted(cr, [&](cairo_t* c) { icon::magnifier(c, face.x, face.y, 40, pal::white); });
  mark::hand(cr, 120, 674, 0.7, true);
  fatArrow(cr, 196, 662);
  const double x = 250, w = 180, h = 70;
  for (int copy = 0; copy < 2; ++copy) {
    const double y = 584 + copy * 80;
    scene::Variant v;
    v.redRoof = copy == 0;
    // Twice the size: the house's corner of the picture fills the view.
    cairo_save(cr);
    widget::panel(cr, x - 4, y - 4, w + 8, h + 8, 10, pal::white, pal::white);
    shape::roundedRect(cr, x, y, w, h, 6);
    cairo_clip(cr);
    scene::draw(cr, x - 78, y - 189, 600, 360, v);
    cairo_restore(cr);
  }
  // Drag arrows over the lower view and the hand that drags.
  withShadow(cr, [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    const double cx = 340, cy = 699;
    cairo_move_to(c, cx - 44, cy);
    cairo_line_to(c, cx + 44, cy);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(c, cx + side * 34, cy - 10);
      cairo_line_to(c, cx + side * 44, cy);
      cairo_line_to(c, cx + side * 34, cy + 10);
    }
    shape::strokeWith(c, pal::yellow, 5);
  }, Shadow{pal::ink.withAlpha(0.6), 3, 0, 1.5});
  mark::hand(cr, 352, 704, 0.75, false);
}

}  // namespace

void addTutorialSprites(std::vector<SpriteDef>& out) {
  out.push_back(topLeft("sTuto", 480, 800, 1, [](cairo_t* cr, int) {
    ground::paint(cr, 480, 800, ground::menu());
    stepFind(cr);
    divider(cr, 384);
    stepHint(cr);
    divider(cr, 566);
    stepZoom(cr);
  }, true));
  out.push_back(centred("sTutoZoom", 64, 64, 1, [](cairo_t* cr, int) { mark::lens(cr, 32, 32, 58); }));
}

}  // namespace artgen
