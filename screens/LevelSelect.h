// Level select, "rLevel": the 300 levels in 38 pages of eight thumbnails,
// two columns by four rows, with paging arrows that wrap around.
#pragma once

#include "core/LevelPages.h"

namespace ts {

class Runtime;

namespace levellayout {
// Top-left corners of the thumbnails of slots 1..8, left column first.
inline constexpr double kColumnX[2] = {70, 260};
inline constexpr double kRowY[4] = {170, 290, 410, 530};
inline constexpr double kArrowY = 690;
inline constexpr double kPreviousX = 170, kNextX = 310;
}  // namespace levellayout

// The level-select tap state `mouse`: a thumbnail may be chosen; an
// unfinished level has just been chosen; its border is lit.
namespace tapstate {
inline constexpr int kChoosing = 1, kChosen = 5, kLit = 6;
}  // namespace tapstate

void registerLevelSelect(Runtime& rt);

}  // namespace ts
