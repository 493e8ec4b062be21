// The report's figures on detail edits and on the kinds' drawings: how the
// details spread over their types, how many kinds have several of their own,
// that none covers a face, and how many drawings (shapes times colourways)
// the most used kinds have.
#pragma once
#include <vector>

#include "tools/levelgen/Report.h"

namespace ts::levelgen {

inline constexpr double kMaxDetailTypeShare = 0.25;
inline constexpr int kMinKindsWithTwoDetailTypes = 60;
inline constexpr int kMostUsedKinds = 40;
inline constexpr int kMinDrawings = 3;

// Shapes times colourways: the different looks the generator gives a kind.
int kindDrawings(Kind k);
// The kinds of the levels' differences, most used first.
std::vector<Kind> mostUsedKinds(const std::vector<LevelStats>& levels);

void addDetailGoals(const std::vector<LevelStats>& levels, std::vector<Goal>& goals);

}  // namespace ts::levelgen
