// The banner: up on the play screen, centred on the display's bottom edge,
// down on level select and the start screen, never twice.
#include <gtest/gtest.h>

#include "tests/core/ads/AdSession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// "op" of each banner call since the last mark.
Strings bannerOps(const GameSession& g) {
  Strings out;
  for (auto& e : g.events("ad"))
    if (e["op"] == "add_banner" || e["op"] == "move_banner" || e["op"] == "remove_banner") out.push_back(e["op"]);
  return out;
}

void go(PlaySession& p, const char* room) {
  p.g.rt().gotoRoom(room);
  p.wait(1);
}

TEST(Banner, GoesUpOnThePlayScreenCentredOnTheBottomEdge) {
  PlaySession p;
  EXPECT_EQ(p.gs().banner, 0);
  EXPECT_TRUE(bannerOps(p.g).empty()) << "the start screen has none to remove";
  p.g.host().device->setDisplaySize(1080, 1920);
  p.open(1);
  ASSERT_EQ(bannerOps(p.g), (Strings{"add_banner", "move_banner"}));
  const auto add = adOps(p.g, "add_banner")[0], move = adOps(p.g, "move_banner")[0];
  EXPECT_EQ(add["id"], control()->gbanner);
  EXPECT_EQ(add["size"], 6);
  const int w = p.g.host().ads.bannerWidth(), h = p.g.host().ads.bannerHeight();
  ASSERT_GT(w, 0);
  EXPECT_EQ(move["x"], 1080 / 2 - w / 2);
  EXPECT_EQ(move["y"], 1920 - h);
  EXPECT_EQ(p.gs().banner, 1);
}

TEST(Banner, StaysUpOnceAcrossScreensUntilLevelSelectOrTheStartScreen) {
  for (const char* takesItDown : {"rLevel", "rStart"}) {
    SCOPED_TRACE(takesItDown);
    PlaySession p;
    p.open(1);
    p.mark();
    go(p, "rPlay");  // a second entry, as Retry makes
    go(p, "rOption");
    go(p, "rStat");
    go(p, "rPlay");
    EXPECT_TRUE(bannerOps(p.g).empty());
    EXPECT_EQ(p.gs().banner, 1);
    go(p, takesItDown);
    EXPECT_EQ(bannerOps(p.g), Strings{"remove_banner"});
    EXPECT_EQ(p.gs().banner, 0);
    go(p, takesItDown == std::string("rLevel") ? "rStart" : "rLevel");
    EXPECT_EQ(bannerOps(p.g), Strings{"remove_banner"}) << "nothing left to remove";
    go(p, "rPlay");
    EXPECT_EQ(bannerOps(p.g), (Strings{"remove_banner", "add_banner", "move_banner"}));
  }
}

}  // namespace
}  // namespace ts::test
