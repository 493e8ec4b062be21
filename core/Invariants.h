// What must hold of the game state between any two frames once the save file
// is loaded. Pure functions: each returns "" when all is well, else the first
// thing that is wrong, for a frame check's message.
//
// They walk the whole progress grid (300 levels), so the game registers them
// only where a run is meant to look for faults: the random soak, tests.
#pragma once
#include <string>

namespace ts {

struct GameState;

// Each level's state 1 or 2; every grid row in its range; an open level's
// found count equal to its found flags; a completed level's 5.
std::string checkLevels(const GameState& g);

// checkLevels, and `level` in 1..301 as play keeps it. (A hand-edited save may
// hold level 0, which play treats as "no level": it is no fault of a load.)
std::string checkProgress(const GameState& g);

// `ok` counts the finds made in open levels: the found counts added up, less
// one while a find's counting (`findPending`, the controller's onFound) waits.
std::string checkFindCount(const GameState& g, bool findPending);

}  // namespace ts
