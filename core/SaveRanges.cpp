#include "core/SaveRanges.h"

#include <algorithm>

namespace ts {

namespace {
constexpr int kFound = 5;  // differences of a level
}  // namespace

RowRange gridRowRange(int r) {
  switch (r) {
    case row::kFoundCount: return {0, kFound};
    case row::kMissCount: return {0, 3};
    case row::kHintsUsed: return {0, 3};
    default: return {0, 1};  // a found flag
  }
}

int addInRange(int value, int by, int GameState::*field) {
  const GameField& f = gameField(field);
  // In 64 bits the sum cannot overflow, whatever the two ints are.
  const long long sum = static_cast<long long>(value) + by;
  return static_cast<int>(std::clamp<long long>(sum, f.lo, f.hi));
}

int repairProgress(GameState& g) {
  int completed = 0;
  for (int lvl = 1; lvl <= kLevels; ++lvl) {
    for (int r = 0; r < kGridRows; ++r) {
      const RowRange range = gridRowRange(r);
      g.setGrid(lvl, r, std::clamp(g.gridAt(lvl, r), range.lo, range.hi));
    }
    int flags = 0;
    for (int d = 0; d < kFound; ++d) flags += g.gridAt(lvl, row::kFoundFirst + d);
    if (g.nivel[lvl] == kNivelOpen && (flags == kFound || g.gridAt(lvl, row::kFoundCount) == kFound)) {
      // Every difference was found once: the win counts, as it would have at
      // its results panel.
      g.nivel[lvl] = kNivelDone;
      ++completed;
    }
    if (g.nivel[lvl] == kNivelDone)
      g.setGrid(lvl, row::kFoundCount, kFound);
    else
      g.setGrid(lvl, row::kFoundCount, flags);
  }
  g.up = addInRange(g.up, completed, &GameState::up);
  // `ok` counts the finds made in open levels, so it is never more than the
  // found counts added up. A larger one (a damaged file) would tell the Play
  // button that every difference of the game is found.
  int finds = 0;
  for (int lvl = 1; lvl <= kLevels; ++lvl) finds += g.gridAt(lvl, row::kFoundCount);
  g.ok = std::min(g.ok, finds);
  return completed;
}

}  // namespace ts
