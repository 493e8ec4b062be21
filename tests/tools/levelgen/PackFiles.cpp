/*
 * Turns the files of the pack into values the tests can check. Paths start from TS_DATA_DIR, fixed
 * when the tests are compiled; the table is parsed line by line, and a row's pictures go to
 * scorePair.
 */
#include "PackFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace ts::levelgen::pack {

std::string dataDir() { return TS_DATA_DIR; }

std::string levelFile(int level, const char* which) {
  char name[64];
  std::snprintf(name, sizeof name, "/levels/%03d_%s.png", level, which);
  return dataDir() + name;
}

// A file that cannot be opened gives no lines, just like an empty one, so readTable then returns
// an empty table.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::optional<std::vector<Row>> readTable() {
  std::vector<Row> rows;
  for (const auto& line : readLines(dataDir() + "/levels/table.txt")) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    Row r;
    in >> r.level;
    for (auto& s : r.spots)
      for (int& v : s) in >> v;
    std::string rest;
    // A row holds 21 numbers: fail() catches a missing one, the extra read a 22nd field.
    if (in.fail() || (in >> rest)) return std::nullopt;
    rows.push_back(r);
  }
  return rows;
}

std::optional<PairScore> scoreLevel(const Row& r, double minDeltaE) {
  constexpr int kTap = 28;
  const auto top = Image::loadPng(levelFile(r.level, "top"));
  const auto bottom = Image::loadPatched(levelFile(r.level, "top"), levelFile(r.level, "bottom"));
  if (!top || !bottom) return std::nullopt;
  // Table spots are screen pixels: the top copy starts at y 8, the bottom at y 312.
  std::vector<std::vector<Circle>> areas;
  for (const auto& s : r.spots) {
    std::vector<Circle> circles = {{s[0], s[1] - 8, kTap}};
    // An unmoved spot needs one circle: 258 - 8 and 562 - 312 are both 250.
    if (s[2] != s[0] || s[3] != s[1] + 304) circles.push_back({s[2], s[3] - 312, kTap});
    areas.push_back(circles);
  }
  return scorePair(*top, *bottom, areas, minDeltaE);
}

}  // namespace ts::levelgen::pack
