// Reading the levels of the built pack for the pack tests.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/DifferenceMeter.h"

namespace ts::levelgen::pack {

std::string dataDir();
std::string levelFile(int level, const char* which);  // "top", "bottom", "thumb"
std::vector<std::string> readLines(const std::string& path);

// One level-table row: the level, then per difference top x, top y, bottom x, bottom y.
struct Row {
  int level = 0;
  std::array<std::array<int, 4>, 5> spots{};
};
// The rows of table.txt; nothing when a row is malformed.
std::optional<std::vector<Row>> readTable();

// The row's level as the game shows it (the bottom file drawn over the top
// copy), scored over its tap areas: 28 px around each spot, and around a
// moved object's second place; nothing when a picture cannot be read.
std::optional<PairScore> scoreLevel(const Row& r, double minDeltaE);

}  // namespace ts::levelgen::pack
