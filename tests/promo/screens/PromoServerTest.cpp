// The promotion screens against a real HTTP server on 127.0.0.1: a sound
// feed, pictures that come in any order, and servers that misbehave.
#include <gtest/gtest.h>

#include <map>

#include "tests/engine/net/LoopbackServer.h"
#include "tests/promo/screens/PromoSession.h"

namespace ts::test {
namespace {

// A loopback server answers from a map of paths to replies, filled with a sound feed and one
// picture per name. A test changes single replies first, by stalling them or swapping their
// bodies, and then starts a session on the server's base URL. The game asks for the feed and then
// for the pictures it lists. The outcome is read from the fields of oMoreGames, from the room, and
// from pixels: this grey marks a slot whose picture has not been shown.
constexpr Rgb kPending{222, 222, 222};

// Serves a feed and its pictures; any path can be given its own reply.
class PromoServer {
 public:
  explicit PromoServer(const std::vector<std::string>& names)
      : server_([this](const std::string& path) { return reply(path); }) {
    replies_["/promo/moregames.html"].body = feedOf(gamesNamed(names));
    for (const std::string& n : names) replies_["/promo/" + n + ".png"].body = makePicture(64, 64, PictureFormat::Png);
  }
  // Set before the game asks; the server thread only reads them.
  LoopbackServer::Reply& at(const std::string& path) { return replies_[path]; }
  std::string base() const { return server_.url("/promo/"); }

 private:
  // Runs for each request. A path without an entry gets a 404, and the lookup uses find so that
  // asking never adds to the map.
  LoopbackServer::Reply reply(const std::string& path) {
    auto it = replies_.find(path);
    if (it != replies_.end()) return it->second;
    LoopbackServer::Reply missing;
    missing.status = 404;
    return missing;
  }
  // Must stay declared before the server: members are destroyed in reverse order, so the map is
  // still there while the server, whose callback reads it, shuts down.
  std::map<std::string, LoopbackServer::Reply> replies_;
  LoopbackServer server_;
};

TEST(PromoServerTest, AFeedOverHttpShowsItsRows) {
  PromoServer server({"A", kThisGame, "C"});
  PromoSession g(server.base());
  g.openAndLoad("rMore");
  auto f = g.fields("oMoreGames");
  EXPECT_EQ(f["organized"], 1);
  EXPECT_EQ(f["gameName"][0], "A");
  EXPECT_EQ(f["gameName"][1], "C");
  EXPECT_EQ(g.drawn("sPlay"), 2);
  std::vector<std::string> urls;
  for (auto& e : g.events("http")) urls.push_back(e["url"]);
  // The pictures are asked for in feed order, this game's own included, although its row is left
  // out: three pictures requested, two rows drawn.
  EXPECT_EQ(urls, (std::vector<std::string>{server.base() + "moregames.html", server.base() + "A.png",
                                            server.base() + "Twinsight.png", server.base() + "C.png"}));
}

TEST(PromoServerTest, TheLastPictureArrivingFirstShowsTheListAtOnce) {
  PromoServer server({"A", "B", "C"});
  server.at("/promo/A.png").stallMs = 3000;
  server.at("/promo/B.png").stallMs = 3000;
  PromoSession g(server.base());
  // The bound ends the second settle while A and B are still held back; C alone has arrived by
  // then, and as the last entry's picture it is enough to show the list.
  g.run("open rMore\nsettle\nwait 1\nsettle max 800\nwait 1");
  auto f = g.fields("oMoreGames");
  EXPECT_EQ(f["loaded"], 1);
  EXPECT_EQ(f["organized"], 1);
  EXPECT_TRUE(g.instance("oLoading").is_null());
  EXPECT_EQ(g.drawn("sPlay"), 3);
  // The first two slots wait for their pictures.
  EXPECT_TRUE(sameColour(g.pixel(40, 110), kPending));
  // Rows are 176 apart, so the third slot lies 2 * 176 = 352 below the first.
  EXPECT_FALSE(sameColour(g.pixel(40, 110 + 352), kPending));
}

TEST(PromoServerTest, ASlowButTimelyServerStillShowsTheList) {
  PromoServer server({"A", "B"});
  server.at("/promo/moregames.html").stallMs = 400;
  PromoSession g(server.base());
  g.openAndLoad("rMore");
  EXPECT_EQ(g.fields("oMoreGames")["organized"], 1);
}

TEST(PromoServerTest, AServerThatDoesNotAnswerInTimeEndsInTheTimeOut) {
  PromoServer server({"A", "B"});
  // The constructor set no reply for this path, so at() creates one here. Without it the request
  // would get a 404 at once instead of a stall.
  server.at("/promo/daygame.html").stallMs = 3000;
  PromoSession g(server.base());
  // No settle comes first, as that would wait for the stalled reply; the 300 frames are the
  // day-game screen's whole time limit.
  g.run("open rPub\nwait 300");
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

TEST(PromoServerTest, ABodyOverTheCapGivesNoList) {
  PromoServer server({"A"});
  // A feed padded past the 8 MB cap, with a sound entry at its end.
  server.at("/promo/moregames.html").body = std::string(9u << 20, ' ') + feedOf(gamesNamed({"A"}));
  PromoSession g(server.base());
  g.run("open rMore\nsettle\nwait 1\nsettle\nwait 1");
  // The entry behind the 9 MB of blanks is sound, so a count of 0 shows that the body was not read
  // whole; otherwise it would be 1.
  EXPECT_EQ(g.fields("oMoreGames")["gameCount"], 0);
  EXPECT_EQ(g.events("http").size(), 1u);  // no picture was asked for
  g.run("wait 600");
  EXPECT_EQ(g.rt().roomName(), "rStart");
}

struct BadPictureCase {
  // Becomes the suffix of the generated test name, so it may hold only letters and digits and must
  // differ from case to case.
  const char* name;
  std::string bytes;
};

class PromoBadPictureTest : public ::testing::TestWithParam<BadPictureCase> {};

// A is not the last entry, so its failure does not hold back the list: B's picture shows it, and
// only the slot at y 110 stays grey while the one at 286 is filled.
TEST_P(PromoBadPictureTest, LeavesItsSlotEmpty) {
  PromoServer server({"A", "B"});
  server.at("/promo/A.png").body = GetParam().bytes;
  PromoSession g(server.base());
  g.openAndLoad("rMore");
  EXPECT_EQ(g.fields("oMoreGames")["organized"], 1);
  EXPECT_TRUE(sameColour(g.pixel(40, 110), kPending));
  EXPECT_FALSE(sameColour(g.pixel(40, 110 + 176), kPending));
}

// With the last picture unusable, loaded is never set and the loading sign stays, just as if that
// picture had not arrived.
TEST_P(PromoBadPictureTest, AsTheLastPictureKeepsTheListHidden) {
  PromoServer server({"A", "B"});
  server.at("/promo/B.png").body = GetParam().bytes;
  PromoSession g(server.base());
  g.openAndLoad("rMore");
  EXPECT_EQ(g.fields("oMoreGames")["loaded"], 0);
  EXPECT_FALSE(g.instance("oLoading").is_null());
}

// The cases fail at different depths. The first is no image at all. The second keeps the PNG
// signature and header, 8 + 25 bytes, but breaks off at 60, so checking the header alone would not
// reject it. The third is a complete PNG that only its 5000-pixel width makes unusable.
INSTANTIATE_TEST_SUITE_P(Cases, PromoBadPictureTest,
                         ::testing::Values(BadPictureCase{"NotAPicture", "<html>not a picture</html>"},
                                           BadPictureCase{"CutShort",
                                                          makePicture(64, 64, PictureFormat::Png).substr(0, 60)},
                                           BadPictureCase{"TooWide", makePicture(5000, 4, PictureFormat::Png)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts::test
