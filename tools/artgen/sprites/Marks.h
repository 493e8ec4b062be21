// Marks that appear both as sprites and inside the tutorial picture: the found
// ring, the miss cross, the hint ring and the pointing hand.
#pragma once
#include <cairo.h>

namespace artgen::mark {

void foundRing(cairo_t* cr, double cx, double cy, double r);
void missCross(cairo_t* cr, double cx, double cy, double s);
void hintRing(cairo_t* cr, double cx, double cy, double r);
// A white glove pointing up, its fingertip at (tipX, tipY); `scale` 1 is
// about 60 pixels tall. A pressed hand shows small tap lines at the tip.
void hand(cairo_t* cr, double tipX, double tipY, double scale, bool pressed);
// The magnifier lens as a standalone mark (no button around it).
void lens(cairo_t* cr, double cx, double cy, double s);

}  // namespace artgen::mark
