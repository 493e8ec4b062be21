// The HUD: the found counter and the hearts, the score, and the credits
// button with its message box.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// Each text is drawn twice, a white face and a black shadow, so the colour is what tells the two
// apart. Only an exact match of the whole string counts, and the result is null when nothing
// matches. It points at an element of the list, so read it before running another frame.
const DrawCmd* textAt(const DrawList& list, const std::string& text, Color color) {
  for (const DrawCmd& c : list.commands())
    if (c.kind == DrawCmd::Kind::Text && c.text == text && c.style.color == color) return &c;
  return nullptr;
}

// Keeps the draw order, which lets the hearts test index its result from left to right. Commands
// without a sprite are skipped, and the result is empty when nothing matches.
std::vector<const DrawCmd*> spritesOf(const DrawList& list, const std::string& name) {
  std::vector<const DrawCmd*> out;
  for (const DrawCmd& c : list.commands())
    if (c.kind == DrawCmd::Kind::Sprite && c.sprite && c.sprite->name() == name) out.push_back(&c);
  return out;
}

// The save already holds differences 2 and 3, so the counter must start at 2 without a tap. The
// shadow stands two pixels right of and below the white text: x + 1 against x - 1, y - 14 against
// y - 16.
TEST(Hud, FoundCounterCountsTheDifferencesFoundAndShadowsItsText) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {2, 3}) + "\n"});
  p.open(1);
  p.waitBanner();
  Instance* info = p.find("oInfo");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frame(), 2);
  const DrawCmd* white = textAt(p.g.rt().drawList(), "2/5", Color::white());
  const DrawCmd* black = textAt(p.g.rt().drawList(), "2/5", Color::black());
  ASSERT_TRUE(white && black);
  EXPECT_EQ(white->x, info->x - 1);
  EXPECT_EQ(white->y, info->y - 16);
  EXPECT_EQ(black->x, info->x + 1);
  EXPECT_EQ(black->y, info->y - 14);
  EXPECT_EQ(white->style.halign, HAlign::Center);
  EXPECT_EQ(white->style.valign, VAlign::Middle);

  p.tap(kLevel1[0]);
  // The find is counted in the frame after the tap, so the text still needs this frame to reach
  // 3/5.
  p.wait(1);
  EXPECT_TRUE(textAt(p.g.rt().drawList(), "3/5", Color::white()));
}

TEST(Hud, ShowsOneHeartPerLifeInARowFromAFixedPoint) {
  for (int lives : {3, 2, 1}) {
    SCOPED_TRACE(lives);
    // The last argument stores the attempt's misses: 2 misses leave 1 of the 3 lives.
    PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {}, 3 - lives) + "\n"});
    p.open(1);
    ASSERT_EQ(p.gs().lives, lives);
    p.wait(1);
    auto hearts = spritesOf(p.g.rt().drawList(), "sLife");
    ASSERT_EQ(hearts.size(), static_cast<size_t>(lives));
    const Sprite* s = hearts[0]->sprite;
    // A sprite is drawn at its origin, so the origin is subtracted to get the corner. With three
    // lives and a width w, the left edges stand at 189, 189 + w and 189 + 2w.
    for (int i = 0; i < lives; ++i) {
      // Top-left corner of heart i: (189 + i widths, 618).
      EXPECT_EQ(hearts[i]->x - s->xorig(), 189 + i * s->width());
      EXPECT_EQ(hearts[i]->y - s->yorig(), 618);
    }
  }
}

TEST(Hud, TheLastMissEmptiesTheHearts) {
  PlaySession p;
  p.open(1, [](GameState& g) { oneMissLeft(g, 1); });
  p.waitBanner();
  p.tap(kBlankTop);
  // No wait comes before this check, so the hearts must already be gone in the last frame the tap
  // itself runs.
  EXPECT_TRUE(spritesOf(p.g.rt().drawList(), "sLife").empty());
}

TEST(Hud, ScoreShowsTheScoreAsItRises) {
  PlaySession p;
  p.open(1, [](GameState& g) { g.score = 1760; });
  p.waitBanner();
  Instance* score = p.find("oScore");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->frame(), 0);
  const DrawCmd* white = textAt(p.g.rt().drawList(), "1760", Color::white());
  const DrawCmd* black = textAt(p.g.rt().drawList(), "1760", Color::black());
  ASSERT_TRUE(white && black);
  EXPECT_EQ(white->x, score->x - 1);
  EXPECT_EQ(white->y, score->y);
  EXPECT_EQ(black->x, score->x + 1);
  EXPECT_EQ(black->y, score->y + 2);
  p.tap(kLevel1[0]);
  // The find adds 8 points a frame from the frame after the tap: 1760 + 3 * 8 = 1784, well short
  // of its full 88.
  p.wait(3);
  EXPECT_TRUE(textAt(p.g.rt().drawList(), "1784", Color::white()));
  EXPECT_EQ(p.find("oVidas")->frame(), 1);
}

// The credit of `level` as the pack's credits file gives it, in the box's words.
std::string creditText(int level) {
  std::ifstream in(std::string(TS_DATA_DIR) + "/levels/credits.txt");
  std::string line;
  // The tab makes the match cover the whole number; without it, level 4 would also match the line
  // of level 42.
  const std::string prefix = std::to_string(level) + "\t";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string part; std::getline(fields, part, '\t');) f.push_back(part);
    // Reading up to each tab yields no part for an empty last field, so short lines are padded to
    // keep f[3] valid.
    if (f.size() < 4) f.resize(4);
    // The pack's "{site}" is the deployment's site.
    for (std::string* text : {&f[1], &f[3]})
      if (text->rfind("{site}", 0) == 0) text->replace(0, 6, "https://twinsight.example");
    return "Level: " + f[0] + "#Web: " + f[1] + " #Author: " + f[2] + "#Url: " + f[3] + ")";
  }
  // Empty means that the level has no line. The caller asserts that the text is not empty before
  // comparing, or two empty strings could pass as a match.
  return "";
}

TEST(Credits, ShowTheLevelsCreditFiveFramesAfterTheReleaseHoldingPlayMeanwhile) {
  PlaySession p;
  p.open(42);
  p.waitBanner();
  Instance* button = p.find("oInf");
  ASSERT_TRUE(button);
  p.mark();
  p.tap({button->x, button->y});
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});
  EXPECT_EQ(button->xscale, 1);
  // The first pass checks the release frame itself and the fourth checks the third frame after it.
  // The loop's last wait makes four frames, and the single wait further down makes the fifth, when
  // the box is due.
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(p.gs().play, playmode::kTaken) << "frame " << f;
    p.wait(1);
  }
  EXPECT_TRUE(p.events("box").empty()) << "four frames after the release";
  p.wait(1);
  auto boxes = p.events("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["type"], "message");
  ASSERT_FALSE(creditText(42).empty());
  EXPECT_EQ(boxes[0]["text"], creditText(42));
  EXPECT_EQ(p.gs().play, playmode::kOpen) << "once the box is closed";
}

TEST(Credits, ATapOnThePicturesWhileTheCreditIsPendingIsNeitherAFindNorAMiss) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  Instance* button = p.find("oInf");
  p.tap({button->x, button->y});
  p.tap(kLevel1[0]);
  EXPECT_EQ(p.count("o0"), 0);
  EXPECT_EQ(p.count("oX"), 0);
  EXPECT_EQ(p.gs().lives, 3);
  // The frames of the second tap count towards the five as well, so three more are enough.
  p.wait(3);
  EXPECT_EQ(p.events("box").size(), 1u);
}

// The first tap while the credit is pending reopens play, so a second can
// lose the attempt before the box shows; the box must not reopen play then.
TEST(Credits, ACreditShownAfterTheAttemptWasLostLeavesTapsClosed) {
  PlaySession p;
  p.open(1, [](GameState& g) { oneMissLeft(g, 1); });
  p.waitBanner();
  Instance* button = p.find("oInf");
  p.tap({button->x, button->y});
  p.tap(kBlankTop);  // taken: play back to 1
  p.tap(kBlankTop);  // the third miss
  ASSERT_EQ(p.gs().lives, 0);
  p.wait(3);
  ASSERT_EQ(p.events("box").size(), 1u);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  // Had the box reopened play, this tap would be stored as a fourth miss.
  p.tap(kBlankBottom);
  EXPECT_EQ(p.missCount(1), 3);
  EXPECT_EQ(p.gs().lives, 0);
}

TEST(Credits, SlidingOffDisarmsTheButton) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  Instance* button = p.find("oInf");
  const std::string at = std::to_string(int(button->x)) + " " + std::to_string(int(button->y));
  p.g.run("down " + at);
  EXPECT_NEAR(button->xscale, 0.9, 1e-9);
  p.g.run("move 240 700");
  EXPECT_EQ(button->xscale, 1);
  p.g.run("move " + at + "\nup");
  // One frame more than the delay, so an armed button would have shown its box by now.
  p.wait(6);
  EXPECT_TRUE(p.events("box").empty());
  EXPECT_EQ(p.gs().play, playmode::kOpen);
}

TEST(Credits, APressOnTheRimDoesNotArm) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  Instance* button = p.find("oInf");
  // Half the width less one pixel: for a sprite 60 wide that is 29 from the centre, while the 90 %
  // box ends at 27. The point lies outside the box only if the sprite is wider than 20 pixels.
  const double rim = 0.5 * button->sprite->width() - 1;  // on the image, outside the 90 % box
  p.tap({button->x + rim, button->y});
  p.wait(6);
  EXPECT_TRUE(p.events("box").empty());
  EXPECT_EQ(p.gs().play, playmode::kOpen);
}

TEST(Credits, DoNothingWhileTheBannerShows) {
  PlaySession p;
  p.open(1);
  p.wait(5);
  Instance* button = p.find("oInf");
  p.tap({button->x, button->y});
  p.wait(6);
  EXPECT_TRUE(p.events("box").empty());
}

TEST(Credits, ALevelWithoutACreditShowsNoBoxAndReopensPlay) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  // Set after the room has opened, so the screen is still level 1's and only the credit lookup
  // finds nothing.
  p.gs().level = 0;
  Instance* button = p.find("oInf");
  p.tap({button->x, button->y});
  // Exactly the button's delay: play has to reopen in the frame in which the box would have shown,
  // or taps would stay closed.
  p.wait(5);
  EXPECT_TRUE(p.events("box").empty());
  EXPECT_EQ(p.gs().play, playmode::kOpen);
}

}  // namespace
}  // namespace ts::test
