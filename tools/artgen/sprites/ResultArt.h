// Pieces of the results art that the splash and statistics screens reuse.
#pragma once
#include <cairo.h>

namespace artgen {

// The medal: a rosette of radius r centred on (cx, cy), with ribbon tails
// hanging below it when `tails`.
void drawMedal(cairo_t* cr, double cx, double cy, double r, bool won, bool tails);
// One star of the results, `s` pixels across, centred on (x, y).
void drawResultStar(cairo_t* cr, double x, double y, double s, bool lit);

}  // namespace artgen
