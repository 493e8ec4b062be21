// Walls and floors of the indoor themes.
#pragma once
#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen::themes {

// Square tiles, brick-laid subway tiles, small mosaic, tongue-and-groove
// boards and a diamond paper besides the plain, striped, dotted and starry walls.
enum class WallPattern { Plain, Stripes, Dots, Tiles, Stars, Subway, Mosaic, Beadboard, Diamonds };

// A wall from y0 to y1 in colour c, with a pattern in `ink`.
Painter wall(double y0, double y1, Rgb c, Rgb ink, WallPattern pattern, uint64_t seed);
// Wooden floor boards from y down to the bottom, with an optional rug: an
// oval one, or an oblong one with a border and fringes.
Painter floorBoards(double y, Rgb wood, Rgb rug, bool withRug, bool oblong = false);
// A floor of square tiles in two colours, laid square or chequered, seen in
// perspective from y down to the bottom.
Painter floorTiles(double y, Rgb a, Rgb b, bool chequered);

// A window in the wall showing the sky outside, with curtains.
Painter roomWindow(double x, double y, double w, double h, Rgb sky, Rgb curtain, bool night);
// A garland of little flags hung across the top.
Painter bunting(uint64_t seed, double y, const std::vector<Rgb>& colours);

}  // namespace ts::levelgen::themes
