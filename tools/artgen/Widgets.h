// The building blocks of the UI look: raised candy buttons, round buttons,
// inset plates and panels, all with the same shadow and gloss.
#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/Effects.h"
#include "tools/artgen/Palette.h"

namespace artgen::widget {

struct Point {
  double x, y;
};

// A rounded button filling (x, y, w, h), its darker lip at the bottom. Returns
// the centre of its face, where the icon or label goes.
Point raisedButton(cairo_t* cr, double x, double y, double w, double h, double radius, const ButtonColours& c);
// A round button of radius r centred on (cx, cy). Returns the face's centre.
Point roundButton(cairo_t* cr, double cx, double cy, double r, const ButtonColours& c);

// A dark translucent plate sunk into whatever is under it.
void insetPlate(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha = 0.45);

// A card panel with a light rim, a gradient body and a soft shadow.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& top, const Rgba& bottom);

// Draws `content` (icons, labels on a face) with the small shadow that lifts
// white marks off a button.
void lifted(cairo_t* cr, const DrawFn& content);

// A button face's icon at `at` with an optional label to its right; the pair
// is centred on the face. `iconSize` is the icon box.
void iconAndLabel(cairo_t* cr, Point at, double faceWidth, double iconSize, const std::string& label, double labelSize,
                  const std::function<void(cairo_t*, double, double, double)>& drawIcon,
                  const Rgba& labelOutline = {0, 0, 0, 0});

}  // namespace artgen::widget
