// Where things may stand and how big they may be there.
#include "tools/levelgen/Staging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Theme.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen {
namespace {

// Open sky over ground that is ten times nearer at the bottom than at the top.
class OpenSky : public Composer {
 public:
  Scene base() const override { return {}; }
  std::optional<Item> anchor(Place, EditKind, Rng&) const override { return std::nullopt; }
  void fill(std::vector<Item>&, const std::vector<Item>&, Rng&) const override {}
  std::vector<Rgb> recolours(const Item&, Rng&) const override { return {}; }
  std::vector<Rgb> naturalColours(Kind) const override { return {}; }
  uint16_t supportAt(double, double) const override { return kSky; }
  double pixelsPerMetre(double y) const override { return 10 + 90 * y / kCopyHeight; }
};

double largest(Kind k, double y) {
  Item it;
  it.kind = k, it.x = 240, it.y = y, it.size = 8;
  const auto range = sizeRange(it, OpenSky());
  return range ? range->second : 0;
}

// A bird over the far fields is smaller than one over the near ones; a
// kite or a balloon has no size in the world and keeps the sky's range.
TEST(Staging, FlyingCreaturesAreAsSmallAsTheFarGroundTheyFlyOver) {
  for (Kind k : {Kind::Bird, Kind::Butterfly, Kind::Bee, Kind::Gull}) {
    EXPECT_LT(largest(k, 20), largest(k, kCopyHeight - 10)) << int(k);
    EXPECT_GE(largest(k, 20), kFarFlyerShare * skyMaxSize(k) - 1e-9) << int(k);
    EXPECT_DOUBLE_EQ(largest(k, kCopyHeight), skyMaxSize(k)) << int(k);
  }
  EXPECT_DOUBLE_EQ(largest(Kind::Kite, 20), largest(Kind::Kite, kCopyHeight));
}

// The cupboards under a kitchen's counter hold nothing on their doors: from
// the counter's top down to the floor nothing hangs.
TEST(Staging, NothingHangsOnTheCupboardsUnderACounter) {
  for (int layout = 0; layout < 3; ++layout)
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Rng rng(seed);
      const auto kitchen = themes::kitchen({{240, 150}}, layout, rng);
      for (double x : {30.0, 240.0, 450.0}) {
        double counter = -1;
        for (double y = kCopyHeight - 1; y > 120 && counter < 0; y -= 0.5)
          if (kitchen->supportAt(x, y) == kSurface && kitchen->supportAt(x, y + 20) != kFloor) counter = y;
        ASSERT_GT(counter, 0) << "layout " << layout << " seed " << seed;
        for (double y = counter + 3; y < kCopyHeight && !(kitchen->supportAt(x, y) & kFloor); y += 1)
          EXPECT_FALSE(kitchen->supportAt(x, y) & kWall) << "layout " << layout << " seed " << seed << " y " << y;
      }
    }
}

// A picnic's basket, plates and fruit bowl stand on its cloth, their feet
// inside its edges, and are drawn after it; the garden has them nowhere else.
TEST(Staging, APicnicStandsOnItsCloth) {
  int picnics = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Rng rng(seed);
    const auto garden = themes::garden({{240, 60}}, static_cast<int>(seed % 3), rng);
    std::vector<Item> items;
    garden->fill(items, {}, rng);
    const auto cloth =
        std::find_if(items.begin(), items.end(), [](const Item& it) { return it.kind == Kind::PicnicCloth; });
    for (const auto& it : items) {
      if (it.kind != Kind::Basket && it.kind != Kind::Plate && it.kind != Kind::FruitBowl) continue;
      ASSERT_NE(cloth, items.end()) << "seed " << seed;
      const double feet = it.y + it.size * 0.9;
      EXPECT_LE(std::abs(it.x - cloth->x), cloth->size * 0.8) << "seed " << seed;
      EXPECT_GE(feet, cloth->y - cloth->size * 0.3) << "seed " << seed;
      EXPECT_LE(feet, cloth->y + cloth->size * 0.45) << "seed " << seed;
      EXPECT_GT(it.depth, cloth->depth) << "seed " << seed;
    }
    picnics += cloth != items.end();
  }
  EXPECT_GT(picnics, 2);
}

}  // namespace
}  // namespace ts::levelgen
