// Measures how visible the differences between a level's two copies are, the
// one yardstick of the generator (which re-draws weak edits) and of the pack test.
#pragma once
#include <array>
#include <vector>

#include "tools/levelgen/ColorVision.h"
#include "tools/levelgen/Image.h"

namespace ts::levelgen {

// A tap area in copy pixels: the pixels whose distance to the centre is at most r.
struct Circle {
  int x = 0, y = 0;
  int r = 0;
  bool contains(int px, int py) const { return (px - x) * (px - x) + (py - y) * (py - y) <= r * r; }
};

struct AreaScore {
  Circle circle;
  std::array<int, 3> strong{};  // pixels changed by >= the threshold, per kVisions entry
  int weakest() const;
  Vision weakestVision() const;
};

// One difference has one area, or two when its object moved.
struct DifferenceScore {
  std::vector<AreaScore> areas;
  int weakest() const;
};

struct PairScore {
  std::vector<DifferenceScore> differences;
  long differingOutside = 0;  // pixels not bit-identical outside every area
};

// Pixels inside `c` (and inside the picture) whose colours in a and b are at
// least minDeltaE apart as seen with vision v.
int strongPixels(const Image& a, const Image& b, const Circle& c, Vision v, double minDeltaE);

// Pixels outside every circle where a and b differ by at least minDeltaE
// (normal vision); minDeltaE 0 counts every pixel that is not bit-identical.
long differingOutside(const Image& a, const Image& b, const std::vector<Circle>& circles, double minDeltaE);

PairScore scorePair(const Image& a, const Image& b, const std::vector<std::vector<Circle>>& differences,
                    double minDeltaE);

}  // namespace ts::levelgen
