// The ways between the screens: the start screen's buttons, the back button
// with its look on each screen, the title banners and the exit question.
#include <gtest/gtest.h>

#include "screens/StartScreen.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

struct StartButtonCase {
  // Also used as the test's name, so it has to be unique in the list.
  const char* object;
  int slot;  // of the row of round buttons
  const char* sprite;
  const char* screen;
};
void PrintTo(const StartButtonCase& c, std::ostream* os) { *os << c.object; }

class StartButton : public ::testing::TestWithParam<StartButtonCase> {};

// Checks the button's sprite and place, then that a tap gives one sound at once and the screen
// change after a delay.
TEST_P(StartButton, OpensItsScreenFiveFramesAfterTheRelease) {
  const StartButtonCase& c = GetParam();
  MenuSession m;
  const json button = m.one(c.object);
  EXPECT_EQ(button["sprite"], c.sprite);
  EXPECT_EQ(button["x"], startlayout::kRoundX[c.slot]);
  EXPECT_EQ(button["y"], startlayout::kRoundY);
  m.mark();
  m.tapOn(c.object);
  const long release = m.frame();
  m.wait(5);
  ASSERT_EQ(m.screens(), std::vector<std::string>{std::string("open ") + c.screen});
  // The wait alone would also accept an earlier opening; the event's own frame pins the delay to
  // exactly five.
  EXPECT_EQ(m.events("screen")[0]["frame"], release + 5);
  EXPECT_EQ(m.sounds(), std::vector<std::string>{"play sound_button"});
}

INSTANTIATE_TEST_SUITE_P(Row, StartButton,
                         ::testing::Values(StartButtonCase{"oLevels", 0, "sBtnLevels", "rLevel"},
                                           StartButtonCase{"oOptions", 1, "sBtnOptions", "rOption"},
                                           StartButtonCase{"oStats", 2, "sBtnStats", "rStat"},
                                           StartButtonCase{"oMore", 3, "sBtnMore", "rMore"}),
                         [](const auto& info) { return std::string(info.param.object); });

// The back button's look by screen, and the banner's frame.
struct LookCase {
  const char* screen;
  int backFrame;
  double xscale, yscale;
  int banner;  // -1: no banner
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.screen; }

class ScreenLook : public ::testing::TestWithParam<LookCase> {};

// The same object serves as exit button on the start screen, with frame 1, and as back button on
// the others, with frame 0. Where there is a title banner it is drawn at 0.9 by 0.72; rMore has no
// banner and keeps it at full size.
TEST_P(ScreenLook, BackButtonAndBanner) {
  const LookCase& c = GetParam();
  MenuSession m;
  // The session already shows rStart, so that screen is looked at as the game itself brought it
  // up.
  if (m.screen() != c.screen) m.open(c.screen);
  const json back = m.one("obj_back");
  EXPECT_EQ(back["frame"], c.backFrame);
  EXPECT_DOUBLE_EQ(back["xscale"].get<double>(), c.xscale);
  EXPECT_DOUBLE_EQ(back["yscale"].get<double>(), c.yscale);
  EXPECT_EQ(back["fields"]["go"], 0);
  // Where it is shrunk it also stands 5 pixels left of and 10 above its place.
  const bool shrunk = c.xscale != 1;
  // The room's layout still holds the place the button was given, while the instance holds the
  // place after the shift, so the two can be compared.
  for (const Placement& p : m.g.rt().room().layout)
    if (p.object == "obj_back") {
      EXPECT_EQ(back["x"], p.x - (shrunk ? 5 : 0));
      EXPECT_EQ(back["y"], p.y - (shrunk ? 10 : 0));
    }
  if (c.banner < 0) {
    EXPECT_TRUE(m.all("oCartel").empty());
  } else {
    const json banner = m.one("oCartel");
    EXPECT_EQ(banner["frame"], c.banner);
    EXPECT_EQ(banner["sprite"], "sCartel");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLook,
                         ::testing::Values(LookCase{"rStart", 1, 0.9, 0.72, 0}, LookCase{"rLevel", 0, 0.9, 0.72, 2},
                                           LookCase{"rOption", 0, 0.9, 0.72, 1}, LookCase{"rStat", 0, 0.9, 0.72, 3},
                                           LookCase{"rMore", 0, 1, 1, -1}),
                         [](const auto& info) { return std::string(info.param.screen); });

// Pressing multiplies both scales by 0.9: 0.9 becomes 0.81 and 0.72 becomes 0.648. Sliding off has
// to bring back this screen's own scale, not 1, or the button would grow after a cancelled press.
TEST(BackButton, PressedItShrinksFromItsOwnBaseScale) {
  MenuSession m;
  const json b = m.one("obj_back");
  // Only the press is sent, with no release, so the button stays held while its scale is read.
  m.g.run("down " + std::to_string(b["x"].get<int>()) + " " + std::to_string(b["y"].get<int>()));
  EXPECT_NEAR(m.one("obj_back")["xscale"].get<double>(), 0.81, 1e-9);
  EXPECT_NEAR(m.one("obj_back")["yscale"].get<double>(), 0.648, 1e-9);
  m.g.run("move 240 300");  // sliding off restores it
  EXPECT_DOUBLE_EQ(m.one("obj_back")["xscale"].get<double>(), 0.9);
  EXPECT_DOUBLE_EQ(m.one("obj_back")["yscale"].get<double>(), 0.72);
  EXPECT_EQ(m.one("obj_back")["fields"]["go"], 0);
}

class BackButtonHome : public ::testing::TestWithParam<const char*> {};

TEST_P(BackButtonHome, OpensTheStartScreenOneFrameLater) {
  MenuSession m;
  m.open(GetParam());
  m.mark();
  m.tapOn("obj_back");
  const long release = m.frame();
  m.wait(1);
  ASSERT_EQ(m.screens(), std::vector<std::string>{"open rStart"});
  // One frame after the release, where the start screen's round buttons take five.
  EXPECT_EQ(m.events("screen")[0]["frame"], release + 1);
}

// rStart is left out because its button asks the exit question instead of going home.
INSTANTIATE_TEST_SUITE_P(Screens, BackButtonHome, ::testing::Values("rLevel", "rOption", "rStat", "rMore"));

// The exit question, from the exit button and from the back key.
struct ExitCase {
  const char* name;
  bool byKey;
  bool yes;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitQuestion : public ::testing::TestWithParam<ExitCase> {};

// The button and the key have to lead to the same question and the same outcome. The level in the
// save is what the event carries, hence Exit:12.
TEST_P(ExitQuestion, YesSendsTheLevelThenEndsTheGame) {
  const ExitCase& c = GetParam();
  GameSession::Setup setup;
  setup.saveIni = saveFile("level=12\n");
  MenuSession m(setup);
  m.mark();
  // Queued first, since the question box needs its answer when it opens.
  m.answer(c.yes);
  if (c.byKey)
    m.back();
  else
    m.tapOn("obj_back");
  // The button acts one frame after its release, so without this wait the question might not have
  // been asked yet.
  m.wait(1);
  const auto boxes = m.events("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["text"], "Exit Game?");
  // After a no, nothing is sent, no screen changes and the game goes on.
  if (!c.yes) {
    EXPECT_TRUE(m.analytics().empty());
    EXPECT_TRUE(m.screens().empty());
    EXPECT_FALSE(m.g.rt().ended());
    return;
  }
  EXPECT_TRUE(m.g.rt().ended());
  EXPECT_EQ(m.analytics(), std::vector<std::string>{"Exit:12"});
  // The event goes out before the game closes.
  std::vector<std::string> order;
  // The log is read directly because the lists by kind cannot show which of two different events
  // came first.
  for (auto& e : m.g.host().log.events())
    if (e["kind"] == "analytics" || e["kind"] == "screen") order.push_back(e["kind"]);
  EXPECT_EQ(order, (std::vector<std::string>{"analytics", "screen"}));
  // An entry is the kind of change, a space and the screen's name; ending the game has no screen,
  // so the space is left at the end.
  EXPECT_EQ(m.screens(), std::vector<std::string>{"end "});
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitQuestion,
                         ::testing::Values(ExitCase{"ButtonYes", false, true}, ExitCase{"ButtonNo", false, false},
                                           ExitCase{"KeyYes", true, true}, ExitCase{"KeyNo", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the game cannot close itself (a browser page) the start screen has no
// exit button; the other screens keep their back button, and the back key
// still asks.
TEST(BackButton, NoExitButtonWhereTheGameCannotClose) {
  GameSession::Setup setup;
  setup.canClose = false;
  MenuSession m(setup);
  // Uses the list and not the single look-up, which fails the test when there is no instance.
  EXPECT_TRUE(m.all("obj_back").empty());
  m.open("rOption");
  EXPECT_EQ(m.all("obj_back").size(), 1u);
  m.back();
  // Returns to the start screen by the back key, which asks nothing on the options screen and
  // therefore needs no answer.
  m.g.run("until rStart max 10");
  m.mark();
  // The answer is no, so the check covers the question alone and not what a yes does where the
  // game cannot close.
  m.answer(false);
  m.back();
  m.wait(1);
  ASSERT_EQ(m.events("box").size(), 1u);
  EXPECT_EQ(m.events("box")[0]["text"], "Exit Game?");
}

}  // namespace
}  // namespace ts::test
