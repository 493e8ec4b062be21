// The game's name as a logo: warm gradient letters with a dark outline.
#pragma once
#include <cairo.h>

namespace artgen {

// Centred on (cx, cy), at most `maxWidth` wide, letters up to `size` pixels.
void drawLogo(cairo_t* cr, double cx, double cy, double size, double maxWidth);

// A title ribbon across a banner, with `label` and an icon; used by the
// screens' title banners.
void drawRibbon(cairo_t* cr, double cx, double cy, double w, double h, const char* label,
                void (*drawIcon)(cairo_t*, double, double, double));

}  // namespace artgen
