// Level select: the frame around each thumbnail (white, so the game can tint
// the chosen one blue), the label plate over its bottom, the completed badge
// and the paging arrows.
#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

void addLevelSelectSprites(std::vector<SpriteDef>& out) {
  // The frame lies 9 pixels around a 150 x 93 thumbnail.
  out.push_back(topLeft("sThumbBorder", 168, 111, 1, [](cairo_t* cr, int) {
    cairo_new_path(cr);
    shape::roundedRect(cr, 0.5, 0.5, 167, 110, 13);
    shape::roundedRect(cr, 8, 8, 152, 95, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape::setVertical(cr, 0, 111, pal::white, hex(0xD5DEE8));
    cairo_fill_preserve(cr);
    shape::setColour(cr, hex(0x9FB0C4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A light bevel along the outer top edge.
    cairo_new_path(cr);
    shape::roundedRect(cr, 2.5, 2.5, 163, 106, 11);
    shape::setVertical(cr, 0, 111, pal::white.withAlpha(0.9), pal::white.withAlpha(0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }));
  out.push_back(topLeft("sThumbPlate", 150, 26, 1, [](cairo_t* cr, int) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 150, 0);
    cairo_line_to(cr, 150, 22);
    cairo_arc(cr, 146, 22, 4, 0, shape::kPi / 2);
    cairo_arc(cr, 4, 22, 4, shape::kPi / 2, shape::kPi);
    cairo_close_path(cr);
    shape::setVertical(cr, 0, 26, pal::ink.withAlpha(0.5), pal::ink.withAlpha(0.78));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 150, 1);
    shape::setColour(cr, pal::white.withAlpha(0.3));
    cairo_fill(cr);
  }));
  out.push_back(topLeft("sCompleted", 40, 40, 1, [](cairo_t* cr, int) {
    withShadow(
        cr,
        [](cairo_t* c) {
          cairo_new_path(c);
          shape::circle(c, 19, 19, 16);
          shape::strokeWith(c, pal::white, 4);
          shape::setVertical(c, 3, 35, hex(0x7EE06A), hex(0x2C9C3E));
          cairo_fill(c);
        },
        Shadow{pal::ink.withAlpha(0.5), 3, 0, 2});
    widget::lifted(cr, [](cairo_t* c) { icon::check(c, 19, 19.5, 22, pal::white); });
  }));
  out.push_back(centred("sArrow", 64, 64, 2, [](cairo_t* cr, int k) {
    const auto face = widget::roundButton(cr, 32, 32, 26, buttons::orange);
    widget::lifted(cr, [&](cairo_t* c) {
      icon::chevron(c, face.x + (k == 0 ? -2 : 2), face.y, 34, pal::white, k == 0 ? icon::Dir::Left : icon::Dir::Right);
    });
  }));
}

}  // namespace artgen
