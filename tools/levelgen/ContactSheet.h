// Pictures for checking the pack by eye: each level's two copies side by
// side with the spots circled and the level named, laid out in a grid.
#pragma once
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/LevelBuilder.h"

namespace ts::levelgen {

// Both copies with the spots circled, or with `topOnly` just the top copy
// under its theme's name (a gallery).
Image contactCell(const BuiltLevel& level, double scale, bool topOnly = false);
Image contactSheet(const std::vector<Image>& cells, int columns);

}  // namespace ts::levelgen
