#include "tools/levelgen/KindDetails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {
namespace {

// Every detail a kind's row declares shows fairly in every shape of its
// drawing on the largest spot object, and none paints over the kind's face.
TEST(KindDetails, EveryDeclaredDetailIsFairAndLeavesTheFace) {
  int declared = 0;
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    const auto kind = static_cast<Kind>(k);
    for (int d = 0; d < kDetailKinds; ++d) {
      if (!hasDetail(kind, static_cast<Detail>(d))) continue;
      ++declared;
      for (int v = 0; v < kindInfo(kind).variants; ++v) {
        const DetailLook look = detailLook(kind, static_cast<Detail>(d), v, kAnchorMaxSize);
        EXPECT_GE(look.changed, kFairDetailPixels)
            << kindInfo(kind).name << " shape " << v << ": " << detailName(static_cast<Detail>(d));
        EXPECT_FALSE(look.coversFace()) << kindInfo(kind).name << " shape " << v << ": "
                                        << detailName(static_cast<Detail>(d));
      }
    }
  }
  EXPECT_GT(declared, 0);
}

// The least fair size is where the look crosses the bar: every shape shows
// the change fairly there, and some shape no longer does a pixel below it;
// a declared detail is fair by the largest spot object.
TEST(KindDetails, LeastFairSizeIsWhereTheChangeStartsToShowFairly) {
  struct Case {
    Kind kind;
    Detail detail;
  };
  for (const Case c :
       {Case{Kind::Cow, Detail::State}, Case{Kind::Tree, Detail::Count}, Case{Kind::Fox, Detail::Part}}) {
    ASSERT_TRUE(hasDetail(c.kind, c.detail)) << kindInfo(c.kind).name;
    const double least = leastFairSize(c.kind, c.detail);
    EXPECT_LE(least, kAnchorMaxSize) << kindInfo(c.kind).name;
    int below = 1 << 30;
    for (int v = 0; v < kindInfo(c.kind).variants; ++v) {
      EXPECT_GE(detailLook(c.kind, c.detail, v, least).changed, kFairDetailPixels) << kindInfo(c.kind).name;
      below = std::min(below, detailLook(c.kind, c.detail, v, least - 1).changed);
    }
    EXPECT_LT(below, kFairDetailPixels) << kindInfo(c.kind).name;
  }
  // A kind's least detail size is that of its boldest detail; one it lacks is never fair.
  EXPECT_DOUBLE_EQ(leastDetailSize(Kind::Tree),
                   std::min({leastFairSize(Kind::Tree, Detail::Count), leastFairSize(Kind::Tree, Detail::State),
                             leastFairSize(Kind::Tree, Detail::Accessory)}));
  EXPECT_TRUE(std::isinf(leastFairSize(Kind::Pine, Detail::Part)));
}

// One shape's least fair size is where that shape crosses the bar; the
// kind's is its hardest shape's. A detail's object too small for its own
// shape's details takes a shape that shows one (a plate with a broad rim).
TEST(KindDetails, EachShapeHasItsOwnLeastFairSize) {
  const Kind plate = Kind::Plate;
  ASSERT_GT(kindInfo(plate).variants, 1);
  double hardest = 0;
  for (int v = 0; v < kindInfo(plate).variants; ++v) {
    const double least = leastFairSize(plate, Detail::Marking, v);
    hardest = std::max(hardest, least);
    EXPECT_GE(detailLook(plate, Detail::Marking, v, least).changed, kFairDetailPixels) << "shape " << v;
    EXPECT_LT(detailLook(plate, Detail::Marking, v, least - 1).changed, kFairDetailPixels) << "shape " << v;
  }
  EXPECT_DOUBLE_EQ(hardest, leastFairSize(plate, Detail::Marking));
  const double some = leastDetailSizeOfSomeShape(plate);
  ASSERT_LT(some, leastDetailSize(plate)) << "the plate's shapes show their details at one size";
  for (int v = 0; v < kindInfo(plate).variants; ++v) {
    Item item;
    item.kind = plate, item.variant = v, item.size = some;
    Rng rng(3);
    showsDetailAt(item, rng);
    EXPECT_LE(leastDetailSize(plate, item.variant), item.size) << "from shape " << v;
  }
}

// The other edits' least fair sizes hold the same way (a whole object gone,
// a mirror, a resize), unless even the least spot object shows them fairly.
TEST(KindDetails, LeastFairSizeOfAnEditHoldsInEveryShape) {
  for (const auto& [kind, edit] : {std::pair{Kind::Fox, EditKind::Mirror}, std::pair{Kind::Cow, EditKind::Missing},
                                   std::pair{Kind::Balloon, EditKind::Resize}}) {
    const double least = leastFairSize(kind, edit);
    ASSERT_LE(least, kFirstAnchorMaxSize) << kindInfo(kind).name;
    for (int v = 0; v < kindInfo(kind).variants; ++v)
      EXPECT_GE(editLook(kind, edit, v, least), kFairDetailPixels) << kindInfo(kind).name;
    if (least > anchorMinSize(1)) {
      int below = 1 << 30;
      for (int v = 0; v < kindInfo(kind).variants; ++v) below = std::min(below, editLook(kind, edit, v, least - 1));
      EXPECT_LT(below, kFairDetailPixels) << kindInfo(kind).name;
    }
  }
}

// The measure itself: a face covered over is caught, a detail away from it is not.
TEST(KindDetails, AChangeOverTheFaceCountsAsCoveringIt) {
  DetailLook over{400, 200, 300}, beside{400, 10, 300}, faceless{400, 0, 0};
  EXPECT_TRUE(over.coversFace());
  EXPECT_FALSE(beside.coversFace());
  EXPECT_FALSE(faceless.coversFace());
}

// A kind is only given the detail types its row declares.
TEST(KindDetails, PicksOnlyDeclaredTypes) {
  Rng rng(5);
  for (Kind kind : {Kind::Tent, Kind::Balloon, Kind::Rock}) {
    for (int i = 0; i < 40; ++i) {
      Detail d = Detail::Part;
      const bool any = pickDetail(kind, rng, d);
      EXPECT_EQ(any, detailsOf(kind) != 0) << kindInfo(kind).name;
      if (any) {
        EXPECT_TRUE(hasDetail(kind, d)) << kindInfo(kind).name << ": " << detailName(d);
      }
    }
  }
}

}  // namespace
}  // namespace ts::levelgen
