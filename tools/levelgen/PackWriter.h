// Writes the levels' part of the content pack: the pictures, the level table,
// the credits and the manifest, drawing the levels on a small thread pool.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/levelgen/LevelBuilder.h"

namespace ts::levelgen {

// What the table and the credits need of a level once its pictures are written.
struct LevelRecord {
  int level = 0;
  std::string theme;
  LevelSpots spots;
};

// Runs job(i) for i in 0..count-1 on `threads` threads (at least one).
void runParallel(int count, int threads, const std::function<void(int)>& job);

std::string tableText(const std::vector<LevelRecord>& levels);
std::string creditsText(const std::vector<LevelRecord>& levels, const std::string& site);
std::string manifestText();

// The three pictures of a built level, as PNG files in <dir>/levels/. False
// when a file cannot be written.
bool writeLevelPictures(const BuiltLevel& level, const std::string& dir);

// Writes table.txt, credits.txt and manifest/levels.ini for the given levels.
bool writeLevelIndex(const std::vector<LevelRecord>& levels, const std::string& dir, const std::string& site);

}  // namespace ts::levelgen
