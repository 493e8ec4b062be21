#include "tools/levelgen/KindDetails.h"

#include <gtest/gtest.h>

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
