/*
 * Checks the colour conversion first and then the pixel counts that rest on it. The ColorVision
 * tests compare Lab values and distances under normal and simulated colour vision, with and
 * without the cache. The MeterTest cases start from two equal pictures and paint rectangles of
 * known area into the second, so each expected count can be worked out by hand.
 */
#include "tools/levelgen/DifferenceMeter.h"

#include <gtest/gtest.h>

namespace ts::levelgen {
namespace {

constexpr uint32_t kGrey = 0x808080;

Image filled(int w, int h, uint32_t c) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, c);
  return img;
}

// Covers x0 to x0 + w - 1 and y0 to y0 + h - 1, so exactly w * h pixels change; nothing is clipped
// here.
void paintRect(Image& img, int x0, int y0, int w, int h, uint32_t c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) img.set(x, y, c);
}

TEST(ColorVision, LabMatchesReferenceValues) {
  // CIELAB of sRGB primaries (D65), as published in colour science tables.
  struct Case {
    uint32_t rgb;
    double L, a, b;
  } cases[] = {{0xFFFFFF, 100, 0, 0},
               {0x000000, 0, 0, 0},
               {0xFF0000, 53.24, 80.09, 67.20},
               {0x00FF00, 87.73, -86.18, 83.18},
               {0x0000FF, 32.30, 79.19, -107.86}};
  for (const auto& c : cases) {
    const Lab lab = toLab(c.rgb, Vision::Normal);
    EXPECT_NEAR(lab.L, c.L, 0.1) << std::hex << c.rgb;
    EXPECT_NEAR(lab.a, c.a, 0.15) << std::hex << c.rgb;
    EXPECT_NEAR(lab.b, c.b, 0.15) << std::hex << c.rgb;
  }
}

TEST(ColorVision, RedGreenConfusionPairsLookAlikeOnlyToTheirVision) {
  // Pairs that differ only along the colour direction each simulation loses
  // (worked out from the simulation's published matrices).
  struct Case {
    uint32_t a, b;
    Vision blind, other;
  } cases[] = {{0xCB7E7B, 0x0A937C, Vision::Protanopia, Vision::Deuteranopia},
               {0xCB637E, 0x01A579, Vision::Deuteranopia, Vision::Protanopia}};
  for (const auto& c : cases) {
    // The pair must be far apart to normal vision, or its closeness under the simulation would
    // prove nothing.
    EXPECT_GT(deltaE(toLab(c.a, Vision::Normal), toLab(c.b, Vision::Normal)), 40);
    EXPECT_LT(deltaE(toLab(c.a, c.blind), toLab(c.b, c.blind)), 3) << visionName(c.blind);
  }
}

TEST(ColorVision, GreysAreSeenAlikeByEveryVision) {
  for (Vision v : kVisions) {
    const Lab g = toLab(kGrey, v);
    // A simulation may confuse hues but must keep a neutral grey neutral and equally light.
    EXPECT_NEAR(g.L, toLab(kGrey, Vision::Normal).L, 0.5) << visionName(v);
    EXPECT_NEAR(g.a, 0, 0.5) << visionName(v);
    EXPECT_NEAR(g.b, 0, 0.5) << visionName(v);
  }
}

TEST(ColorVision, TheCacheAgreesWithTheConversionAlsoWhenColoursShareASlot) {
  // Many colours for few slots: pairs looked up together often evict each other.
  for (Vision v : kVisions) {
    LabCache lab(v);
    for (uint32_t i = 0; i < 4000; ++i) {
      // The odd multipliers scatter i over the 24-bit colours, and the mask drops the higher bits.
      const uint32_t p = (i * 0x9E3779u) & 0xFFFFFF, q = (i * 0x85EBCAu + 0x1234) & 0xFFFFFF;
      // Both cached lookups feed one deltaE call, so a first result spoiled by the second lookup's
      // eviction would show as a mismatch.
      const double cached = deltaE(lab(p), lab(q)), plain = deltaE(toLab(p, v), toLab(q, v));
      ASSERT_EQ(cached, plain) << std::hex << p << ' ' << q << ' ' << visionName(v);
    }
  }
}

class MeterTest : public ::testing::Test {
 protected:
  Image a = filled(100, 80, kGrey);
  Image b = filled(100, 80, kGrey);
  // Spans x 22 to 78 and y 12 to 68, so the whole circle lies within the 100 x 80 picture.
  Circle c{50, 40, 28};
};

TEST_F(MeterTest, CountsStrongChangesInsideTheCircleOnly) {
  paintRect(b, 40, 30, 20, 20, 0xFFFFFF);  // wholly inside
  paintRect(b, 0, 0, 8, 8, 0xFFFFFF);      // a corner far outside
  // The square's farthest corner is about 14 pixels from the centre, well within 28, so all 20 *
  // 20 = 400 count.
  for (Vision v : kVisions) EXPECT_EQ(strongPixels(a, b, c, v, 20), 400) << visionName(v);
  // Threshold 0 counts even the slightest change; the circle removes the 400, leaving the corner's
  // 8 * 8 = 64.
  EXPECT_EQ(differingOutside(a, b, {c}, 0), 64);
}

TEST_F(MeterTest, FaintChangesAreNotStrong) {
  paintRect(b, 40, 30, 20, 20, 0x848484);
  EXPECT_EQ(strongPixels(a, b, c, Vision::Normal, 20), 0);
  // With no circles the whole picture is outside.
  EXPECT_EQ(differingOutside(a, b, {}, 0), 400);  // but never identical
  EXPECT_EQ(differingOutside(a, b, {}, 20), 0);
}

TEST_F(MeterTest, ARedGreenOnlyChangeFailsForThatVision) {
  // The protanopia pair from above: over 40 apart to normal vision but under 3 in the simulation,
  // on either side of the threshold of 20.
  a = filled(100, 80, 0xCB7E7B);
  b = a;
  paintRect(b, 40, 30, 20, 20, 0x0A937C);
  const PairScore s = scorePair(a, b, {{c}}, 20);
  ASSERT_EQ(s.differences.size(), 1u);
  const AreaScore& area = s.differences[0].areas[0];
  EXPECT_EQ(area.strong[0], 400);
  EXPECT_EQ(area.weakestVision(), Vision::Protanopia);
  // A difference is worth only what its weakest vision sees, not the 400 pixels normal vision
  // counts.
  EXPECT_EQ(s.differences[0].weakest(), area.strong[1]);
  EXPECT_LT(area.strong[1], 150);
}

TEST_F(MeterTest, CircleEdgeAndPictureEdge) {
  // The pixel at distance exactly r belongs to the area; one further does not.
  b.set(c.x + c.r, c.y, 0xFFFFFF);
  // This pixel is at (50, 11), 29 from the centre, while the one before is at (78, 40), exactly 28
  // away.
  b.set(c.x, c.y - c.r - 1, 0xFFFFFF);
  EXPECT_EQ(strongPixels(a, b, c, Vision::Normal, 20), 1);
  EXPECT_EQ(differingOutside(a, b, {c}, 0), 1);
  // An area reaching past the picture counts what lies inside it.
  const Circle corner{2, 3, 28};
  b = a;
  paintRect(b, 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(strongPixels(a, b, corner, Vision::Normal, 20), 100);
}

TEST_F(MeterTest, MovedObjectScoresEachOfItsAreas) {
  paintRect(b, 10, 10, 12, 12, 0x000000);
  const PairScore s = scorePair(a, b, {{{16, 16, 28}, {84, 60, 28}}}, 20);
  ASSERT_EQ(s.differences[0].areas.size(), 2u);
  EXPECT_EQ(s.differences[0].areas[0].weakest(), 144);
  EXPECT_EQ(s.differences[0].areas[1].weakest(), 0);
  // The lowest area decides: 144 changed pixels at one place do not make up for none at the other.
  EXPECT_EQ(s.differences[0].weakest(), 0);
  EXPECT_EQ(s.differingOutside, 0);
}

}  // namespace
}  // namespace ts::levelgen
