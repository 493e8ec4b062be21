/*
 * Keeps the cells in one flat vector, column after column, and turns them into a versioned text
 * and back. The accessors and the text share that order, so toString() and fromString() walk the
 * vector straight through. Reading does not resize: the grid must already have the size the text
 * names.
 */
#include "engine/storage/Grid.h"

#include <cassert>
#include <charconv>

namespace ts {

namespace {

constexpr std::string_view kVersion = "G1:";

// Reads one decimal int at the front of `text` and drops it; false when there
// is none or it does not fit an int.
bool takeInt(std::string_view& text, int& out) {
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but no blank or plus sign, so "1, 2" fails at the second
  // number.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  if (ec != std::errc()) return false;
  text.remove_prefix(static_cast<size_t>(ptr - text.data()));
  return true;
}

bool takeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

Grid::Grid(int width, int height) : w_(width < 0 ? 0 : width), h_(height < 0 ? 0 : height) {
  assert(width >= 0 && height >= 0 && "the game makes its grids at sizes of its own");
  cells_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0);
}

int Grid::get(int x, int y) const {
  const bool inside = x >= 0 && x < w_ && y >= 0 && y < h_;
  assert(inside && "callers keep to the grid (a level's column, a known row)");
  if (!inside) return 0;
  // With height 3, cell (1, 2) is at index 1 * 3 + 2 = 5.
  return cells_[static_cast<size_t>(x) * h_ + y];
}

void Grid::set(int x, int y, int value) {
  const bool inside = x >= 0 && x < w_ && y >= 0 && y < h_;
  assert(inside && "callers keep to the grid (a level's column, a known row)");
  if (!inside) return;
  cells_[static_cast<size_t>(x) * h_ + y] = value;
}

void Grid::fill(int value) { cells_.assign(cells_.size(), value); }

std::string Grid::toString() const {
  std::string out(kVersion);
  out += std::to_string(w_) + "x" + std::to_string(h_) + ":";
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (i != 0) out += ',';
    out += std::to_string(cells_[i]);
  }
  return out;
}

bool Grid::fromString(std::string_view text) {
  if (!text.starts_with(kVersion)) return false;
  text.remove_prefix(kVersion.size());
  int w = 0, h = 0;
  if (!takeInt(text, w) || !takeChar(text, 'x') || !takeInt(text, h) || !takeChar(text, ':')) return false;
  if (w != w_ || h != h_) return false;

  // Parsed into a separate vector, so a failure half-way leaves cells_ as it was.
  std::vector<int> cells(cells_.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i != 0 && !takeChar(text, ',')) return false;
    if (!takeInt(text, cells[i])) return false;
  }
  // Leftover text means too many cells: a 2x2 grid given "1,2,3,4,5" stops here with ",5".
  if (!text.empty()) return false;
  cells_ = std::move(cells);
  return true;
}

}  // namespace ts
