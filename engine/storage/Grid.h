// A two-dimensional grid of whole numbers with a text form that round-trips.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ts {

class Grid {
 public:
  Grid(int width, int height);  // all cells 0

  int width() const { return w_; }
  int height() const { return h_; }
  // Out-of-range cells read as 0 and ignore writes (asserted in debug builds).
  int get(int x, int y) const;
  void set(int x, int y, int value);
  void fill(int value);

  // Versioned text form holding the size and every cell:
  //   "G1:<width>x<height>:" then the cells as decimal integers joined by ",",
  //   column by column (x = 0: y = 0 .. height-1, then x = 1, ...), so that
  //   the save grid keeps each level's cells together.
  // Example: a 2x2 grid with (0,0)=1, (0,1)=2, (1,0)=3, (1,1)=-4 is "G1:2x2:1,2,3,-4".
  std::string toString() const;
  // Fills the grid from toString()'s form. A text that cannot be read back
  // (wrong version, wrong size, bad number, missing cells) returns false and
  // leaves the grid unchanged.
  bool fromString(std::string_view text);

 private:
  int w_, h_;
  std::vector<int> cells_;
};

}  // namespace ts
