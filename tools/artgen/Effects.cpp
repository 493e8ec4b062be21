/*
 * Renders a drawing into an alpha-only layer the size of the target, blurs that layer and uses it
 * as a mask for the shadow's colour; withShadow then draws the real thing on top. The callback
 * therefore runs twice there, on two different contexts, and must give the same shape each time.
 */
#include "tools/artgen/Effects.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

// One box pass along a line of `n` samples, `step` bytes apart.
void boxLine(unsigned char* p, int n, int step, int r, std::vector<int>& tmp) {
  // Results go to tmp first, because the sliding sum still needs the original samples as they
  // leave the window.
  tmp.assign(static_cast<size_t>(n), 0);
  const int window = 2 * r + 1;
  int sum = 0;
  // Samples beyond the ends count as 0 while the divisor stays the full window, so coverage fades
  // at the borders: with r = 1, the samples 90, 90, 90 become 60, 90, 60.
  for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? p[i * step] : 0;
  for (int i = 0; i < n; ++i) {
    tmp[static_cast<size_t>(i)] = (sum + window / 2) / window;
    const int out = i - r, in = i + r + 1;
    if (out >= 0) sum -= p[out * step];
    if (in < n) sum += p[in * step];
  }
  for (int i = 0; i < n; ++i) p[i * step] = static_cast<unsigned char>(tmp[static_cast<size_t>(i)]);
}

// Renders `draw` alone and returns its coverage, blurred, as an A8 surface.
cairo_surface_t* blurredSilhouette(cairo_t* cr, const DrawFn& draw, double blur) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // Copying the matrix puts the silhouette on the same pixels as the drawing itself.
  cairo_set_matrix(m, &matrix);
  cairo_set_antialias(m, CAIRO_ANTIALIAS_BEST);
  draw(m);
  cairo_destroy(m);
  // The default blur of 4 gives a box radius of 2; below 0.85 the radius rounds to 0 and the mask
  // stays sharp.
  blurAlpha(mask, static_cast<int>(std::lround(blur / 1.7)));
  return mask;
}

}  // namespace

void blurAlpha(cairo_surface_t* a8, int radius) {
  assert(cairo_image_surface_get_format(a8) == CAIRO_FORMAT_A8 && "the blur works on an alpha mask");
  if (radius <= 0) return;
  cairo_surface_flush(a8);
  unsigned char* data = cairo_image_surface_get_data(a8);
  const int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
  const int stride = cairo_image_surface_get_stride(a8);
  std::vector<int> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) boxLine(data + y * stride, w, 1, radius, tmp);
    for (int x = 0; x < w; ++x) boxLine(data + x, h, stride, radius, tmp);
  }
  cairo_surface_mark_dirty(a8);
}

void shadowOnly(cairo_t* cr, const DrawFn& draw, const Shadow& shadow) {
  cairo_surface_t* mask = blurredSilhouette(cr, draw, shadow.blur);
  cairo_save(cr);
  // Under the identity matrix the mask lines up with the target pixel for pixel, and dx and dy
  // count in pixels whatever scale the caller has set.
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, shadow.colour.r, shadow.colour.g, shadow.colour.b, shadow.colour.a);
  cairo_mask_surface(cr, mask, shadow.dx, shadow.dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void withShadow(cairo_t* cr, const DrawFn& draw, const Shadow& shadow) {
  shadowOnly(cr, draw, shadow);
  cairo_save(cr);
  draw(cr);
  cairo_restore(cr);
}

}  // namespace artgen
