// The more-games screen on feeds the test writes: rows, bands, the play
// marks, the scroll and the time-out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/PromoFeed.h"
#include "tests/promo/screens/PromoSession.h"

namespace ts::test {
namespace {

constexpr Rgb kBackground{236, 236, 236};
constexpr Rgb kBand{242, 241, 239};

TEST(MoreGamesTest, ThisGameIsLeftOutAndOddRowsCarryTheBand) {
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed({"A", "B", kThisGame, "D", "E"}));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  auto f = g.fields("oMoreGames");
  EXPECT_EQ(f["gameCount"], 5);
  EXPECT_EQ(f["sub"], 1);
  EXPECT_EQ(f["organized"], 1);
  EXPECT_EQ(f["gameName"][2], "D");
  EXPECT_EQ(g.drawn("sPlay"), 4);
  EXPECT_TRUE(g.instance("oLoading").is_null());
  EXPECT_FALSE(g.instance("oView2").is_null());
  // Sampled beside the pictures: row 0 and 2 on the ground, rows 1 and 3 banded.
  EXPECT_TRUE(sameColour(g.pixel(10, 95), kBackground));
  EXPECT_TRUE(sameColour(g.pixel(10, 86 + 176 + 4), kBand));
  EXPECT_TRUE(sameColour(g.pixel(10, 86 + 352 + 4), kBackground));
  EXPECT_TRUE(sameColour(g.pixel(10, 86 + 528 + 4), kBand));
}

// The screen writes no words of its own: every text drawn is the feed's, so
// none is left in English on a game played in another language.
TEST(MoreGamesTest, TheOnlyTextsAreTheFeeds) {
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed({"A", "B"}));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  std::vector<std::string> texts;
  for (const DrawCmd& c : g.rt().drawList().commands())
    if (c.kind == DrawCmd::Kind::Text) texts.push_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "All about A", "B", "All about B"}));
}

TEST(MoreGamesTest, ThePlayMarkOpensItsRowsLinkAndThePictureNothing) {
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed({"A", kThisGame, "C", "D", "E"}));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  g.mark();
  g.run("tap 104 526");  // the third row's picture
  g.run("tap 260 462");  // its title
  EXPECT_TRUE(g.links().empty());
  g.run("tap 424 574");  // its green play mark: the third shown entry is D
  EXPECT_EQ(g.links(), (std::vector<std::string>{linkOf("D")}));
  EXPECT_EQ(g.rt().roomName(), "rMore");  // the screen stays
}

TEST(MoreGamesTest, ALinkThatIsNotAWebAddressIsNotOpened) {
  PromoFolder folder;
  folder.write("moregames.html",
               "<moreGames><game><gameName>A</gameName><gameImage>A.png</gameImage>"
               "<gameURL>file:///etc/passwd</gameURL></game></moreGames>");
  folder.write("A.png", makePicture(64, 64, PictureFormat::Png));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  g.mark();
  g.run("tap 424 222");
  EXPECT_TRUE(g.links().empty());
  ASSERT_EQ(g.events("log").size(), 1u);
}

// A feed's store link is handed to the device as it is written, on either
// phone platform; what is not a web or store address opens nothing.
struct StoreLinkCase {
  const char* url;
  bool opened;
};

class MoreGamesStoreLinkTest : public ::testing::TestWithParam<std::tuple<PlatformType, StoreLinkCase>> {};

TEST_P(MoreGamesStoreLinkTest, ThePlayMarkHandsTheLinkToTheDevice) {
  const auto [platform, c] = GetParam();
  PromoFolder folder;
  const std::string feed = std::string("<moreGames><game><gameName>A</gameName><gameImage>A.png</gameImage><gameURL>") +
                           c.url + "</gameURL></game></moreGames>";
  folder.write(
      promo::moreGamesFile(platform == PlatformType::IOS ? promo::FeedPlatform::IOS : promo::FeedPlatform::Android),
      feed);
  folder.write("A.png", makePicture(64, 64, PictureFormat::Png));
  PromoSession g(folder.base(), platform);
  g.openAndLoad("rMore");
  g.mark();
  g.run("tap 424 222");
  EXPECT_EQ(g.links(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
}

INSTANTIATE_TEST_SUITE_P(
    Links, MoreGamesStoreLinkTest,
    ::testing::Combine(::testing::Values(PlatformType::Android, PlatformType::IOS),
                       ::testing::Values(StoreLinkCase{"market://details?id=com.a.b", true},
                                         StoreLinkCase{"itms-apps://itunes.apple.com/app/id1", true},
                                         StoreLinkCase{"itms-appss://apps.apple.com/app/id2", true},
                                         StoreLinkCase{"https://store.example/a", true},
                                         StoreLinkCase{"javascript:alert(1)", false},
                                         StoreLinkCase{"market:", false})));

TEST(MoreGamesTest, AHugeTextIsDrawnCutShort) {
  PromoFolder folder;
  const std::string huge(1u << 20, 'w');
  folder.write("moregames.html", "<moreGames><game><gameName>" + huge + "</gameName><gameDescription>" + huge +
                                     "</gameDescription><gameImage>A.png</gameImage></game></moreGames>");
  folder.write("A.png", makePicture(64, 64, PictureFormat::Png));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  EXPECT_EQ(g.fields("oMoreGames")["gameName"][0].get<std::string>().size(), huge.size());  // read whole
  int texts = 0;
  for (const DrawCmd& c : g.rt().drawList().commands())
    if (c.kind == DrawCmd::Kind::Text && c.text.find('w') != std::string::npos) {
      ++texts;
      EXPECT_LT(c.text.size(), 1000u);
    }
  EXPECT_EQ(texts, 2);
}

struct ScrollCase {
  int entries;
  double limit;  // the last row and a margin meet the bottom of the 800-high view
};

class MoreGamesScrollTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(MoreGamesScrollTest, TheViewStaysWithinTheList) {
  std::vector<std::string> names;
  for (int i = 0; i < GetParam().entries; ++i) names.push_back("G" + std::to_string(i));
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed(names));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  g.run("down 240 700\nmove 240 600");
  EXPECT_EQ(g.viewTop(), std::min(100.0, GetParam().limit));  // a drag upward moves the list up
  g.run("move 240 -300\nup\ndown 240 700\nmove 240 -300\nup");
  EXPECT_EQ(g.viewTop(), GetParam().limit);
  g.run("down 240 100\nmove 240 2000\nup");
  EXPECT_EQ(g.viewTop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoreGamesScrollTest,
                         ::testing::Values(ScrollCase{3, 0}, ScrollCase{5, 182}, ScrollCase{8, 710}));

// A FIFO where a file:// folder's feed should be is no feed: the screen goes
// on to its time-out instead of waiting on it. Should the game wait, a writer
// that comes and goes after a while frees it, so that the test fails rather
// than hangs.
TEST(MoreGamesTest, AFifoForTheFeedIsNoFeed) {
  PromoFolder folder;
  const std::string fifo = folder.base().substr(7) + "moregames.html";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done{false}, freed{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 1000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done) return;
    freed = true;
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  });
  PromoSession g(folder.base());
  g.run("open rMore\nsettle\nuntil rStart max 700");
  done = true;
  watchdog.join();
  EXPECT_FALSE(freed) << "the game waited on the FIFO";
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

// A full feed, dragged to its end: the last row shows at the bottom of the
// view, is drawn, and its play mark opens its link.
TEST(MoreGamesTest, EveryRowOfAFullFeedCanBeReached) {
  std::vector<std::string> names;
  for (int i = 0; i < promo::kMaxFeedEntries; ++i) names.push_back("G" + std::to_string(i));
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed(names));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  for (int i = 0; i < 12; ++i) g.run("down 240 750\nmove 240 -250\nup");
  const double limit = 102 + 176.0 * promo::kMaxFeedEntries - 800;
  EXPECT_EQ(g.viewTop(), limit);
  // The last play mark stands 32 above the view's bottom, as on the first page.
  const Rgb mark = g.pixel(424, 744);
  EXPECT_FALSE(sameColour(mark, kBackground) || sameColour(mark, kBand)) << "the last row is drawn";
  g.mark();
  g.run("tap 424 744");
  EXPECT_EQ(g.links(), (std::vector<std::string>{linkOf(names.back())}));
}

TEST(MoreGamesTest, AReleaseEndingADragOverAPlayMarkOpensIt) {
  PromoFolder folder;
  folder.feed("moregames.html", gamesNamed({"A", "B", "C", "D", "E", "F"}));
  PromoSession g(folder.base());
  g.openAndLoad("rMore");
  g.mark();
  // Drag the list up by 100, then let go over the mark of the row under the
  // finger: the fourth row's mark (room y 750) now shows at screen y 650.
  g.run("down 424 750\nmove 424 650\nup");
  EXPECT_EQ(g.links(), (std::vector<std::string>{linkOf("D")}));
}

struct TimeoutCase {
  const char* name;
  std::string feed;  // "" = no feed file at all
};

class MoreGamesTimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(MoreGamesTimeoutTest, TheStartScreenFollowsAfterTenSeconds) {
  PromoFolder folder;
  if (!GetParam().feed.empty()) folder.write("moregames.html", GetParam().feed);
  folder.write("Me.png", makePicture(64, 64, PictureFormat::Png));
  PromoSession g(folder.base());
  g.run("open rMore\nsettle\nwait 1\nsettle\nwait 598");  // 599 frames after the one that opened it
  EXPECT_EQ(g.rt().roomName(), "rMore");
  EXPECT_FALSE(g.instance("oLoading").is_null());
  g.run("wait 1");
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoreGamesTimeoutTest,
    ::testing::Values(TimeoutCase{"NoFeed", ""}, TimeoutCase{"Malformed", "<moreGames><game><game></game></moreGames>"},
                      TimeoutCase{"OnlyThisGame", feedOf({{kThisGame, "Me.png"}})},
                      TimeoutCase{"LastPictureMissing", feedOf({{kThisGame, "Me.png"}, {"B", "nothing.png"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoreGamesTest, TheSampleFolderWorksOutOfTheBox) {
  PromoSession g("");
  g.openAndLoad("rMore");
  auto f = g.fields("oMoreGames");
  EXPECT_GT(f["gameCount"].get<int>(), 1);
  EXPECT_EQ(f["organized"], 1);
  EXPECT_EQ(g.drawn("sPlay"), f["gameCount"].get<int>() - f["sub"].get<int>());
  ASSERT_FALSE(g.events("http").empty());
  EXPECT_EQ(g.events("http")[0]["url"].get<std::string>().rfind("file://", 0), 0u);
}

}  // namespace
}  // namespace ts::test
