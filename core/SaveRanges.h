// The range of every number the save file holds: the loader clamps what it
// reads to these, and the game's sums stay inside them, so a damaged or edited
// file can neither overflow a counter nor open a level in a state play never
// reaches.
//
// Section "GLOBALES":
//   key          value       range            missing
//   marcador     score       0..192000        0   (300 levels x (5 x 88 + 200) points)
//   daygame      daygame     as read          1   (see below)
//   review       review      0..1000000       1   (minutes of play; 0 stops the count)
//   firsthint    firsthint   0..1             1
//   firstzoom    firstzoom   0..1             1
//   tuto         tuto        0..1             1
//   vibrar       vibrar      as read          1
//   pantallas    pantallas   1..38            the page of `level`
//   sonido       sonido      as read          1
//   musica       musica      as read          1
//   level        level       0..301           1   (0: none, as a first run of old
//                                                   builds wrote it; played as 1)
//   hint         hint        0..900           0   (3 hints x 300 levels)
//   ok           ok          0..1500          0   (5 finds x 300 levels)
//   no           no          0..1000000000    0
//   up           up          0..300           0
//   lose         lose        0..1000000000    0
//   "01".."300"  nivel[i]    1..2             1
// The three settings and daygame are never summed: a hand-edited value (5)
// is kept, the toggles leave it unswitched and write it back, and the splash
// leaves a daygame other than 1 or 2 as it is.
// Section "Datos", "objetos", each level's column:
//   rows 0..4 found flags 0..1, row 5 foundCount 0..5, row 6 missCount 0..3,
//   row 7 hintsUsed 0..3.
#pragma once
#include <limits>

#include "core/GameState.h"

namespace ts {

struct SavedNumber {
  const char* key;
  int GameState::*value;
  int firstRun;
  int lo, hi;
};

inline constexpr int kMaxScore = kLevels * (5 * 88 + 200);
inline constexpr int kMaxReview = 1000000;
inline constexpr int kMaxCount = 1000000000;  // misses, losses: far from overflow
inline constexpr struct { int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max(); } kAsRead;

// In the loader's order.
inline constexpr SavedNumber kSavedNumbers[] = {
    {"marcador", &GameState::score, 0, 0, kMaxScore},
    {"daygame", &GameState::daygame, 1, kAsRead.lo, kAsRead.hi},
    {"review", &GameState::review, 1, 0, kMaxReview},
    {"firsthint", &GameState::firsthint, 1, 0, 1},
    {"firstzoom", &GameState::firstzoom, 1, 0, 1},
    {"tuto", &GameState::tuto, 1, 0, 1},
    {"vibrar", &GameState::vibrar, 1, kAsRead.lo, kAsRead.hi},
    {"pantallas", &GameState::pantallas, 1, 1, 38},
    {"sonido", &GameState::sonido, 1, kAsRead.lo, kAsRead.hi},
    {"musica", &GameState::musica, 1, kAsRead.lo, kAsRead.hi},
    {"level", &GameState::level, 1, 0, kLevels + 1},
    {"hint", &GameState::hint, 0, 0, 3 * kLevels},
    {"ok", &GameState::ok, 0, 0, 5 * kLevels},
    {"no", &GameState::no, 0, 0, kMaxCount},
    {"up", &GameState::up, 0, 0, kLevels},
    {"lose", &GameState::lose, 0, 0, kMaxCount},
};

inline constexpr int kNivelOpen = 1, kNivelDone = 2;

// The range of a row of a level's grid column.
struct RowRange {
  int lo, hi;
};
RowRange gridRowRange(int row);

// The saved number of this key (nullptr for a level key or an unknown one).
const SavedNumber* savedNumber(const char* key);

// `value` + `by`, kept within the key's range: a counter at its top stays there.
int addInRange(int value, int by, const char* key);

// Clamps every row of every level to its range, then makes each level agree
// with itself: an open level's foundCount is its number of found flags, and an
// open level with all five found (a win whose completion was never saved) is
// completed, `up` with it. A completed level keeps foundCount 5; `ok` is at
// most the found counts added up. Returns the number of levels completed here.
int repairProgress(GameState& g);

}  // namespace ts
