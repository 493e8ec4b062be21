/*
 * Draws small ornaments straight onto a cairo context, each sized from one length so that it
 * scales with its host, and picks an ink that contrasts with a body colour. drawGuest instead
 * passes the context to another kind's art function, inside a save and restore that keep its shift
 * and scale from the host.
 */
#include "tools/levelgen/objects/DetailArt.h"

#include <cmath>

#include "tools/levelgen/Painter.h"

namespace ts::levelgen::art {

using namespace paint;

void bell(cairo_t* cr, double x, double y, double r) {
  const Rgb gold = {0.93, 0.76, 0.26};
  circle(cr, x, y + r, r);
  fillRadial(cr, lighten(gold, 0.4), darken(gold, 0.2), x - r * 0.3, y + r * 0.6, r * 1.2);
  circle(cr, x, y + r * 1.5, r * 0.3);
  fill(cr, darken(gold, 0.55));
}

void shutEye(cairo_t* cr, double x, double y, double r, Rgb ink) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y - r * 0.6, r, 0.25 * M_PI, 0.75 * M_PI);
  stroke(cr, ink, r * 0.55);
}

void pennant(cairo_t* cr, double x, double y, double h, Rgb c) {
  line(cr, x, y, x, y - h, h * 0.08, {0.35, 0.3, 0.28});
  polygon(cr, {x, y - h, x + h * 0.7, y - h * 0.82, x, y - h * 0.62});
  fillLit(cr, c, x, y - h, x + h * 0.7, y - h * 0.6, 0.15);
}

Rgb markingInk(Rgb c) { return luminance(c) > 0.4 ? darken(c, 0.62) : lighten(c, 0.72); }

void drawGuest(cairo_t* cr, const Item& host, const Guest& guest, double x, double y, double scale,
               const Light& light) {
  // Only kind, variant, seed and colours are filled in, so the host's flags and count do not reach
  // the guest.
  Item it;
  it.kind = guest.kind, it.variant = guest.variant, it.seed = host.seed;
  it.c1 = guest.c1, it.c2 = guest.c2, it.c3 = guest.c3;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  guest.art(cr, it, light);
  cairo_restore(cr);
}

}  // namespace ts::levelgen::art
