/*
 * Draws text with real fonts and judges the result by its pixels: where the ink lies, how much
 * there is and what colour it has. Several tests use drawnInk(), which puts one text on a fresh
 * black canvas and returns the box around its ink; others keep their own canvases to compare whole
 * pictures. The font outlives each canvas, so whatever it caches must not depend on a renderer
 * that has gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/gfx/Font.h"
#include "tests/engine/gfx/Canvas.h"

namespace ts {
namespace {

constexpr Color kBlack = Color::black();

Canvas::Ink drawnInk(Font& font, const std::string& text, double x, double y, const TextStyle& style, int w = kScreenW,
                     int h = 300) {
  // Ink beyond the edge is cut off and not counted, so w and h must leave room for the whole text.
  Canvas canvas(w, h);
  canvas.clear(kBlack);
  font.draw(canvas.renderer(), x, y, text, style);
  return canvas.ink(kBlack);
}

TEST_F(FontTest, CjkDrawsWithTheFallbackFace) {
  const std::string text = "你好，ゲーム";
  Canvas withFallback(300, 60), mainOnly(300, 60);
  auto dejavuOnly = Font::open(kDejaVuFile, 22, {});
  ASSERT_NE(dejavuOnly, nullptr);
  withFallback.clear(kBlack);
  mainOnly.clear(kBlack);
  font().draw(withFallback.renderer(), 10, 10, text, {});
  dejavuOnly->draw(mainOnly.renderer(), 10, 10, text, {});
  const Canvas::Ink ink = withFallback.ink(kBlack);
  // Real glyphs, several strokes each, not an empty or blank line.
  EXPECT_GT(ink.count, 300);
  // The text has six full-width characters. A span of 90 pixels leaves room for margins and narrow
  // glyphs, but not for glyphs piled on each other.
  EXPECT_GT(ink.maxX - ink.minX, 5 * 18);
  // Without the fallback the main face can only show missing-glyph boxes.
  EXPECT_NE(withFallback.pixels(), mainOnly.pixels());
}

// Runs of different faces share one line: each glyph sits at the height it
// has when drawn alone.
TEST_F(FontTest, MixedRunsKeepTheirHeights) {
  const Canvas::Ink latin = drawnInk(font(), "H", 10, 10, {}, 100, 60);
  const Canvas::Ink cjk = drawnInk(font(), "工", 10, 10, {}, 100, 60);
  const Canvas::Ink both = drawnInk(font(), "H工", 10, 10, {}, 100, 60);
  ASSERT_GT(latin.count, 0);
  ASSERT_GT(cjk.count, 0);
  EXPECT_EQ(both.minY, std::min(latin.minY, cjk.minY));
  EXPECT_EQ(both.maxY, std::max(latin.maxY, cjk.maxY));
  // The sum holds only if the two glyphs do not overlap and each is drawn just as it is alone.
  EXPECT_EQ(both.count, latin.count + cjk.count);
}

struct AnchorCase {
  HAlign h;
  VAlign v;
  double scale;
};

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the scale is
// written times ten: right, middle and 2.5 give "RightMiddleScaled25". The arrays are indexed by
// the enum values and must keep their order.
std::string nameOf(const AnchorCase& c) {
  static const char* h[] = {"Left", "Center", "Right"};
  static const char* v[] = {"Top", "Middle", "Bottom"};
  return std::string(h[int(c.h)]) + v[int(c.v)] + "Scaled" + std::to_string(int(c.scale * 10));
}

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << nameOf(c); }

class FontAnchor : public FontTest, public testing::WithParamInterface<AnchorCase> {};

// "HOH" has symmetric ink, so its ink sits where the block does.
TEST_P(FontAnchor, InkSitsOnTheAnchor) {
  const AnchorCase c = GetParam();
  TextStyle style;
  style.halign = c.h;
  style.valign = c.v;
  style.xscale = style.yscale = c.scale;
  const double x = 240, y = 150;
  const Canvas::Ink ink = drawnInk(font(), "HOH", x, y, style);
  ASSERT_GT(ink.count, 0);
  // Grows with the scale because the bearings are stretched too: 2 pixels at scale 1, 5 at 2.5.
  const double slack = 2 * c.scale;  // side bearings
  switch (c.h) {
    case HAlign::Left:
      EXPECT_GE(ink.minX, x);
      EXPECT_LE(ink.minX, x + slack);
      break;
    case HAlign::Center: EXPECT_NEAR(ink.centreX(), x, 1.5); break;
    case HAlign::Right:
      // maxX is the last inked column, so the ink's right edge is maxX + 1. With x at 240, column
      // 239 is the last that may have ink.
      EXPECT_LE(ink.maxX + 1, x);
      EXPECT_GE(ink.maxX + 1, x - slack);
      break;
  }
  const double blockH = font().lineHeight() * c.scale;
  switch (c.v) {
    case VAlign::Top:
      EXPECT_GE(ink.minY, y);
      EXPECT_LE(ink.maxY, y + blockH);
      break;
    case VAlign::Middle:
      EXPECT_GE(ink.minY, y - blockH / 2);
      EXPECT_LE(ink.maxY, y + blockH / 2);
      // Fitting in the block is not enough for the middle: the ink must also reach both above and
      // below the anchor.
      EXPECT_LT(ink.minY, y);
      EXPECT_GT(ink.maxY, y);
      break;
    case VAlign::Bottom:
      EXPECT_GE(ink.minY, y - blockH);
      EXPECT_LE(ink.maxY, y);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, FontAnchor,
    testing::Values(AnchorCase{HAlign::Left, VAlign::Top, 1}, AnchorCase{HAlign::Center, VAlign::Middle, 1},
                    AnchorCase{HAlign::Right, VAlign::Bottom, 1}, AnchorCase{HAlign::Center, VAlign::Top, 2},
                    AnchorCase{HAlign::Right, VAlign::Middle, 2.5}, AnchorCase{HAlign::Left, VAlign::Bottom, 0.5}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return nameOf(info.param); });

TEST_F(FontTest, ScaleStretchesTheInk) {
  TextStyle one, two;
  two.xscale = 2;
  two.yscale = 3;
  const Canvas::Ink a = drawnInk(font(), "HOH", 20, 20, one);
  const Canvas::Ink b = drawnInk(font(), "HOH", 20, 20, two);
  // Both ends of the box are inclusive, hence the + 1 on each side. The tolerance takes up
  // smoothed edge pixels, which do not scale exactly.
  EXPECT_NEAR(b.maxX - b.minX + 1, 2 * (a.maxX - a.minX + 1), 3);
  EXPECT_NEAR(b.maxY - b.minY + 1, 3 * (a.maxY - a.minY + 1), 4);
}

// What draw() covers is what measure() reports, for wrapped, centred text.
TEST_F(FontTest, InkFillsTheMeasuredBlock) {
  const std::string text = "Are you sure you want to restart? All saved data will be lost.";
  TextStyle style;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.wrap = 260;
  style.lineSep = 44;  // well apart from the font's own line height
  const Vec2 size = font().measure(text, style.wrap, style.lineSep);
  // At 44 pixels a line, two lines come to 88 at most, so the text must have wrapped into at least
  // three.
  ASSERT_GT(size.y, 2 * 44);  // several lines
  const double x = 240, y = 150;
  const Canvas::Ink ink = drawnInk(font(), text, x, y, style);
  const double left = x - size.x / 2, top = y - size.y / 2;
  // An odd width puts the left edge on a half pixel, as 255 gives 240 - 127.5 = 112.5, so the
  // sideways checks allow one pixel.
  EXPECT_GE(ink.minX, left - 1);
  EXPECT_LE(ink.maxX + 1, left + size.x + 1);
  EXPECT_GE(ink.minY, top);
  EXPECT_LE(ink.maxY + 1, top + size.y);
  // And it really fills it, rather than piling up on one line.
  EXPECT_GT(ink.maxX - ink.minX, size.x - 6);
  // Less than one line height may be missing, so the ink has to reach from the first line to the
  // last.
  EXPECT_GT(ink.maxY - ink.minY, size.y - font().lineHeight());
  EXPECT_LE(size.x, style.wrap);
}

TEST_F(FontTest, TintAndAlphaColourTheWhiteText) {
  Canvas canvas(200, 60);
  for (double alpha : {1.0, 0.5}) {
    canvas.clear(kBlack);
    TextStyle style;
    style.color = {255, 0, 0};
    style.alpha = alpha;
    font().draw(canvas.renderer(), 10, 10, "HHH", style);
    int brightest = 0;
    for (const Canvas::Pixel& p : canvas.pixels()) {
      ASSERT_EQ(p.g, 0);
      ASSERT_EQ(p.b, 0);
      // Smoothed edges are darker than the inside of a stroke, so only the brightest pixel shows
      // the full colour. Over black, alpha 0.5 should bring it to about 127.5.
      brightest = std::max(brightest, p.r);
    }
    EXPECT_NEAR(brightest, 255 * alpha, 3) << "alpha " << alpha;
  }
}

// Lines pushed out of the texture cache, or cached for a renderer that has
// since gone, are drawn afresh and the same.
TEST_F(FontTest, RedrawsAfterEvictionAndANewRenderer) {
  const std::string line = "Level 17";
  std::vector<Canvas::Pixel> first;
  {
    Canvas canvas(200, 40);
    canvas.clear(kBlack);
    font().draw(canvas.renderer(), 5, 5, line, {});
    first = canvas.pixels();
    // All these strings differ from the line and from each other, so each needs its own cache
    // entry. The canvas is then cleared, so only the redrawn line is compared.
    for (int i = 0; i < 600; ++i) font().draw(canvas.renderer(), 5, 5, std::to_string(i), {});
    canvas.clear(kBlack);
    font().draw(canvas.renderer(), 5, 5, line, {});
    EXPECT_EQ(canvas.pixels(), first);
  }
  // The first canvas has been destroyed by now. A new renderer may even get the old one's address,
  // so a texture kept under that pointer would be taken for a valid one.
  Canvas again(200, 40);
  again.clear(kBlack);
  font().draw(again.renderer(), 5, 5, line, {});
  EXPECT_EQ(again.pixels(), first);
}

}  // namespace
}  // namespace ts
