// Small drawing helpers over cairo for the flat, softly shaded look of the
// pictures: lit gradients, soft ground shadows, highlights and common shapes.
// Fill functions fill the current path (and keep it when `keep` is set).
#pragma once
#include <cairo.h>

#include <initializer_list>

#include "tools/levelgen/Color.h"
#include "tools/levelgen/Item.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen::paint {

void color(cairo_t* cr, Rgb c, double alpha = 1);
void fill(cairo_t* cr, Rgb c, double alpha = 1, bool keep = false);
// Lit from (x0, y0): lighter there, darker towards (x1, y1).
void fillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double amount = 0.16,
             bool keep = false);
void fillLinear(cairo_t* cr, Rgb c0, Rgb c1, double x0, double y0, double x1, double y1, bool keep = false);
void fillRadial(cairo_t* cr, Rgb inner, Rgb outer, double cx, double cy, double r, bool keep = false);
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1, bool keep = false);

// The side the light comes from while one object is drawn (Light::fromX):
// the drawings are made lit from the upper left, and fillLit, fillRadial and
// sheen turn their lit side towards the scene's light, in a mirrored drawing too.
class LightScope {
 public:
  explicit LightScope(double fromX);
  ~LightScope();
  LightScope(const LightScope&) = delete;
  LightScope& operator=(const LightScope&) = delete;

 private:
  double saved_;
};

// The contact shadow of a standing thing whose footprint is the ellipse at
// (cx, cy): a dark core where it touches its support and a softer shadow cast
// away from the light. Nothing when the thing does not stand (Light::standing);
// on water (Light::afloat) a faint ring of stirred, shining water instead.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, const Light& light);
// How many contact shadows this thread has drawn (a drawing that casts none gets one of its own).
int groundShadowsDrawn();
// A soft round halo (sun, lamps, lit windows at night).
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A soft white highlight.
void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Paths (each starts a new sub-path).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation);
void polygon(cairo_t* cr, std::initializer_list<double> xy);
// A bowl's outline, symmetric about x = 0: a straight rim from -rimX to rimX at
// rimY and a round belly down to bottomY, through its shoulders (±shoulderX,
// shoulderY) and tucked in to ±tuckX at the bottom (cups, bowls, baskets).
void bowl(cairo_t* cr, double rimX, double rimY, double shoulderX, double shoulderY, double tuckX, double bottomY);
// A smooth closed outline through n points on an ellipse, each pushed out or in
// by up to `bump` of the radius (bushes, rocks, clouds).
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double bump, Rng& rng);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1);

}  // namespace ts::levelgen::paint
