// Small pieces the drawings share for their detail edits (see KindDetails.h):
// a bell, a closed eye, a pennant, the ink of a marking. Each kind places
// them where its own shape has room and in its own colours.
#pragma once
#include <cairo.h>

#include "tools/levelgen/Color.h"
#include "tools/levelgen/Item.h"
#include "tools/levelgen/KindDetails.h"

namespace ts::levelgen::art {

// A round bell hanging from (x, y), radius r.
void bell(cairo_t* cr, double x, double y, double r);
// An eye shut: a lid curve of radius r.
void shutEye(cairo_t* cr, double x, double y, double r, Rgb ink);
// A pennant on a pole from (x, y) up by h.
void pennant(cairo_t* cr, double x, double y, double h, Rgb c);
// Another kind come to keep a drawing company (a fish at home in the coral, a
// cat on a fence, a crab on a rock), in its own colours: drawn by `art` at
// (x, y) of the host's box and `scale` of its size, with the host's seed.
struct Guest {
  Kind kind;
  void (*art)(cairo_t*, const Item&, const Light&);
  int variant;
  Rgb c1, c2, c3;
};
void drawGuest(cairo_t* cr, const Item& host, const Guest& guest, double x, double y, double scale, const Light& light);
// A marking's colour on a body of colour c: well apart in lightness, so that
// every kind of vision sees it (dark on a pale coat, pale on a dark one).
Rgb markingInk(Rgb c);

}  // namespace ts::levelgen::art
