// Far shapes that tell one level of a layout from another at a glance: a barn
// or a windmill on the far hills, a headland over the sea, an aurora, a rock arch and kelp in the deep. All are
// backdrop and drawn pale with distance; nothing stands on them.
#pragma once
#include <cstdint>

#include "tools/levelgen/LayeredBackdrop.h"

namespace ts::levelgen::band {

// A barn (windmill false) or a windmill seen far off as one flat shape, its
// foot at baseY (hide it behind the next hill), `height` tall at x.
Painter farSilhouette(double x, double baseY, double height, bool windmill, Rgb c);
// A headland running into the sea from one edge (left or right): a green top
// over a cliff face a shade darker, its foot on the sea's line at y.
Painter headland(uint64_t seed, bool fromLeft, double y, double height, double reach, Rgb top, Rgb cliff);
// Soft curtains of an aurora across the top of a night sky.
Painter aurora(uint64_t seed, double y, Rgb c);
// A rock arch in the deep, its feet on baseY, in the water's far colour.
Painter rockArch(uint64_t seed, double x, double baseY, double height, Rgb c);
// Far strands of kelp rising from baseY, swaying, in the water's far colour.
Painter kelp(uint64_t seed, int count, double baseY, double height, Rgb c);

}  // namespace ts::levelgen::band
