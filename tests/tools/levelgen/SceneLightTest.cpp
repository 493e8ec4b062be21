// One light for the whole picture: what stands casts a contact shadow away
// from it, shading faces it, and far things fade into the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/Painter.h"

namespace ts::levelgen {
namespace {

double brightness(uint32_t px) { return ((px >> 16) & 255) + ((px >> 8) & 255) + (px & 255); }

// The darkening of the white ground over a box, summed.
double darkness(const Image& img, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += 765 - brightness(img.at(x, y));
  return sum;
}

Item ball(bool stands) {
  Item it;
  it.kind = Kind::Ball, it.x = 240, it.y = 140, it.size = 20;
  it.c1 = {0.9, 0.2, 0.2}, it.c2 = {1, 1, 1}, it.c3 = {0.2, 0.3, 0.9};
  if (stands) it.flags |= kOnSurface;
  return it;
}

// A white picture lit from x, holding the items.
Image picture(std::vector<Item> items, double lightX) {
  auto bd = std::make_shared<LayeredBackdrop>();
  bd->add(kSkyLayer, band::gradient(0, 296, {1, 1, 1}, {1, 1, 1}));
  bd->lightFrom(lightX);
  Scene s;
  s.backdrop = bd;
  s.items = std::move(items);
  return renderImage(s, 480, 296);
}

TEST(SceneLight, OnlyWhatStandsCastsAShadowUnderItself) {
  // Below the ball's body (a radius of 15 of its 20), around its base.
  const int base = 140 + 16;
  EXPECT_GT(darkness(picture({ball(true)}, 100), 200, base, 280, base + 6), 200);
  EXPECT_EQ(darkness(picture({ball(false)}, 100), 200, base, 280, base + 6), 0);
}

TEST(SceneLight, WhatFloatsStirsTheWaterInsteadOfCastingAShadow) {
  auto bd = std::make_shared<LayeredBackdrop>();
  const Rgb sea = {0.2, 0.45, 0.7};
  bd->add(kSkyLayer, band::gradient(0, 296, sea, sea));
  Scene s;
  s.backdrop = bd;
  Item afloat = ball(false), standing = ball(true);
  afloat.flags |= kAfloat;
  auto brightest = [](const Image& img) {
    double most = 0;
    for (int y = 156; y < 162; ++y)
      for (int x = 200; x < 280; ++x) most = std::max(most, brightness(img.at(x, y)));
    return most;
  };
  s.items = {afloat};
  const double calm = (0.2 + 0.45 + 0.7) * 255;
  EXPECT_GT(brightest(renderImage(s, 480, 296)), calm + 10);
  s.items = {standing};
  EXPECT_LT(brightest(renderImage(s, 480, 296)), calm + 2);
}

TEST(SceneLight, TheShadowFallsAwayFromTheLight) {
  for (bool mirrored : {false, true}) {
    Item it = ball(true);
    it.mirrored = mirrored;
    const int base = 140 + 16;
    const Image fromLeft = picture({it}, 20), fromRight = picture({it}, 460);
    EXPECT_GT(darkness(fromLeft, 250, base, 290, base + 10), darkness(fromLeft, 190, base, 230, base + 10))
        << "mirrored " << mirrored;
    EXPECT_GT(darkness(fromRight, 190, base, 230, base + 10), darkness(fromRight, 250, base, 290, base + 10))
        << "mirrored " << mirrored;
  }
}

// The lit side of a shaded square, drawn as an object would be (mirrored or
// not), shaded across or with a lit spot off its centre.
double leftMinusRight(double fromX, bool mirrored, bool spot) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
  cairo_t* cr = cairo_create(s);
  cairo_translate(cr, 20, 20);
  if (mirrored) cairo_scale(cr, -1, 1);
  {
    const paint::LightScope light(fromX);
    cairo_rectangle(cr, -20, -20, 40, 40);
    if (spot)
      paint::fillRadial(cr, {0.9, 0.9, 0.9}, {0.3, 0.3, 0.3}, -12, 0, 30);
    else
      paint::fillLit(cr, {0.5, 0.5, 0.5}, -20, -20, 20, 20, 0.3);
  }
  cairo_destroy(cr);
  const Image img = Image::fromSurface(s);
  cairo_surface_destroy(s);
  return brightness(img.at(4, 20)) - brightness(img.at(35, 20));
}

TEST(SceneLight, ShadingFacesTheLightInMirroredDrawingsToo) {
  for (bool spot : {false, true})
    for (bool mirrored : {false, true}) {
      EXPECT_GT(leftMinusRight(-0.7, mirrored, spot), 30) << "mirrored " << mirrored << ", spot " << spot;
      EXPECT_LT(leftMinusRight(0.7, mirrored, spot), -30) << "mirrored " << mirrored << ", spot " << spot;
    }
}

TEST(SceneLight, FarThingsFadeIntoTheAir) {
  auto bd = std::make_shared<LayeredBackdrop>();
  bd->add(kSkyLayer, band::gradient(0, 296, {1, 1, 1}, {1, 1, 1}));
  Scene s;
  s.backdrop = bd;
  s.light.hazeAmount = 0.3, s.light.horizonY = 80, s.light.haze = {1, 1, 1};
  Item far = ball(true), near = ball(true);
  far.y = 80 - 19, far.x = 120, near.y = 296 - 19, near.x = 360;
  s.items = {far, near};
  const Image img = renderImage(s, 480, 296);
  // Red paler far away than near by: the air's white mixed in.
  EXPECT_GT(brightness(img.at(120 - 6, 80 - 19 - 6)), brightness(img.at(360 - 6, 296 - 19 - 6)) + 40);
}

}  // namespace
}  // namespace ts::levelgen
