// What the generator knows about each kind of object: how to draw it and
// which edits can show on it.
#pragma once
#include <cairo.h>

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

// Draws one object in its own unit box: origin at its visual centre, +-20 units
// to each side (the caller scales 20 units to the item's size and mirrors).
using DrawFn = void (*)(cairo_t* cr, const Item& item, const Light& light);

struct KindInfo {
  const char* name;
  DrawFn draw;
  int variants;       // shapes a shape edit can switch between
  bool asymmetric;    // a mirrored copy looks different
  bool recolourable;  // its main colour c1 covers much of it
  double scale;       // natural size next to others (a cow is 1, a barn 1.6, a mushroom 0.6)
};

const KindInfo& kindInfo(Kind k);

// Draws the item where it stands, in copy pixels.
void drawItem(cairo_t* cr, const Item& item, const Light& light);
// How far from its centre, in copy pixels, a drawing of the item may paint:
// its body, glow, string and shadow. A redraw leaves out what is farther.
inline double drawingReach(const Item& item) { return item.size * 2.5 + 4; }

}  // namespace ts::levelgen
