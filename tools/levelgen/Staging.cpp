#include "tools/levelgen/Staging.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Theme.h"

namespace ts::levelgen {

namespace {
constexpr double kBase = 0.93;  // a drawing's base lies this many sizes below its centre
}

double holdY(const Item& it, uint16_t support) { return support & kStandingSupports ? it.y + it.size * kBase : it.y; }

uint16_t heldBy(const Item& it, const Composer& c) {
  const uint16_t wanted = traits(it.kind).supports;
  for (int b = 0; b < kSupportKinds; ++b) {
    const uint16_t s = static_cast<uint16_t>(1u << b);
    if ((wanted & s) && (c.supportAt(it.x, holdY(it, s)) & s)) return s;
  }
  return 0;
}

double usualSize(Kind k, uint16_t support, double y, const Composer& c) {
  const double m = traits(k).metres;
  if (support == kSky || m <= 0) return (kSkyMinSize + skyMaxSize(k)) / 2;
  return m * c.pixelsPerMetre(y);
}

double flyerDepth(double y, const Composer& c) {
  const double nearest = c.pixelsPerMetre(kCopyHeight);
  if (nearest <= 0) return 1;
  return std::clamp(std::sqrt(c.pixelsPerMetre(y) / nearest), kFarFlyerShare, 1.0);
}

std::optional<std::pair<double, double>> sizeRange(const Item& it, const Composer& c) {
  const uint16_t s = heldBy(it, c);
  if (!s) return std::nullopt;
  if (traits(it.kind).metres <= 0) return std::make_pair(kSkyMinSize, skyMaxSize(it.kind));
  // A flying creature is as far as the ground it flies over: a bird over the
  // far fields is small, a butterfly by the near flowers bigger.
  if (s == kSky) return std::make_pair(kSkyMinSize, skyMaxSize(it.kind) * flyerDepth(it.y, c));
  const double usual = usualSize(it.kind, s, holdY(it, s), c);
  return std::make_pair(usual * kScaleLow, usual * kScaleHigh);
}

bool inScale(const Item& it, const Composer& c) {
  const auto r = sizeRange(it, c);
  return r && it.size >= r->first - 1e-9 && it.size <= r->second + 1e-9;
}

void resizeOnBase(Item& it, double newSize, const Composer& c) {
  if (heldBy(it, c) & kStandingSupports) it.y += (it.size - newSize) * kBase;
  it.size = newSize;
  // A hung thing whose base now meets a shelf stands on it (and casts a shadow).
  if (heldBy(it, c) & kStandingSupports) it.flags |= kOnSurface;
  it.depth = it.y + it.size;
}

namespace {
// The share of its box an animal's drawing fills out to its edge.
constexpr double kBodyReach = 0.85;
}  // namespace

std::pair<double, double> intoFrame(const Item& it) {
  if (!isCreature(it.kind)) return {0, 0};
  const double r = it.size * kBodyReach;
  const double dx = std::max(0.0, r - it.x) - std::max(0.0, it.x + r - kCopyWidth);
  const double dy = std::max(0.0, r - it.y) - std::max(0.0, it.y + r - kCopyHeight);
  return {dx, dy};
}

bool cutByFrame(const Item& it) {
  const auto [dx, dy] = intoFrame(it);
  return dx != 0 || dy != 0;
}

}  // namespace ts::levelgen
