/*
 * Turns the pack's text into rows keyed by level number, where a malformed line costs only its own
 * row. The static map owns each parsed table, so the references handed out stay valid.
 */
#include "play/LevelTable.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace ts {

LevelTable LevelTable::parse(std::string_view text) {
  LevelTable table;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    int level = 0;
    if (!(fields >> level)) continue;
    LevelRow row{};
    bool complete = true;
    for (Difference& d : row)
      if (!(fields >> d.top.x >> d.top.y >> d.bottom.x >> d.bottom.y)) complete = false;
    std::string rest;
    // A value after the twentieth coordinate rejects the line too. If a level appears twice, the
    // later good row wins.
    if (!complete || (fields >> rest)) continue;
    table.rows_[level] = row;
  }
  return table;
}

const LevelTable& LevelTable::of(const std::filesystem::path& dataDir) {
  static std::map<std::filesystem::path, std::unique_ptr<LevelTable>> loaded;
  auto& slot = loaded[dataDir];
  // A missing file also fills the slot, with an empty table, so it is not tried again.
  if (!slot) {
    std::ifstream in(dataDir / "levels" / "table.txt");
    std::stringstream text;
    text << in.rdbuf();
    slot = std::make_unique<LevelTable>(parse(text.str()));
  }
  return *slot;
}

const LevelRow* LevelTable::row(int level) const {
  auto it = rows_.find(level);
  return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace ts
