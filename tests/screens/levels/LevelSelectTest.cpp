// Level select: the page it opens on, the thumbnails and their labels, the
// choice of a level (fade and delay, or the replay question) and paging.
#include <gtest/gtest.h>

#include "engine/gfx/Assets.h"
#include "i18n/Messages.h"
#include "screens/LevelSelect.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

// A thumbnail's top-left corner and its centre, by slot 1..8.
Vec2 corner(int slot) { return {levellayout::kColumnX[(slot - 1) % 2], levellayout::kRowY[(slot - 1) / 2]}; }
// Slot 3 has its corner at (70, 290), which puts its centre at (145, 336).
Vec2 centre(int slot) { return {corner(slot).x + 75, corner(slot).y + 46}; }

// The start screen with this save, then level select through its button.
struct LevelSelect {
  // The save has to be in the setup, since the session starts the game while it is being
  // constructed. The run stops as soon as rLevel is up, so a test sees the page before its borders
  // and plates exist and waits one more frame when it needs them.
  explicit LevelSelect(const std::string& save, const std::string& lang = "en")
      : m(GameSession::Setup{.lang = lang, .saveIni = save}) {
    m.tapOn("oLevels");
    m.g.run("until rLevel max 10");
  }
  void tapSlot(int slot) { m.tap(centre(slot).x, centre(slot).y); }
  // The levels of the thumbnails shown, in slot order.
  std::vector<int> levels() const {
    // Each slot has an object name of its own, so walking the names 1 to 8 gives slot order
    // whatever the creation order was. An empty slot adds nothing, which makes the list shorter on
    // the last page.
    std::vector<int> out;
    for (int k = 1; k <= 8; ++k)
      for (auto& t : m.all("oMiniLevels" + std::to_string(k))) out.push_back(t["fields"]["n"]);
    return out;
  }
  // A border is found by its place, 9 pixels left of and above the thumbnail's corner. The result
  // is null when the slot has none, as in the first frame of the page.
  Instance* borderOf(int slot) {
    for (Instance* b : m.g.rt().all("oRecuadro"))
      if (b->x == corner(slot).x - 9 && b->y == corner(slot).y - 9) return b;
    return nullptr;
  }
  MenuSession m;
};

// Both ends are included: range(297, 300) gives four levels.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

struct PageCase {
  const char* name;
  std::string globals;
  int page;
  std::vector<int> shown;
};
// GoogleTest picks this overload up by argument type and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class OpeningPage : public ::testing::TestWithParam<PageCase> {};

// A page holds 8 levels, so level 17 is on page (17 - 1) / 8 + 1 = 3. The level wins over a saved
// page: level 1 with page 9 opens page 1. The saved page counts only when the level is 0, and a
// page of 0 then becomes 1. Level 301, one past the end, still opens page 38, whose four levels
// are 297 to 300.
TEST_P(OpeningPage, HoldsTheCurrentLevel) {
  const PageCase& c = GetParam();
  LevelSelect s(saveFile(c.globals));
  EXPECT_EQ(s.m.gs().pantallas, c.page);
  // At 1 the page accepts a choice; choosing a level moves it to 6.
  EXPECT_EQ(s.m.gs().mouse, 1);
  EXPECT_EQ(s.levels(), c.shown);
  // Borders and plates appear one frame after the thumbnails.
  s.m.wait(1);
  // Each thumbnail shown has its border and plate; the empty slots have nothing.
  EXPECT_EQ(s.m.all("oRecuadro").size(), c.shown.size());
  EXPECT_EQ(s.m.all("oMiniLevel").size(), c.shown.size());
}

INSTANTIATE_TEST_SUITE_P(Levels, OpeningPage,
                         ::testing::Values(PageCase{"First", "level=1\npantallas=9\n", 1, range(1, 8)},
                                           PageCase{"Seventeen", "level=17\n", 3, range(17, 24)},
                                           PageCase{"LastOfAPage", "level=24\n", 3, range(17, 24)},
                                           PageCase{"Last", "level=300\n", 38, range(297, 300)},
                                           PageCase{"AfterTheLast", "level=301\npantallas=4\n", 38, range(297, 300)},
                                           PageCase{"NoLevelNoPage", "level=0\npantallas=0\n", 1, range(1, 8)},
                                           PageCase{"NoLevelKeepsAPage", "level=0\npantallas=6\n", 6, range(41, 48)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSelect, LabelsShowTheLevelAndItsFinds) {
  LevelSelect s(saveFile("level=20\n", gridWith(20, 3)));
  s.m.wait(1);
  Font* font0 = s.m.g.host().assets.font("font0");
  const Vec2 c = corner(4);  // level 20 is the fourth of page 3
  bool level = false, found = false;
  for (const DrawCmd& d : s.m.g.rt().drawList().commands()) {
    // Keeps only the text drawn 80 pixels below this corner and within the thumbnail's width of
    // 150, so the labels of the neighbouring slots are passed over.
    if (d.kind != DrawCmd::Kind::Text || d.x < c.x || d.x > c.x + 150 || d.y != c.y + 80) continue;
    EXPECT_EQ(d.font, font0);
    EXPECT_EQ(d.style.color, Color::white());
    EXPECT_EQ(d.style.valign, VAlign::Middle);
    if (d.text == "Level 20") {
      level = true;
      EXPECT_EQ(d.x, c.x + 2);
      EXPECT_EQ(d.style.halign, HAlign::Left);
    } else if (d.text == "3/5") {
      found = true;
      EXPECT_EQ(d.x, c.x + 148);
      EXPECT_EQ(d.style.halign, HAlign::Right);
    } else {
      // A third text in the strip fails the test, so a label with a wrong level or count is
      // reported with its text and not just as missing.
      ADD_FAILURE() << "unexpected label " << d.text;
    }
  }
  EXPECT_TRUE(level);
  EXPECT_TRUE(found);
}

TEST(LevelSelect, CompletedMarkFromTheSecondFrame) {
  Grid grid = gridWith(3, 5);
  LevelSelect s(saveFile("level=1\n03=2\n", grid));
  // No frame has been waited yet, so this checks the page's first frame, before marks and borders
  // exist.
  EXPECT_TRUE(s.m.all("oCompleted").empty());
  EXPECT_TRUE(s.m.all("oRecuadro").empty());
  s.m.wait(1);
  const auto marks = s.m.all("oCompleted");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]["x"], corner(3).x);
  EXPECT_EQ(marks[0]["y"], corner(3).y);
  for (auto& plate : s.m.all("oMiniLevel")) {
    bool underAThumb = false;
    // A plate belongs 67 pixels below the corner of some thumbnail; each plate is tried against
    // all eight slots because the list does not say which slot it serves.
    for (int k = 1; k <= 8; ++k) underAThumb |= plate["x"] == corner(k).x && plate["y"] == corner(k).y + 67;
    EXPECT_TRUE(underAThumb) << plate.dump();
  }
}

TEST(LevelSelect, AnUnfinishedLevelOpensAfterTheFade) {
  LevelSelect s(saveFile("level=20\n", gridWith(20, 3)));
  s.m.wait(1);
  // Leaves out the events of the way here, such as the sound of the start screen's own button, so
  // that the counts below start from zero.
  s.m.mark();
  s.tapSlot(4);
  // The tap ends with the release, so this is the frame from which the opening delay is counted.
  const long release = s.m.frame();
  EXPECT_EQ(s.m.sounds(), std::vector<std::string>{"play sound_button"});
  EXPECT_EQ(s.m.gs().level, 20);
  // The thumbnail moved the state on; its border, under the same release, lit.
  EXPECT_EQ(s.m.gs().mouse, 6);
  EXPECT_EQ(s.m.one("oMiniLevels4")["depth"], -51);
  Instance* border = s.borderOf(4);
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->blend, (Color{0, 0, 255}));
  EXPECT_EQ(border->depth, -51);
  EXPECT_EQ(s.borderOf(1)->blend, Color::white());
  EXPECT_DOUBLE_EQ(s.m.one("oTrans2")["alpha"].get<double>(), 0.05);
  // The fade's depth lies between that of the other thumbnails and the -51 given to the chosen one
  // and its border, which sets the chosen level apart from the rest of the page.
  EXPECT_LT(s.m.one("oTrans2")["depth"].get<int>(), s.m.one("oMiniLevels1")["depth"].get<int>());
  EXPECT_GT(s.m.one("oTrans2")["depth"].get<int>(), -51);

  // Other thumbnails take no choice meanwhile.
  s.tapSlot(1);
  // Slot 1 is level 17, so a second choice would show here, and its button sound in the next
  // check.
  EXPECT_EQ(s.m.gs().level, 20);
  EXPECT_EQ(s.m.sounds().size(), 1u);

  // The second tap has already used two of the 36 frames of the delay, so 34 are left and the
  // limit of 40 is enough.
  s.m.g.run("until rPlay max 40");
  const auto screens = s.m.events("screen");
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]["frame"], release + 36);  // 0.6 seconds
  EXPECT_EQ(s.m.gs().level, 20);
}

// Each frame adds 0.05, the release frame included: 1 step gives 0.05, 9 more give 0.5 and another
// 10 give 1.0. The fade object is gone on the frame after that, well before the level opens at
// frame 36.
TEST(LevelSelect, TheFadeTakesTwentyStepsAndLeavesOnTheNext) {
  LevelSelect s(saveFile("level=9\n"));
  s.m.wait(1);
  s.tapSlot(2);
  EXPECT_DOUBLE_EQ(s.m.one("oTrans2")["alpha"].get<double>(), 0.05);
  s.m.wait(9);
  // Compared with a tolerance because 0.05 has no exact binary form.
  EXPECT_NEAR(s.m.one("oTrans2")["alpha"].get<double>(), 0.5, 1e-9);
  s.m.wait(10);
  EXPECT_DOUBLE_EQ(s.m.one("oTrans2")["alpha"].get<double>(), 1.0);
  s.m.wait(1);
  EXPECT_TRUE(s.m.all("oTrans2").empty());
}

TEST(LevelSelect, AReleaseThatBeganElsewhereChooses) {
  LevelSelect s(saveFile("level=9\n"));
  s.m.wait(1);
  // The press is below the thumbnails and only the release is on slot 7, so the choice depends on
  // where the finger is lifted. Page 2 starts at level 9, which makes slot 7 level 15.
  s.m.g.run("down 240 760");
  s.m.g.run("move " + std::to_string(int(centre(7).x)) + " " + std::to_string(int(centre(7).y)));
  s.m.g.run("up");
  EXPECT_EQ(s.m.gs().level, 15);
  EXPECT_EQ(s.m.gs().mouse, 6);
}

struct ReplayCase {
  const char* name;
  const char* lang;
  bool yes;
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class Replay : public ::testing::TestWithParam<ReplayCase> {};

// The saved column for level 5 is five found flags, then 5 finds, 2 misses and 1 hint. Answering
// no must leave all eight values alone. Answering yes clears the flags and the misses and opens
// the level at once, without the fade an unfinished level gets.
TEST_P(Replay, AFinishedLevelAsksFirst) {
  const ReplayCase& c = GetParam();
  LevelSelect s(saveFile("level=1\n05=2\n", gridWith(5, 5, 2, 1)), c.lang);
  s.m.wait(1);
  s.m.mark();
  // Queued before the tap, because the question is asked and answered within the release frame.
  s.m.answer(c.yes);
  s.tapSlot(5);
  const auto boxes = s.m.events("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["text"], messageText(Message::kAskReplay, s.m.gs().idioma));
  EXPECT_EQ(s.m.gs().level, 5);
  // Neither answer leaves the page in the chosen state 6, and that is what allows another choice
  // after a no.
  EXPECT_EQ(s.m.gs().mouse, 1);
  EXPECT_TRUE(s.m.all("oTrans2").empty());
  std::vector<int> column;
  // gridAt takes the level counted from 1, while gridWith writes to the grid itself at level - 1.
  for (int r = 0; r < 8; ++r) column.push_back(s.m.gs().gridAt(5, r));
  if (!c.yes) {
    EXPECT_EQ(column, (std::vector<int>{1, 1, 1, 1, 1, 5, 2, 1}));
    EXPECT_TRUE(s.m.screens().empty());
    // Another level may be chosen.
    s.tapSlot(6);
    EXPECT_EQ(s.m.gs().level, 6);
    EXPECT_EQ(s.m.gs().mouse, 6);
    return;
  }
  // Found flags and misses cleared; the finds and hints counts stay.
  EXPECT_EQ(column, (std::vector<int>{0, 0, 0, 0, 0, 5, 0, 1}));
  EXPECT_EQ(s.m.screens(), std::vector<std::string>{"open rPlay"});
  // The play screen opens in the release frame itself, not 36 frames later.
  EXPECT_EQ(s.m.events("screen")[0]["frame"], s.m.frame());
  // With the two misses cleared the attempt starts with all three lives.
  EXPECT_EQ(s.m.gs().lives, 3);
  EXPECT_EQ(s.m.g.rt().count("o0"), 0);
  // The 2 from the save's 05 line stays, so a replay does not take away the level's finished
  // state.
  EXPECT_EQ(s.m.gs().nivel[5], 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, Replay,
                         ::testing::Values(ReplayCase{"Yes", "en", true}, ReplayCase{"No", "en", false},
                                           ReplayCase{"FrenchYes", "fr", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PagingCase {
  const char* name;
  int level;  // opens on its page
  const char* arrow;
  int page;
};
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class Paging : public ::testing::TestWithParam<PagingCase> {};

// An arrow changes the page number and restarts the same screen, which then builds the thumbnails
// for the new page. The page number has to survive that restart and must not be worked out from
// the level again, or the arrow would have no effect.
TEST_P(Paging, TurnsAndWrapsAround) {
  const PagingCase& c = GetParam();
  LevelSelect s(saveFile("level=" + std::to_string(c.level) + "\n"));
  s.m.mark();
  s.m.tapOn(c.arrow);
  EXPECT_EQ(s.m.screens(), std::vector<std::string>{"restart rLevel"});
  EXPECT_EQ(s.m.sounds(), std::vector<std::string>{"play sound_button"});
  EXPECT_EQ(s.m.gs().pantallas, c.page);
  // Page 38 would end at 304, so the end is held at 300; its first level is 8 * 38 - 7 = 297.
  const int last = std::min(8 * c.page, 300);
  EXPECT_EQ(s.levels(), range(8 * c.page - 7, last));
  EXPECT_EQ(s.m.gs().mouse, 1);
}

// Level 20 is on page 3, so the arrows lead to 4 and 2. Level 296 is the last of page 37, which
// makes 38 an ordinary step, while going on from 38 gives 1 and going back from 1 gives 38.
INSTANTIATE_TEST_SUITE_P(Arrows, Paging,
                         ::testing::Values(PagingCase{"Next", 20, "oFSiguiente", 4},
                                           PagingCase{"Previous", 20, "oFAtras", 2},
                                           PagingCase{"NextAfterTheLast", 300, "oFSiguiente", 1},
                                           PagingCase{"PreviousBeforeTheFirst", 3, "oFAtras", 38},
                                           PagingCase{"NextToTheLast", 296, "oFSiguiente", 38}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger drawn sideways across the page, 60 screen pixels or more and more
// sideways than up or down, turns the page and chooses nothing; a shorter or
// steeper one is a release on the thumbnail it ends on.
struct SwipeCase {
  const char* name;
  int level;  // opens on its page
  Vec2 from, to;
  int page;    // shown afterwards
  // Levels start at 1, so 0 is free to mean that the saved level stays as it was.
  int chosen;  // the level chosen, 0 for none
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

// LeftTurnsOn moves 100 pixels left and 4 down, which turns page 3 to 4. FiftyNineChooses falls
// one pixel short and ends on slot 4, level 17 + 3 = 20. SteeperThanSidewaysChooses goes 70 left
// but 86 down, so it also chooses level 20 although it is longer than 60.
TEST_P(Swipe, TurnsThePageOrChooses) {
  const SwipeCase& c = GetParam();
  LevelSelect s(saveFile("level=" + std::to_string(c.level) + "\n"));
  s.m.wait(1);
  s.m.mark();
  const auto at = [](Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
  s.m.g.run("down " + at(c.from));
  // A stop halfway makes the gesture a drag over several frames; the expected outcome depends only
  // on where it starts and ends.
  s.m.g.run("move " + at({(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2}));
  s.m.g.run("move " + at(c.to));
  s.m.g.run("up");
  s.m.wait(1);
  EXPECT_EQ(s.m.gs().pantallas, c.page);
  EXPECT_EQ(s.m.gs().level, c.chosen ? c.chosen : c.level);
  const bool turned = c.chosen == 0;
  EXPECT_EQ(s.m.screens(), turned ? std::vector<std::string>{"restart rLevel"} : std::vector<std::string>{});
  EXPECT_EQ(s.m.gs().mouse, turned ? 1 : 6) << "a swipe lights no border";
  EXPECT_EQ(s.m.all("oTrans2").size(), turned ? 0u : 1u) << "a swipe starts no fade";
  if (turned) {
    EXPECT_EQ(s.levels(), range(8 * c.page - 7, std::min(8 * c.page, 300)));
  }
}

// Slot 3's centre is (145, 336), slot 4's (335, 336); page 3 holds levels 17 to 24.
INSTANTIATE_TEST_SUITE_P(Gestures, Swipe,
                         ::testing::Values(SwipeCase{"LeftTurnsOn", 17, {400, 336}, {300, 340}, 4, 0},
                                           SwipeCase{"RightTurnsBack", 17, {100, 336}, {200, 320}, 2, 0},
                                           SwipeCase{"LeftOnTheLastPageWraps", 300, {400, 336}, {330, 336}, 1, 0},
                                           SwipeCase{"RightOnTheFirstPageWraps", 1, {100, 336}, {180, 336}, 38, 0},
                                           SwipeCase{"ExactlySixtyTurns", 17, {400, 336}, {340, 336}, 4, 0},
                                           SwipeCase{"FiftyNineChooses", 17, {400, 336}, {341, 336}, 3, 20},
                                           SwipeCase{"SteeperThanSidewaysChooses", 17, {400, 250}, {330, 336}, 3, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arrows are told apart by frame: 0 points back and 1 points on.
TEST(LevelSelect, ArrowsShowTheirDirection) {
  LevelSelect s(saveFile("level=1\n"));
  EXPECT_EQ(s.m.one("oFAtras")["frame"], 0);
  EXPECT_EQ(s.m.one("oFSiguiente")["frame"], 1);
  EXPECT_EQ(s.m.one("oFAtras")["sprite"], "sArrow");
}

TEST(LevelSelect, BackKeyLeavesAChosenLevelUnopened) {
  LevelSelect s(saveFile("level=9\n"));
  s.m.wait(1);
  s.tapSlot(3);
  // Marked after the choice, so the only screen change that can follow is the back key's or the
  // pending opening.
  s.m.mark();
  s.m.back();
  // Longer than the 36 frames of the opening delay, so a level still waiting to open would show up
  // as a second screen change.
  s.m.wait(40);
  EXPECT_EQ(s.m.screens(), std::vector<std::string>{"open rStart"});
}

}  // namespace
}  // namespace ts::test
