/*
 * Paints buttons, plates and panels as layers from back to front: shadow, base, gradient body,
 * then highlights and edges. Shapes are added to the current path, so each widget clears the path
 * between layers and leaves it empty at the end. The button functions return the centre of the
 * face, which iconAndLabel takes as the point to lay out its content around. Labels need the fonts
 * loaded beforehand.
 */
#include "tools/artgen/Widgets.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen::widget {

namespace {

// A height of 60 gives a lip of 5; small buttons keep at least 3.
double lipOf(double h) { return std::max(3.0, std::round(h * 0.085)); }

}  // namespace

// The height includes the lip: with h 60 the face is 55 high and the returned centre is at y +
// 27.5, not y + 30.
Point raisedButton(cairo_t* cr, double x, double y, double w, double h, double radius, const ButtonColours& c) {
  const double lip = lipOf(h), faceH = h - lip;
  // Shadow on the ground, then the lip, then the face.
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::roundedRect(m, x, y + lip, w, h - lip, radius);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
      },
      Shadow{pal::ink.withAlpha(0.5), 5, 0, 3});
  // Clears any path the caller left, which would otherwise be filled along with the lip.
  cairo_new_path(cr);
  // The lip is as large as the face but lower by its own height, so just a strip at the bottom
  // shows once the face covers it.
  shape::roundedRect(cr, x, y + lip, w, faceH, radius);
  shape::setColour(cr, c.lip);
  cairo_fill(cr);
  shape::roundedRect(cr, x, y, w, faceH, radius);
  shape::setVertical(cr, y, y + faceH, c.top, c.bottom);
  cairo_fill_preserve(cr);
  // Gloss over the upper half, clipped to the face.
  cairo_save(cr);
  // Uses up the face path kept by the fill above, so the gloss starts from an empty path.
  cairo_clip(cr);
  shape::roundedRect(cr, x + 3, y + 2, w - 6, faceH * 0.5, std::max(1.0, radius - 3));
  shape::setVertical(cr, y, y + faceH * 0.5, pal::white.withAlpha(0.42), pal::white.withAlpha(0.06));
  cairo_fill(cr);
  cairo_restore(cr);
  // A thin light rim inside and a dark line outside keep the edge crisp.
  shape::roundedRect(cr, x + 1, y + 1, w - 2, faceH - 2, std::max(1.0, radius - 1));
  shape::strokeWith(cr, pal::white.withAlpha(0.35), 1.5);
  // strokeWith keeps its path, so without this the rim would be stroked again in the dark edge
  // colour.
  cairo_new_path(cr);
  shape::roundedRect(cr, x, y, w, h, radius);
  shape::strokeWith(cr, c.lip.darker(0.35).withAlpha(0.8), 1.2);
  cairo_new_path(cr);
  return {x + w / 2, y + faceH / 2};
}

// The radius is that of the face. For r 40 the lip is 5, the face centre is cy - 2.5 and the lip's
// is cy + 2.5, so the whole button is 85 high and centred on cy.
Point roundButton(cairo_t* cr, double cx, double cy, double r, const ButtonColours& c) {
  const double lip = std::max(3.0, std::round(r * 0.12));
  const double fcy = cy - lip / 2;  // the face sits above its lip
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::circle(m, cx, fcy + lip, r);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
      },
      Shadow{pal::ink.withAlpha(0.5), 5, 0, 3});
  cairo_new_path(cr);
  shape::circle(cr, cx, fcy + lip, r);
  shape::setColour(cr, c.lip);
  cairo_fill(cr);
  shape::circle(cr, cx, fcy, r);
  shape::setVertical(cr, fcy - r, fcy + r, c.top, c.bottom);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // A unit circle under this scale becomes the gloss ellipse. The scale is undone before the
  // gradient is set, so the gradient uses plain coordinates, while the path keeps its shape.
  cairo_save(cr);
  cairo_translate(cr, cx, fcy - r * 0.42);
  cairo_scale(cr, r * 0.78, r * 0.5);
  shape::circle(cr, 0, 0, 1);
  cairo_restore(cr);
  shape::setVertical(cr, fcy - r, fcy, pal::white.withAlpha(0.45), pal::white.withAlpha(0.05));
  cairo_fill(cr);
  cairo_restore(cr);
  shape::circle(cr, cx, fcy, r - 1);
  shape::strokeWith(cr, pal::white.withAlpha(0.35), 1.5);
  cairo_new_path(cr);
  // One dark outline around face and lip together.
  const Rgba edge = c.lip.darker(0.35).withAlpha(0.8);
  // An upper half circle around the face and a lower one around the lip; cairo joins them on the
  // right and closing the path joins them on the left.
  cairo_arc(cr, cx, fcy, r, shape::kPi, 2 * shape::kPi);
  cairo_arc(cr, cx, fcy + lip, r, 0, shape::kPi);
  cairo_close_path(cr);
  shape::strokeWith(cr, edge, 1.2);
  cairo_new_path(cr);
  return {cx, fcy};
}

void insetPlate(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha) {
  cairo_new_path(cr);
  shape::roundedRect(cr, x, y, w, h, radius);
  // The default alpha of 0.45 runs from 0.55 at the top to 0.35 at the bottom, so alpha should
  // stay between 0.1 and 0.9.
  shape::setVertical(cr, y, y + h, pal::ink.withAlpha(alpha + 0.1), pal::ink.withAlpha(alpha - 0.1));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Inner shadow along the top edge, light along the bottom: the plate looks sunk.
  shape::setVertical(cr, y, y + 6, pal::ink.withAlpha(0.35), pal::ink.withAlpha(0));
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  shape::roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  // Stroked directly because strokeWith would replace the gradient with a single colour.
  shape::setVertical(cr, y, y + h, pal::white.withAlpha(0.0), pal::white.withAlpha(0.28));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& top, const Rgba& bottom) {
  shadowOnly(
      cr,
      [&](cairo_t* m) {
        shape::roundedRect(m, x, y, w, h, radius);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
      },
      Shadow{pal::ink.withAlpha(0.55), 10, 0, 6});
  cairo_new_path(cr);
  // The rim: a light band around the body.
  shape::roundedRect(cr, x, y, w, h, radius);
  shape::setVertical(cr, y, y + h, hex(0xE9F7FA), hex(0xA9C7D6));
  cairo_fill(cr);
  const double rim = 5;
  // The body's radius is smaller by the rim's width so both corners share a centre, which needs a
  // panel radius of at least 5.
  shape::roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim);
  shape::setVertical(cr, y, y + h, top, bottom);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // A shade along the body's top 8 units, faded out like the one in insetPlate, sets the body
  // below its rim.
  shape::setVertical(cr, y + rim, y + rim + 8, pal::ink.withAlpha(0.3), pal::ink.withAlpha(0));
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void lifted(cairo_t* cr, const DrawFn& content) {
  withShadow(cr, content, Shadow{pal::ink.withAlpha(0.4), 2.5, 0, 1.5});
}

void iconAndLabel(cairo_t* cr, Point at, double faceWidth, double iconSize, const std::string& label, double labelSize,
                  const std::function<void(cairo_t*, double, double, double)>& drawIcon, const Rgba& labelOutline) {
  const double gap = label.empty() ? 0 : iconSize * 0.22;
  // Keeps 28 units free beside the pair. A 200-wide face with a 40 icon has a gap of 8.8 and
  // leaves 123.2 for the label, which shrinks to fit.
  const double room = faceWidth - iconSize - gap - 28;
  const double size = label.empty() ? 0 : text::fit(cr, label, labelSize, room);
  const double tw = label.empty() ? 0 : text::width(cr, label, size);
  // Centres icon, gap and text as one block: with those sizes and a label 100 wide, the total is
  // 148.8, the icon's centre is 54.4 left of `at` and the text starts 25.6 left of it.
  const double total = iconSize + gap + tw;
  const double iconX = at.x - total / 2 + iconSize / 2;
  // Icon and label go through one lifted() call, so they are shadowed as a single drawing.
  lifted(cr, [&](cairo_t* c) {
    drawIcon(c, iconX, at.y, iconSize);
    if (!label.empty())
      text::draw(c, label, at.x - total / 2 + iconSize + gap, at.y,
                 TextLook{size, Weight::Bold, pal::white, labelOutline, labelOutline.a > 0 ? 1.5 : 0, {}}, Align::Left);
  });
}

}  // namespace artgen::widget
