/*
 * Looks for contradictions in the progress grid and the find counter, and words the first one
 * found as a message. checkProgress tests the current level number before it hands over to
 * checkLevels, while checkFindCount only adds up the grid's found counts and leaves their ranges
 * to the other checks.
 */
#include "core/Invariants.h"

#include "core/GameState.h"

namespace ts {

namespace {

std::string at(int level, const std::string& what) { return "level " + std::to_string(level) + ": " + what; }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string checkLevel(const GameState& g, int level) {
  const int state = g.nivel[level];
  if (state != levelstate::kOpen && state != levelstate::kCompleted) return at(level, "nivel " + std::to_string(state));
  int flags = 0;
  // Each flag must be 0 or 1 before it is added, so `flags` is a true count of the differences
  // marked found.
  for (int d = 0; d < kDifferences; ++d) {
    const int f = g.gridAt(level, row::kFoundFirst + d);
    if (!inRange(f, 0, 1)) return at(level, "found flag " + std::to_string(d + 1) + " is " + std::to_string(f));
    flags += f;
  }
  const int found = g.gridAt(level, row::kFoundCount);
  if (!inRange(found, 0, kDifferences)) return at(level, "found count " + std::to_string(found));
  // An open level with flags 1, 0, 1, 0, 0 and a found count of 3 is reported as "found count 3
  // but 2 flags". A completed level is held to its count alone; its flags need not add up.
  if (state == levelstate::kOpen && found != flags)
    return at(level, "found count " + std::to_string(found) + " but " + std::to_string(flags) + " flags");
  if (state == levelstate::kCompleted && found != kDifferences)
    return at(level, "completed with found count " + std::to_string(found));
  const int misses = g.gridAt(level, row::kMissCount), hints = g.gridAt(level, row::kHintsUsed);
  if (!inRange(misses, 0, 3)) return at(level, "miss count " + std::to_string(misses));
  if (!inRange(hints, 0, 3)) return at(level, "hints used " + std::to_string(hints));
  return {};
}

}  // namespace

std::string checkLevels(const GameState& g) {
  for (int level = 1; level <= kLevels; ++level)
    if (std::string problem = checkLevel(g, level); !problem.empty()) return problem;
  return {};
}

std::string checkProgress(const GameState& g) {
  if (!inRange(g.level, 1, kLevels + 1)) return "level " + std::to_string(g.level);
  return checkLevels(g);
}

std::string checkFindCount(const GameState& g, bool findPending) {
  int finds = 0;
  for (int level = 1; level <= kLevels; ++level) finds += g.gridAt(level, row::kFoundCount);
  // With 12 finds in the grid and one pending, `ok` may be 11 or 12; with none pending, only 12
  // passes.
  const int expected = finds - (findPending ? 1 : 0);
  // A find in a completed level counts nothing, so a pending one may leave ok as it is.
  if (g.ok == expected || (findPending && g.ok == finds)) return {};
  return "ok " + std::to_string(g.ok) + " but " + std::to_string(finds) + " finds" +
         (findPending ? " (one pending)" : "");
}

}  // namespace ts
