/*
 * Compares two copies of a picture pixel by pixel and counts colour changes big enough to see.
 * scorePair drives it: for each circle of each difference it calls strongPixels once per vision,
 * then hands all the circles together to differingOutside, which looks for changes where none
 * belong. The weakest methods then reduce the counts to the worst vision of an area and the worst
 * area of a difference. Both pictures must have the same size.
 */
#include "tools/levelgen/DifferenceMeter.h"

#include <algorithm>
#include <cassert>

namespace ts::levelgen {

int AreaScore::weakest() const { return *std::min_element(strong.begin(), strong.end()); }

Vision AreaScore::weakestVision() const {
  // The slots of strong run parallel to kVisions, so the position of the minimum names the vision;
  // on a tie the earlier vision wins.
  return kVisions[static_cast<size_t>(std::min_element(strong.begin(), strong.end()) - strong.begin())];
}

int DifferenceScore::weakest() const {
  // Both areas of a moved object must show: counts of 90 and 40 score 40. No areas score 0.
  int w = areas.empty() ? 0 : areas.front().weakest();
  for (const auto& a : areas) w = std::min(w, a.weakest());
  return w;
}

int strongPixels(const Image& a, const Image& b, const Circle& c, Vision v, double minDeltaE) {
  assert(a.width() == b.width() && a.height() == b.height() && "both copies are one picture's size");
  const int x0 = std::max(0, c.x - c.r), x1 = std::min(a.width() - 1, c.x + c.r);
  const int y0 = std::max(0, c.y - c.r), y1 = std::min(a.height() - 1, c.y + c.r);
  int n = 0;
  LabCache lab(v);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint32_t p = a.at(x, y), q = b.at(x, y);
      // Equal pixels are skipped before any colour conversion, so they never count, even with a
      // threshold of 0.
      if (p == q || !c.contains(x, y)) continue;
      if (deltaE(lab(p), lab(q)) >= minDeltaE) ++n;
    }
  return n;
}

long differingOutside(const Image& a, const Image& b, const std::vector<Circle>& circles, double minDeltaE) {
  assert(a.width() == b.width() && a.height() == b.height() && "both copies are one picture's size");
  // A mask rather than a sum per circle, so that a pixel under overlapping circles is handled just
  // once.
  std::vector<char> inside(static_cast<size_t>(a.width()) * a.height(), 0);
  for (const auto& c : circles)
    for (int y = std::max(0, c.y - c.r); y <= std::min(a.height() - 1, c.y + c.r); ++y)
      for (int x = std::max(0, c.x - c.r); x <= std::min(a.width() - 1, c.x + c.r); ++x)
        if (c.contains(x, y)) inside[static_cast<size_t>(y) * a.width() + x] = 1;
  long n = 0;
  LabCache lab(Vision::Normal);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t p = a.at(x, y), q = b.at(x, y);
      if (p == q || inside[static_cast<size_t>(y) * a.width() + x]) continue;
      // At a threshold of 0 the unequal pixel counts at once, without a colour conversion.
      if (minDeltaE <= 0 || deltaE(lab(p), lab(q)) >= minDeltaE) ++n;
    }
  return n;
}

PairScore scorePair(const Image& a, const Image& b, const std::vector<std::vector<Circle>>& differences,
                    double minDeltaE) {
  PairScore score;
  std::vector<Circle> all;
  for (const auto& circles : differences) {
    DifferenceScore d;
    for (const auto& c : circles) {
      AreaScore s;
      s.circle = c;
      for (size_t v = 0; v < kVisions.size(); ++v) s.strong[v] = strongPixels(a, b, c, kVisions[v], minDeltaE);
      d.areas.push_back(s);
      all.push_back(c);
    }
    score.differences.push_back(d);
  }
  score.differingOutside = differingOutside(a, b, all, 0);
  return score;
}

}  // namespace ts::levelgen
