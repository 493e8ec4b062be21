// How a detail edit looks on its own: one object of a kind drawn plain and
// with the detail changed, side by side on a neutral ground, and the pixels
// that change measured as the pack's fairness test measures them (the weakest
// of normal sight, protanopia and deuteranopia). The report and the tests use
// it to hold every drawing to its table: a declared detail shows, and none
// paints over a face.
#pragma once

#include "tools/levelgen/Edit.h"
#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/PackGeometry.h"

namespace ts::levelgen {

// Strong pixels a detail needs on the largest spot object: the fairness bar
// and the margin the generator keeps above it.
inline constexpr int kFairDetailPixels = kMinStrongPixels + 30;

struct DetailLook {
  int changed = 0;      // pixels at delta E >= 20 in every vision
  int faceChanged = 0;  // ... of them inside the kind's face
  int facePixels = 0;   // pixels of the face box (0: the kind has no face)
  // Whether the change covers the face (more than a third of it changes):
  // eyes that close are a change on the face, a patch over it is not.
  bool coversFace() const { return facePixels > 0 && faceChanged * 3 > facePixels; }
};

// The kind drawn at the half-extent `size` (pixels) in its shape `variant`.
DetailLook detailLook(Kind k, Detail d, int variant, double size);

// The least half-extent (pixels) at which the detail shows fairly in every
// shape of the kind: at least kFairDetailPixels strong pixels (they grow about
// with the square of the size). Infinity when it does not show fairly even at
// the largest size a spot object may take. Measured once per kind and detail.
double leastFairSize(Kind k, Detail d);
// The least of that over the kind's details (infinity when it has none).
double leastDetailSize(Kind k);
// The same for one shape of the kind: a plate whose rim is broad shows its
// marking on a smaller plate than a narrow-rimmed one.
double leastFairSize(Kind k, Detail d, int variant);
double leastDetailSize(Kind k, int variant);
// The least over the kind's shapes: some shape shows a detail fairly from this size on.
double leastDetailSizeOfSomeShape(Kind k);

// A resize makes its object at least this much bigger or smaller.
inline constexpr double kLeastResize = 1.3;
// A recolour takes a colour at least this far (delta E, the weakest vision).
inline constexpr double kFarRecolour = 32;
// Strong pixels between the kind drawn plain and drawn with another edit
// (whole objects against the bare ground, a recolour to its own farthest
// colour, a resize by kLeastResize, the weakest of its other shapes), on the
// better of a light and a dark ground.
int editLook(Kind k, EditKind e, int variant, double size);
// The least half-extent at which edit e shows fairly in every shape of the kind
// (details: the least of its details); infinity when not even at the largest.
double leastFairSize(Kind k, EditKind e);

// Whether the detail shows fairly on the largest object a spot takes: in
// every shape of the kind, at least as many strong pixels as the generator
// wants of a difference, none of them covering the face.
bool detailIsFair(Kind k, Detail d);

}  // namespace ts::levelgen
