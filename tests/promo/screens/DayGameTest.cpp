// The game-of-the-day screen: the feed it reads, the open button and its
// pulse, the exit corner, this game's own entry and the time-out.
#include <gtest/gtest.h>

#include "tests/promo/screens/PromoSession.h"

namespace ts::test {
namespace {

struct FileCase {
  const char* screen;
  PlatformType platform;
  int daygame;
  const char* file;  // "" = no request
};

class FeedFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FeedFileTest, EachScreenReadsTheFeedOfItsPlatformAndTheDay) {
  const FileCase& c = GetParam();
  // The day number reaches the game through its save file, so it has to be handed over before the
  // session starts.
  PromoSession g("http://127.0.0.1:9/feeds/", c.platform, "[GLOBALES]\ndaygame=" + std::to_string(c.daygame) + "\n");
  g.mark();
  g.run(std::string("open ") + c.screen);
  const auto http = g.events("http");
  if (std::string(c.file).empty()) {
    EXPECT_TRUE(http.empty());
  } else {
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["url"], std::string("http://127.0.0.1:9/feeds/") + c.file);
  }
}

// The rMore rows show that its feed does not depend on the day: day 3 gives rPub no file and so no
// request, yet rMore still asks for moregames.html.
INSTANTIATE_TEST_SUITE_P(Cases, FeedFileTest,
                         ::testing::Values(FileCase{"rPub", PlatformType::Android, 1, "daygame.html"},
                                           FileCase{"rPub", PlatformType::Android, 2, "daygame2.html"},
                                           FileCase{"rPub", PlatformType::IOS, 1, "idaygame.html"},
                                           FileCase{"rPub", PlatformType::IOS, 2, "idaygame2.html"},
                                           FileCase{"rPub", PlatformType::Android, 3, ""},
                                           FileCase{"rMore", PlatformType::Android, 3, "moregames.html"},
                                           FileCase{"rMore", PlatformType::IOS, 1, "imoregames.html"}));

// The folder belongs to the fixture, so it outlives the session each test creates and is removed
// only after that session has ended.
class DayGameTest : public ::testing::Test {
 protected:
  DayGameTest() { folder.feed("daygame.html", gamesNamed({"Featured"})); }
  PromoFolder folder;
};

TEST_F(DayGameTest, TheOpenButtonOpensTheLinkOneFrameBeforeTheStartScreen) {
  PromoSession g(folder.base());
  g.openAndLoad("rPub");
  ASSERT_FALSE(g.instance("oGplay").is_null());
  EXPECT_TRUE(g.instance("oLoading").is_null());
  g.mark();
  // Four frames leave room for both events. If the link is logged in frame n, the room change must
  // be logged in frame n + 1.
  g.run("tap 240 530\nwait 4");
  const auto links = g.events("link");
  const auto screens = g.events("screen");
  ASSERT_EQ(links.size(), 1u);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(links[0]["url"], linkOf("Featured"));
  EXPECT_EQ(screens[0]["to"], "rStart");
  EXPECT_EQ(screens[0]["frame"].get<int>(), links[0]["frame"].get<int>() + 1);
}

TEST_F(DayGameTest, ATapOnThePicturePulsesTheButtonTwice) {
  PromoSession g(folder.base());
  g.openAndLoad("rPub");
  g.mark();
  g.run("tap 240 300");
  std::vector<double> scales;
  for (int i = 0; i < 9; ++i) {
    g.run("wait 1");
    scales.push_back(g.instance("oGplay")["xscale"]);
  }
  // One sample per frame: the scale climbs by 0.06 to 1.12 and falls back to 1.0, twice. The ninth
  // sample stays at 1.0, which shows that no third pulse begins.
  const std::vector<double> expected{1.06, 1.12, 1.06, 1.0, 1.06, 1.12, 1.06, 1.0, 1.0};
  ASSERT_EQ(scales.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << "frame " << i;
  EXPECT_TRUE(g.links().empty());
  EXPECT_EQ(g.rt().roomName(), "rPub");
}

TEST_F(DayGameTest, TheTopLeftCornerCloses) {
  PromoSession g(folder.base());
  g.openAndLoad("rPub");
  g.run("tap 30 30\nwait 1");
  EXPECT_EQ(g.rt().roomName(), "rStart");
  EXPECT_TRUE(g.links().empty());
}

TEST_F(DayGameTest, BeforeTheListTapsAndTheBackKeyDoNothing) {
  {
    PromoFolder empty;
    PromoSession waiting(empty.base());
    waiting.run("open rPub\ntap 30 30\ntap 240 300\nback\nwait 2");
    EXPECT_EQ(waiting.rt().roomName(), "rPub");
    EXPECT_TRUE(waiting.instance("oGplay").is_null());
  }  // one game at a time
  PromoSession shown(folder.base());
  shown.openAndLoad("rPub");
  shown.run("back\nwait 2");
  EXPECT_EQ(shown.rt().roomName(), "rPub");
}

// The limit is counted in frames, 60 to the second: after 299 the screen is still open, and the
// 300th closes it.
TEST(DayGameTimeoutTest, TheStartScreenFollowsAfterFiveSeconds) {
  PromoFolder empty;
  PromoSession g(empty.base());
  g.run("open rPub\nwait 299");
  EXPECT_EQ(g.rt().roomName(), "rPub");
  g.run("wait 1");
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

TEST(DayGameThisGameTest, LeavesAsSoonAsItsPictureArrives) {
  PromoFolder folder;
  folder.feed("daygame.html", gamesNamed({kThisGame}));
  PromoSession g(folder.base());
  g.mark();
  // The first settle brings the feed and the next frame asks for the picture; the second settle
  // brings that, and one more frame leaves. Two waited frames are far below the 300 of the
  // time-out, so the time-out cannot be the cause.
  g.run("open rPub\nsettle\nwait 1\nsettle\nwait 1");
  const auto screens = g.screens();
  EXPECT_EQ(screens, (std::vector<std::string>{"open rPub", "open rStart"}));
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

// No game is named, so the sample feed may change, as long as its picture loads and the entry is
// not this game's own.
TEST(DayGameSampleTest, TheSampleFolderFeaturesAGame) {
  PromoSession g("");
  g.openAndLoad("rPub");
  EXPECT_EQ(g.fields("oDayGame")["loaded"], 1);
  EXPECT_FALSE(g.instance("oGplay").is_null());
}

}  // namespace
}  // namespace ts::test
