// The level table of the content pack (levels/table.txt): for each level the
// five differences, each a spot in the top copy and one in the bottom copy.
// Read once per pack folder and kept for the run.
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string_view>

#include "core/Geometry.h"
#include "engine/Types.h"

namespace ts {

struct Difference {
  Vec2 top;     // centre of the spot in the top copy (screen pixels)
  Vec2 bottom;  // the same difference in the bottom copy
};

using LevelRow = std::array<Difference, kDifferences>;

class LevelTable {
 public:
  // Parses the table's text. Lines that are comments ("#"), blank, or not
  // exactly a level number and twenty coordinates are skipped.
  static LevelTable parse(std::string_view text);
  // The table of the pack in `dataDir`, read on first use; a missing file is
  // an empty table.
  static const LevelTable& of(const std::filesystem::path& dataDir);

  // The row of `level`, or null when the table has none.
  const LevelRow* row(int level) const;
  int size() const { return static_cast<int>(rows_.size()); }

 private:
  std::map<int, LevelRow> rows_;
};

}  // namespace ts
