#include "tools/levelgen/DetailLook.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/ColorVision.h"
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Image.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {

namespace {

constexpr int kBox = 160;       // the picture of one object, in pixels
constexpr double kStrong = 20;  // the fairness bar's delta E

Image drawAlone(const Item& item, Rgb ground) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBox, kBox);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
  cairo_paint(cr);
  drawItem(cr, item, Light{});
  cairo_destroy(cr);
  Image img = Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

bool strong(uint32_t a, uint32_t b) {
  for (Vision v : kVisions)
    if (deltaE(toLab(a, v), toLab(b, v)) < kStrong) return false;
  return true;
}

}  // namespace

// On a ground of the given colour.
static DetailLook lookOn(Kind k, Detail d, int variant, double size, Rgb ground) {
  Rng rng(7);
  const Colours colours = defaultColours(k, rng);
  Item plain;
  plain.kind = k, plain.variant = variant, plain.seed = 11;
  plain.c1 = colours.c1, plain.c2 = colours.c2, plain.c3 = colours.c3;
  plain.x = plain.y = kBox / 2.0 - 0.5, plain.size = size;
  Item changed = plain;
  changeDetail(changed, d);
  const Image a = drawAlone(plain, ground), b = drawAlone(changed, ground);
  double face[4];
  const bool hasFace = faceBox(k, face);
  const double unit = size / 20;
  DetailLook look;
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < kBox; ++x) {
      const double ux = (x - kBox / 2.0) / unit, uy = (y - kBox / 2.0) / unit;
      const bool inFace = hasFace && ux >= face[0] && ux < face[2] && uy >= face[1] && uy < face[3];
      look.facePixels += inFace;
      if (a.at(x, y) == b.at(x, y) || !strong(a.at(x, y), b.at(x, y))) continue;
      ++look.changed;
      look.faceChanged += inFace;
    }
  return look;
}

DetailLook detailLook(Kind k, Detail d, int variant, double size) {
  // A light ground and a dark one, as the pictures have behind their objects.
  const DetailLook light = lookOn(k, d, variant, size, {0.86, 0.88, 0.84});
  const DetailLook dark = lookOn(k, d, variant, size, {0.24, 0.3, 0.36});
  DetailLook look = light.changed >= dark.changed ? light : dark;
  look.faceChanged = std::max(light.faceChanged, dark.faceChanged);
  return look;
}

bool detailIsFair(Kind k, Detail d) {
  if (!hasDetail(k, d)) return false;
  for (int v = 0; v < kindInfo(k).variants; ++v) {
    const DetailLook look = detailLook(k, d, v, kAnchorMaxSize);
    if (look.changed < kFairDetailPixels || look.coversFace()) return false;
  }
  return true;
}

}  // namespace ts::levelgen
