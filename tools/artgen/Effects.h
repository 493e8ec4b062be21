// Soft shadows and glows. Cairo has no blur, so a drawing is rendered on its
// own layer, its coverage blurred, and the blurred coverage painted in the
// shadow's colour under the drawing.
#pragma once
#include <cairo.h>

#include <functional>

#include "tools/artgen/Palette.h"

namespace artgen {

using DrawFn = std::function<void(cairo_t*)>;

struct Shadow {
  Rgba colour = pal::ink.withAlpha(0.45);
  double blur = 4;  // radius in pixels
  double dx = 0, dy = 3;
};

// Blurs an A8 surface in place: three box passes, close to a Gaussian.
void blurAlpha(cairo_surface_t* a8, int radius);

// Draws `draw` with a blurred copy of its silhouette under it.
void withShadow(cairo_t* cr, const DrawFn& draw, const Shadow& shadow);
// Paints only the blurred silhouette (a glow when dx = dy = 0).
void shadowOnly(cairo_t* cr, const DrawFn& draw, const Shadow& shadow);

}  // namespace artgen
