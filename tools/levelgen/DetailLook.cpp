#include "tools/levelgen/DetailLook.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include "tools/levelgen/ColorVision.h"
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Image.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {

namespace {

constexpr int kBox = 160;       // the picture of one object, in pixels
constexpr double kStrong = 20;  // the fairness bar's delta E

Image drawAlone(const Item& item, Rgb ground) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBox, kBox);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
  cairo_paint(cr);
  drawItem(cr, item, Light{});
  cairo_destroy(cr);
  Image img = Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

bool strong(uint32_t a, uint32_t b) {
  for (Vision v : kVisions)
    if (deltaE(toLab(a, v), toLab(b, v)) < kStrong) return false;
  return true;
}

// The light and the dark ground the looks are measured on, as the pictures
// have behind their objects.
constexpr Rgb kLightGround = {0.86, 0.88, 0.84}, kDarkGround = {0.24, 0.3, 0.36};

// The kind in its first colours, in the middle of the look's picture.
Item plainItem(Kind k, int variant, double size) {
  Rng rng(7);
  const Colours colours = defaultColours(k, rng);
  Item plain;
  plain.kind = k, plain.variant = variant, plain.seed = 11;
  plain.c1 = colours.c1, plain.c2 = colours.c2, plain.c3 = colours.c3;
  plain.x = plain.y = kBox / 2.0 - 0.5, plain.size = size;
  return plain;
}

// Strong pixels between the two pictures (nothing: the bare ground).
int strongBetween(const std::optional<Item>& a, const std::optional<Item>& b, Rgb ground) {
  auto draw = [&](const std::optional<Item>& it) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBox, kBox);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
    cairo_paint(cr);
    if (it) drawItem(cr, *it, Light{});
    cairo_destroy(cr);
    Image img = Image::fromSurface(surface);
    cairo_surface_destroy(surface);
    return img;
  };
  const Image x = draw(a), y = draw(b);
  int n = 0;
  for (int py = 0; py < kBox; ++py)
    for (int px = 0; px < kBox; ++px) n += x.at(px, py) != y.at(px, py) && strong(x.at(px, py), y.at(px, py));
  return n;
}

double worstDeltaE(Rgb a, Rgb b) {
  auto pack = [](Rgb c) {
    auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
  };
  double worst = 1e9;
  for (Vision v : kVisions) worst = std::min(worst, deltaE(toLab(pack(a), v), toLab(pack(b), v)));
  return worst;
}

// The kind's own colour farthest from its first one (a recolour keeps to
// its kind's colours), or nothing when none is far enough to count.
std::optional<Rgb> farthestColour(Kind k, Rgb from) {
  std::optional<Rgb> best;
  double far = kFarRecolour;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Rng rng(seed);
    const Rgb c = defaultColours(k, rng).c1;
    if (const double d = worstDeltaE(c, from); d >= far) far = d, best = c;
  }
  return best;
}

}  // namespace

int editLook(Kind k, EditKind e, int variant, double size) {
  const Item plain = plainItem(k, variant, size);
  std::vector<std::optional<Item>> changed;
  switch (e) {
    case EditKind::Missing:
    case EditKind::Added: changed.push_back(std::nullopt); break;
    case EditKind::Recolour:
      if (const auto c = farthestColour(k, plain.c1)) {
        Item other = plain;
        other.c1 = *c;
        changed.push_back(other);
      }
      break;
    case EditKind::Resize: {
      // Grown on its base, as a standing thing grows.
      Item other = plain;
      other.size = size * kLeastResize;
      other.y -= (other.size - size) * 0.93;
      changed.push_back(other);
      break;
    }
    case EditKind::Shape:
      for (int w = 0; w < kindInfo(k).variants; ++w)
        if (w != variant) {
          Item other = plain;
          other.variant = w;
          changed.push_back(other);
        }
      break;
    case EditKind::Mirror: {
      Item other = plain;
      other.mirrored = true;
      changed.push_back(other);
      break;
    }
    case EditKind::Detail:
    case EditKind::Move: break;
  }
  if (changed.empty()) return 0;
  // The weakest of the changes the edit may make, on the better of the grounds.
  int weakest = 1 << 30;
  for (const auto& c : changed)
    weakest = std::min(weakest, std::max(strongBetween(plain, c, kLightGround), strongBetween(plain, c, kDarkGround)));
  return weakest;
}

// On a ground of the given colour.
static DetailLook lookOn(Kind k, Detail d, int variant, double size, Rgb ground) {
  const Item plain = plainItem(k, variant, size);
  Item changed = plain;
  changeDetail(changed, d);
  const Image a = drawAlone(plain, ground), b = drawAlone(changed, ground);
  double face[4];
  const bool hasFace = faceBox(k, face);
  const double unit = size / 20;
  DetailLook look;
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < kBox; ++x) {
      const double ux = (x - kBox / 2.0) / unit, uy = (y - kBox / 2.0) / unit;
      const bool inFace = hasFace && ux >= face[0] && ux < face[2] && uy >= face[1] && uy < face[3];
      look.facePixels += inFace;
      if (a.at(x, y) == b.at(x, y) || !strong(a.at(x, y), b.at(x, y))) continue;
      ++look.changed;
      look.faceChanged += inFace;
    }
  return look;
}

DetailLook detailLook(Kind k, Detail d, int variant, double size) {
  // A light ground and a dark one, as the pictures have behind their objects.
  const DetailLook light = lookOn(k, d, variant, size, kLightGround);
  const DetailLook dark = lookOn(k, d, variant, size, kDarkGround);
  DetailLook look = light.changed >= dark.changed ? light : dark;
  look.faceChanged = std::max(light.faceChanged, dark.faceChanged);
  return look;
}

namespace {

// The least size (to a quarter pixel) at which `fair` holds, searched between
// the least and the largest spot object (it grows with the size).
template <class Fair>
double leastSize(Fair fair) {
  double lo = anchorMinSize(1), hi = kFirstAnchorMaxSize;
  if (!fair(hi)) return std::numeric_limits<double>::infinity();
  if (fair(lo)) return lo;
  while (hi - lo > 0.25) {
    const double mid = (lo + hi) / 2;
    (fair(mid) ? hi : lo) = mid;
  }
  return hi;
}

// The least size at which every shape of the kind shows the change fairly.
template <class Pixels>
double leastInEveryShape(Kind k, Pixels pixels) {
  double size = 0;
  for (int v = 0; v < kindInfo(k).variants; ++v)
    size = std::max(size, leastSize([&](double s) { return pixels(v, s) >= kFairDetailPixels; }));
  return size;
}

constexpr size_t kKinds = static_cast<size_t>(Kind::Count);

}  // namespace

double leastFairSize(Kind k, Detail d) {
  // (The largest of its shapes' own least sizes, each measured once.)
  double size = 0;
  for (int v = 0; v < kindInfo(k).variants; ++v) size = std::max(size, leastFairSize(k, d, v));
  return size;
}

double leastDetailSize(Kind k) {
  double least = std::numeric_limits<double>::infinity();
  for (int d = 0; d < kDetailKinds; ++d) least = std::min(least, leastFairSize(k, static_cast<Detail>(d)));
  return least;
}

namespace {
constexpr int kMostShapes = 8;  // more shapes than any kind draws
}  // namespace

double leastFairSize(Kind k, Detail d, int variant) {
  assert(variant >= 0 && variant < kindInfo(k).variants && variant < kMostShapes && "a shape the kind draws");
  if (!hasDetail(k, d)) return std::numeric_limits<double>::infinity();
  // Each is measured by the first level that asks, once for all threads.
  static std::array<std::once_flag, kKinds * kDetailKinds * kMostShapes> once;
  static std::array<double, kKinds * kDetailKinds * kMostShapes> least;
  const size_t i = (static_cast<size_t>(k) * kDetailKinds + static_cast<size_t>(d)) * kMostShapes + variant;
  std::call_once(once[i], [&] {
    least[i] = leastSize([&](double s) { return detailLook(k, d, variant, s).changed >= kFairDetailPixels; });
  });
  return least[i];
}

double leastDetailSize(Kind k, int variant) {
  double least = std::numeric_limits<double>::infinity();
  for (int d = 0; d < kDetailKinds; ++d) least = std::min(least, leastFairSize(k, static_cast<Detail>(d), variant));
  return least;
}

double leastDetailSizeOfSomeShape(Kind k) {
  double least = std::numeric_limits<double>::infinity();
  for (int v = 0; v < kindInfo(k).variants; ++v) least = std::min(least, leastDetailSize(k, v));
  return least;
}

double leastFairSize(Kind k, EditKind e) {
  if (e == EditKind::Detail) return leastDetailSize(k);
  if (e == EditKind::Move || !canShow(k, e)) return anchorMinSize(1);
  static std::array<std::once_flag, kKinds * kPlainEditKinds> once;
  static std::array<double, kKinds * kPlainEditKinds> least;
  const size_t i = static_cast<size_t>(k) * kPlainEditKinds + static_cast<size_t>(e);
  std::call_once(once[i], [&] {
    // (A recolour the kind's first colours cannot judge sets no least size.)
    if (e == EditKind::Recolour && editLook(k, e, 0, kFirstAnchorMaxSize) == 0)
      least[i] = anchorMinSize(1);
    else
      least[i] = leastInEveryShape(k, [&](int v, double s) { return editLook(k, e, v, s); });
  });
  return least[i];
}

bool detailIsFair(Kind k, Detail d) {
  if (!hasDetail(k, d)) return false;
  for (int v = 0; v < kindInfo(k).variants; ++v) {
    const DetailLook look = detailLook(k, d, v, kAnchorMaxSize);
    if (look.changed < kFairDetailPixels || look.coversFace()) return false;
  }
  return true;
}

}  // namespace ts::levelgen
