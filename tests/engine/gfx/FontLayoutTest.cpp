/*
 * Checks how a font breaks text into lines, measures it and opens its faces. A table of cases runs
 * through one parameterized body that compares the exact lines, while the later tests hold
 * properties: no characters lost, no line wider than the limit, valid UTF-8 out of random bytes.
 * Wrap widths mostly come from measuring a sample text instead of being written as pixel numbers,
 * so the expectations follow the metrics of the loaded face.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "tests/engine/gfx/Canvas.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// The number of these depends on how the input is broken: the cut sequence E3 81 gives one, the
// surrogate ED A0 80 gives three.
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Adds no separators, so the result equals the source text only where the breaks dropped no blank
// or line mark.
std::string joined(const Lines& lines) {
  std::string all;
  for (const std::string& l : lines) all += l;
  return all;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LayoutCase {
  const char* name;
  std::string text;
  const char* wrapTo;  // the wrap width is this text's width; null: no wrapping
  Lines expected;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class FontLayout : public FontTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(FontLayout, LaysOutLines) {
  const LayoutCase& c = GetParam();
  // A sample such as "alpha be" gives a width between those of "alpha" and "alpha beta", so the
  // break has to fall before "beta".
  const double wrap = c.wrapTo ? font().measure(c.wrapTo).x : -1;
  EXPECT_EQ(font().layout(c.text, wrap), c.expected);
}

// A # breaks a line as a newline does, and n breaks make n + 1 lines, so "#" gives two empty
// lines, yet empty text gives none. The blank at a wrap is dropped, while the one before a # in
// "Level: #Web:  x" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontLayout,
    testing::Values(
        LayoutCase{"HashBreaks", "One#Two#Three", nullptr, {"One", "Two", "Three"}},
        LayoutCase{"NewlineBreaks", "One\nTwo", nullptr, {"One", "Two"}},
        LayoutCase{"EmptyTextHasNoLines", "", nullptr, {}},
        LayoutCase{"TrailingHashOpensAnEmptyLine", "End#", nullptr, {"End", ""}},
        LayoutCase{"LoneHashIsTwoEmptyLines", "#", nullptr, {"", ""}},
        LayoutCase{"BlanksAreKeptAsWritten", "Level: #Web:  x", nullptr, {"Level: ", "Web:  x"}},
        LayoutCase{"WrapsBetweenWords", "alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
        LayoutCase{"WrapKeepsWordsWhole", "alpha beta", "alpha be", {"alpha", "beta"}},
        LayoutCase{"WordThatFitsAloneMovesWhole", "a longword", "longword", {"a", "longword"}},
        LayoutCase{"WrapsEachParagraph", "alpha beta#beta alpha", "alpha", {"alpha", "beta", "beta", "alpha"}},
        LayoutCase{"LongAddressBreaksAfterItsSlash",
                   "https://example.com/levels/12",
                   "https://example.com/lev",
                   {"https://example.com/", "levels/12"}},
        LayoutCase{"LongWordBreaksAfterEachDot", "aaaa.aaaa.aaaa", "aaaa.aaa", {"aaaa.", "aaaa.", "aaaa"}},
        LayoutCase{"LongWordBreaksAfterAHyphen", "abc-abc-abc", "abc-ab", {"abc-", "abc-", "abc"}},
        LayoutCase{"LongWordBreaksAfterAnUnderscore", "abc_abc_abc", "abc_ab", {"abc_", "abc_", "abc"}},
        LayoutCase{"AddressAfterAWordStartsItsOwnLine",
                   "Url: abc/abcabc/abc",
                   "abc/abcab",
                   {"Url:", "abc/", "abcabc/", "abc"}},
        LayoutCase{"CjkBreaksBetweenCharacters", "ゲームです", "ゲーム", {"ゲーム", "です"}},
        LayoutCase{"ClosingMarkStaysWithItsCharacter", "ゲーム。", "ゲーム", {"ゲー", "ム。"}},
        LayoutCase{
            "CjkBreaksNextToLatinWithoutBlank", "在Google Play上评价", "在Google Play", {"在Google Play", "上评价"}},
        LayoutCase{"BadByteIsReplaced",
                   "a\xFF"
                   "b",
                   nullptr,
                   {"a" + kReplacement + "b"}},
        LayoutCase{"CutSequenceIsOneReplacement", "ok\xE3\x81", nullptr, {"ok" + kReplacement}},
        LayoutCase{"OverlongBytesAreReplaced", "\xC0\xAFx", nullptr, {kReplacement + kReplacement + "x"}},
        LayoutCase{
            "SurrogateIsReplaced", "\xED\xA0\x80!", nullptr, {kReplacement + kReplacement + kReplacement + "!"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Only a word wider than the whole width is cut, and then between characters.
TEST_F(FontTest, WordWiderThanTheWidthIsCutBetweenCharacters) {
  const std::string word = "Supercalifragilistic";
  const double wrap = font().measure("Super").x;
  const Lines lines = font().layout("a " + word, wrap);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  // The pieces must add up to the word exactly, so a cut may neither lose a letter nor add a
  // hyphen.
  EXPECT_EQ(joined(Lines(lines.begin() + 1, lines.end())), word);
  for (const std::string& l : lines) EXPECT_LE(font().measure(l).x, wrap) << l;
}

TEST_F(FontTest, WrappedCjkKeepsEveryCharacterWithinTheWidth) {
  const std::string text = "リスタートしてもよろしいですか？全ての保存データが削除されます。";
  const double wrap = font().measure("リスタートして").x;
  const Lines lines = font().layout(text, wrap);
  EXPECT_GE(lines.size(), 4u);
  EXPECT_EQ(joined(lines), text);
  for (const std::string& l : lines) {
    EXPECT_LE(font().measure(l).x, wrap) << l;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    EXPECT_NE(l.rfind("。", 0), 0u) << "a line starts with a closing mark: " << l;
    EXPECT_NE(l.rfind("？", 0), 0u) << "a line starts with a closing mark: " << l;
  }
}

// Texts from files and the network can hold anything.
TEST_F(FontTest, ArbitraryBytesLayOutAsValidText) {
  // The fixed seed repeats the same texts on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  Canvas canvas(160, 120);
  for (int round = 0; round < 40; ++round) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += char(byte(random));
    // No wrapping, a width with no room for a visible character, and an ordinary one. At zero the
    // layout still has to come to an end.
    for (double wrap : {-1.0, 0.0, 50.0}) {
      // By default dump throws on invalid UTF-8, so it serves as the validity check.
      for (const std::string& line : font().layout(text, wrap))
        EXPECT_NO_THROW((void)nlohmann::json(line).dump()) << "invalid UTF-8 in a laid-out line";
      TextStyle style;
      style.wrap = wrap;
      // No pixels are compared; drawing only has to get through the same text and width.
      font().draw(canvas.renderer(), 0, 0, text, style);
    }
  }
}

TEST_F(FontTest, MeasureGrowsWithTextAndLines) {
  EXPECT_LT(font().measure("Hi").x, font().measure("Hi there").x);
  const double one = font().measure("a").y, two = font().measure("a#b").y, three = font().measure("a#b#c").y;
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one);
  // Each further line adds lineHeight(), but a single line's own height isn't required to equal
  // it.
  EXPECT_DOUBLE_EQ(three - two, two - one);
  EXPECT_DOUBLE_EQ(two - one, font().lineHeight());
  // The widest line sets the width.
  EXPECT_DOUBLE_EQ(font().measure("a#wider line#b").x, font().measure("wider line").x);
  // Wrapping trades width for lines.
  const Vec2 wrapped = font().measure("alpha beta gamma", font().measure("alpha beta").x);
  EXPECT_LT(wrapped.x, font().measure("alpha beta gamma").x);
  EXPECT_DOUBLE_EQ(wrapped.y, two);
  // A line separation sets the distance from one line's top to the next.
  EXPECT_DOUBLE_EQ(font().measure("a#b", -1, 100).y - font().measure("a", -1, 100).y, 100);
  EXPECT_EQ(font().measure("").x, 0);
  EXPECT_EQ(font().measure("").y, 0);
}

TEST_F(FontTest, OpenRejectsAMissingMainFaceAndSkipsMissingFallbacks) {
  // A listed fallback can't replace the main face, and a pixel size of 0 is refused even when the
  // main face is the usual one.
  EXPECT_EQ(Font::open("/nonexistent/font.ttf", 20, {kWenQuanYiFile}), nullptr);
  EXPECT_EQ(Font::open(kDejaVuFile, 0, {}), nullptr);
  auto f = Font::open(kDejaVuFile, 20, {"/nonexistent/fallback.ttc"});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->pixelSize(), 20);
  EXPECT_GT(f->measure("Hello").x, 0);
}

}  // namespace
}  // namespace ts
