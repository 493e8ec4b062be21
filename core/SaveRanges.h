// The range of every number the save file holds: the loader clamps what it
// reads to these, and the game's sums stay inside them, so a damaged or edited
// file can neither overflow a counter nor open a level in a state play never
// reaches.
//
// Section "GLOBALES": each saved value's key, range and first-run value are
// its row of kGameFields (core/GameState.h); "01".."300", nivel[i], 1..2, 1.
// Section "Datos", "objetos", each level's column:
//   rows 0..4 found flags 0..1, row 5 foundCount 0..5, row 6 missCount 0..3,
//   row 7 hintsUsed 0..3.
#pragma once
#include "core/GameState.h"

namespace ts {

inline constexpr int kNivelOpen = 1, kNivelDone = 2;

// The range of a row of a level's grid column.
struct RowRange {
  int lo, hi;
};
RowRange gridRowRange(int row);

// `value` + `by`, kept within the range of `field`: a counter at its top stays there.
int addInRange(int value, int by, int GameState::*field);

// Clamps every row of every level to its range, then makes each level agree
// with itself: an open level's foundCount is its number of found flags, and an
// open level with all five found (a win whose completion was never saved) is
// completed, `up` with it. A completed level keeps foundCount 5; `ok` is at
// most the found counts added up. Returns the number of levels completed here.
int repairProgress(GameState& g);

}  // namespace ts
