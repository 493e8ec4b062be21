#include "tools/levelgen/SpotPlanner.h"

#include <algorithm>
#include <cmath>

namespace ts::levelgen {

namespace {

// How strongly the first level's spots keep to the lower part of the picture
// (0: spread evenly from top to bottom), and the last level's to the upper,
// farther part, where things are smaller.
constexpr double kForegroundPull = 0.9, kBackgroundPull = 0.3;

struct FixedRow {
  int level;
  int xy[kDifferences][2];
};

// Top spots of the seven levels whose rows are part of the game's design.
constexpr FixedRow kFixedRows[] = {
    {1, {{79, 258}, {222, 152}, {397, 154}, {452, 156}, {445, 44}}},
    {2, {{16, 197}, {84, 155}, {160, 58}, {192, 138}, {215, 20}}},
    {64, {{89, 258}, {158, 142}, {456, 196}, {243, 61}, {417, 133}}},
    {123, {{154, 153}, {165, 211}, {423, 253}, {212, 145}, {265, 18}}},
    {229, {{45, 214}, {76, 131}, {189, 168}, {20, 238}, {247, 74}}},
    {238, {{158, 110}, {4, 35}, {256, 139}, {436, 292}, {318, 184}}},
    {300, {{444, 36}, {384, 253}, {449, 278}, {286, 48}, {101, 244}}},
};

// The four differences that stand in another place in the bottom copy.
struct Moved {
  int level, difference, bottomX, bottomY;  // difference 1..5
};
constexpr Moved kMoved[] = {{64, 4, 285, 372}, {123, 1, 104, 457}, {229, 1, 80, 508}, {238, 5, 364, 488}};

bool spreadOut(const LevelSpots& s) {
  int left = 0, upper = 0;
  int x0 = kCopyWidth, x1 = 0, y0 = kCopyHeight, y1 = 0;
  for (const auto& p : s) {
    const int y = p.topCopyY();
    left += p.topX < kCopyWidth / 2;
    upper += y < kCopyHeight / 2;
    x0 = std::min(x0, p.topX), x1 = std::max(x1, p.topX);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  return left >= 2 && left <= 3 && upper >= 1 && upper <= 4 && x1 - x0 >= 240 && y1 - y0 >= 120;
}

}  // namespace

bool hasFixedRow(int level) {
  return std::any_of(std::begin(kFixedRows), std::end(kFixedRows), [&](const FixedRow& r) { return r.level == level; });
}

LevelSpots planSpots(int level, Rng& rng) {
  LevelSpots spots;
  constexpr int down = kBottomCopyY - kTopCopyY;
  for (const auto& row : kFixedRows) {
    if (row.level != level) continue;
    for (int d = 0; d < kDifferences; ++d) spots[d] = {row.xy[d][0], row.xy[d][1], row.xy[d][0], row.xy[d][1] + down};
    for (const auto& m : kMoved)
      if (m.level == level) spots[m.difference - 1].bottomX = m.bottomX, spots[m.difference - 1].bottomY = m.bottomY;
    return spots;
  }
  // The first levels show their differences mostly in the foreground, where
  // things are near and big (the lower part of an outdoor picture, a room's
  // low shelves and floor); middle ones anywhere, the last ones a little more
  // often farther off.
  const double early = std::pow(1 - std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0), 2);
  const double late = std::pow(std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0), 2);
  const double lowering = 1 + kForegroundPull * early - kBackgroundPull * late;
  for (int attempt = 0;; ++attempt) {
    for (auto& s : spots) {
      s.topX = rng.range(kSpotMargin, kCopyWidth - kSpotMargin);
      const double low = 1 - std::pow(1 - rng.uniform(0, 1), lowering);
      s.topY = kTopCopyY + kSpotMargin + static_cast<int>(std::lround(low * (kCopyHeight - 2 * kSpotMargin)));
      s.bottomX = s.topX, s.bottomY = s.topY + down;
    }
    bool apart = true;
    for (int i = 0; i < kDifferences && apart; ++i)
      for (int j = i + 1; j < kDifferences && apart; ++j)
        apart = std::hypot(spots[i].topX - spots[j].topX, spots[i].topY - spots[j].topY) >= kMinSpotDistance;
    // Almost every draw passes within a few dozen tries; the bound keeps the loop finite.
    if ((apart && spreadOut(spots)) || attempt > 100000) return spots;
  }
}

}  // namespace ts::levelgen
