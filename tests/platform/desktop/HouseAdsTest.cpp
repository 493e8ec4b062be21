// The desktop's house ads: cards and a banner of the publisher's other games
// from the promotion feed, behind the game's ad interfaces.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/HouseAds.h"

namespace ts::test {
namespace {

namespace fs = std::filesystem;

// The path is made absolute and normalised because tests compare it, as a string, with the URLs in
// the event log. The slash at the end lets a file name be appended directly, as in packPromo() +
// "pictures/twinsight.png".
std::string packPromo() { return "file://" + (fs::absolute(TS_DATA_DIR) / "promo").lexically_normal().string() + "/"; }

// Runs a real HouseAdLayer on a software renderer that draws into a memory surface, so a test can
// read back pixels without a window. layer_ stays null until make() is called, so a test calls
// make() before pump(), frames() or loaded().
class HouseAds : public ::testing::Test {
 protected:
  void SetUp() override {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    assets_.loadPack(TS_DATA_DIR);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
  }
  // The order matters: the layer goes while the renderer and fonts it was given still exist, the
  // fonts drop the renderer before it is destroyed, and the renderer goes before the surface it
  // draws into. scratch_ is empty unless writeFeed() ran, and then there is no folder to remove.
  void TearDown() override {
    layer_.reset();
    Font::forgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    assets_.closeFonts();
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  // Replaces any earlier layer and leaves the new one attached, with a view of the whole screen at
  // scale 1. The tests expect feed entries named like the config's "Twinsight" to be left out. A
  // test that needs its own feed passes the result of writeFeed() as base.
  HouseAdLayer& make(bool on = true, std::string base = packPromo()) {
    layer_ = std::make_unique<HouseAdLayer>(HouseAdConfig{on, std::move(base), "Twinsight"}, &log_, device_, assets_,
                                            std::make_unique<CurlHttp>(&log_));
    layer_->attach(renderer_);
    layer_->setView(kScreenW, kScreenH, 1);
    layer_->ads().init("twinsight-interstitial");
    return *layer_;
  }
  // Frames until `done` holds (the transfers are files: a few milliseconds).
  bool pump(const std::function<bool()>& done) {
    // Gives up after 1000 rounds of at least 2 ms, so about two seconds. The check after the loop
    // catches a condition that the last frame made true.
    for (int i = 0; i < 1000; ++i) {
      if (done()) return true;
      layer_->frame();
      SDL_Delay(2);
    }
    return done();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) layer_->frame();
  }
  bool loaded() { return layer_->ads().interstitialStatus() == AdService::kLoaded; }
  // Reads opened links back from the log, in order and with repeats, so a test can check both the
  // address and how often it was opened.
  std::vector<std::string> links() const {
    std::vector<std::string> out;
    for (auto& e : log_.events())
      if (e["kind"] == "link") out.push_back(e["url"]);
    return out;
  }
  // The colour of the screen under the card, after painting it.
  uint32_t pixelAfterPaint(int x, int y) {
    // The screen is cleared to black first, so a result other than 0 must come from the card.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    layer_->paintCard(renderer_);
    SDL_RenderPresent(renderer_);
    // pitch counts bytes and a pixel has four, so dividing by 4 gives an index into 32-bit pixels:
    // with rows of 480 pixels, y 610 starts at 610 * 1920 / 4 = 292800. The mask drops the alpha
    // byte.
    return static_cast<uint32_t*>(target_->pixels)[y * target_->pitch / 4 + x] & 0xffffff;
  }
  // Creates scratch_ as well as the feed, so it has to run before a test puts pictures there.
  // mkdtemp fills in the X's in place and therefore needs the writable tmpl. Call it once per
  // test: TearDown() removes only the folder that scratch_ names last.
  std::string writeFeed(const std::string& text) {
    std::string tmpl = (fs::temp_directory_path() / "twinsight-house-XXXXXX").string();
    scratch_ = mkdtemp(tmpl.data());
    std::ofstream(scratch_ / "moregames.html") << text;
    return "file://" + scratch_.string() + "/";
  }

  // Declared before device_ and layer_, which are given its address: members are built in this
  // order and destroyed in reverse, so the log outlives both.
  EventLog log_;
  Device device_{DeviceConfig{.language = "en", .network = true, .launchLinks = false}, &log_, nullptr};
  Assets assets_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<HouseAdLayer> layer_;
  fs::path scratch_;
};

TEST_F(HouseAds, AnInterstitialIsLoadedOnceItsPictureHasArrived) {
  HouseAdLayer& l = make();
  EXPECT_FALSE(loaded());
  l.ads().loadInterstitial();
  EXPECT_FALSE(loaded()) << "nothing has arrived yet";
  ASSERT_TRUE(pump([&] { return loaded(); }));
  l.ads().showInterstitial();
  EXPECT_TRUE(l.covering());
  EXPECT_FALSE(loaded()) << "showing uses it up";
  EXPECT_NE(pixelAfterPaint(240, 610), 0u) << "the card covers the game";
}

// The frame counts add up to the exact limit: kCloseAfterFrames - 2 frames leave the card open,
// and the later 2 make it closable. The button is tapped in between, which shows that it works
// before the close mark does.
TEST_F(HouseAds, TheCloseMarkWorksAfterTwoSecondsAndTheButtonOpensTheGame) {
  HouseAdLayer& l = make();
  l.ads().loadInterstitial();
  ASSERT_TRUE(pump([&] { return loaded(); }));
  l.ads().showInterstitial();
  const Vec2 close{card::kCloseX, card::kCloseY};
  const Vec2 button{card::kButton.x + 10, card::kButton.y + 10};
  frames(kCloseAfterFrames - 2);
  EXPECT_TRUE(l.pointer(true, close, {}));
  EXPECT_TRUE(l.pointer(false, close, {}));
  EXPECT_TRUE(l.backKey()) << "the card takes the back key";
  EXPECT_TRUE(l.covering()) << "not yet closable";
  l.pointer(true, button, {});
  l.pointer(false, button, {});
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0].rfind("https://", 0), 0u);
  frames(2);
  l.pointer(true, close, {});
  l.pointer(false, close, {});
  EXPECT_FALSE(l.covering());
}

TEST_F(HouseAds, NeverPromotesThisGameAndCyclesThroughTheOthers) {
  HouseAdLayer& l = make();
  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    l.ads().loadInterstitial();
    ASSERT_TRUE(pump([&] { return loaded(); }));
    l.ads().showInterstitial();
    frames(kCloseAfterFrames);
    ASSERT_TRUE(l.backKey());
    EXPECT_FALSE(l.covering());
  }
  // The set drops repeated requests, so the five expected entries are different URLs: the feed
  // plus four pictures over eight rounds.
  for (auto& e : log_.events())
    if (e["kind"] == "http") seen.insert(e["url"].get<std::string>());
  EXPECT_EQ(seen.count(packPromo() + "pictures/twinsight.png"), 0u);
  EXPECT_GE(seen.size(), 5u) << "the feed and at least four other games' pictures";
}

// Checks the limit to the frame: after kVideoFrames - 1 frames the back key is taken but the card
// stays, and one frame later the same key closes it. backKey() returns true both times, so only
// covering() tells the two apart.
TEST_F(HouseAds, AVideoCountsDownFiveSecondsBeforeItCanBeClosed) {
  HouseAdLayer& l = make();
  ASSERT_TRUE(pump([&] { return l.video().available(); }));
  l.video().show("twinsight-video-between");
  ASSERT_TRUE(l.covering());
  frames(kVideoFrames - 1);
  EXPECT_TRUE(l.backKey());
  EXPECT_TRUE(l.covering());
  frames(1);
  EXPECT_TRUE(l.backKey());
  EXPECT_FALSE(l.covering());
}

struct WindowCase {
  int w, h;
};

// Adds WithParamInterface instead of TestWithParam, because HouseAds already derives from Test and
// must not inherit it twice.
class HouseBanner : public HouseAds, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(HouseBanner, StandsOnTheBottomEdgeBelowTheHud) {
  const auto [w, h] = GetParam();
  HouseAdLayer& l = make();
  // The letterbox of the 480 x 800 screen in this window.
  const double scale = std::min(w / 480.0, h / 800.0);
  // Half of the height left over by the scaled screen. In a 480 x 1000 window scale is 1 and boxY
  // 100; the banner's top is at 950, which is y 850 on the screen. At 300 x 500 scale is 0.625,
  // with no bars.
  const double boxY = (h - 800 * scale) / 2;
  l.setView(w, h, scale);
  l.ads().addBanner("twinsight-banner", 6);
  const int bw = l.ads().bannerWidth(), bh = l.ads().bannerHeight();
  EXPECT_NEAR(bw, 320 * scale, 1);
  EXPECT_NEAR(bh, 50 * scale, 1);
  l.ads().moveBanner(w / 2 - bw / 2, h - bh);
  const RectD r = l.bannerRect();
  EXPECT_EQ(r.y + r.h, h);
  EXPECT_NEAR(r.x + r.w / 2, w / 2.0, 1);
  // In screen pixels its top is at or below y 740, where the play screen's HUD ends.
  EXPECT_GE((r.y - boxY) / scale, 740 - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Windows, HouseBanner,
                         ::testing::Values(WindowCase{480, 800}, WindowCase{960, 1600}, WindowCase{1280, 800},
                                           WindowCase{480, 1000}, WindowCase{300, 500}));

// Showing without a loaded card must be harmless and cover nothing. The log check at the end also
// rules out a request for the feed itself.
TEST_F(HouseAds, SwitchedOffNothingLoadsAndTheBannerHasNoSize) {
  HouseAdLayer& l = make(false);
  l.ads().loadInterstitial();
  frames(50);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(l.video().available());
  l.ads().showInterstitial();
  EXPECT_FALSE(l.covering());
  l.ads().addBanner("twinsight-banner", 6);
  EXPECT_EQ(l.ads().bannerWidth(), 0);
  EXPECT_EQ(l.ads().bannerHeight(), 0);
  for (auto& e : log_.events()) EXPECT_NE(e["kind"], "http");
}

// Entries with a link that is no web page, or a picture outside the folder.
constexpr const char* kBadEntries =
    "<game><gameName>A</gameName><gameImage>pictures/a.png</gameImage><gameURL>javascript:alert(1)</gameURL></game>"
    "<game><gameName>B</gameName><gameImage>../b.png</gameImage><gameURL>https://b.example</gameURL></game>"
    "<game><gameName>Twinsight</gameName><gameImage>pictures/c.png</gameImage><gameURL>https://t.example</gameURL>"
    "</game>";
// Names the same picture as the third bad entry, so only the link tells which of the two was
// promoted.
constexpr const char* kGoodEntry =
    "<game><gameName>C</gameName><gameImage>pictures/c.png</gameImage><gameURL>https://c.example</gameURL></game>";

TEST_F(HouseAds, PromotesOnlyEntriesWithAWebLinkAndAPictureInTheFolder) {
  const std::string base = writeFeed(std::string("<moreGames>") + kBadEntries + kGoodEntry + "</moreGames>");
  fs::create_directories(scratch_ / "pictures");
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "pictures/c.png");
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "b.png");
  HouseAdLayer& l = make(true, base);
  // With one valid entry each round has to come back to it. Comparing the whole list also checks
  // that each tap on the button opened exactly one link.
  for (int i = 0; i < 3; ++i) {
    l.ads().loadInterstitial();
    ASSERT_TRUE(pump([&] { return loaded(); }));
    l.ads().showInterstitial();
    const Vec2 button{card::kButton.x + 10, card::kButton.y + 10};
    l.pointer(true, button, {});
    l.pointer(false, button, {});
    frames(kCloseAfterFrames);
    l.backKey();
  }
  EXPECT_EQ(links(), (std::vector<std::string>(3, "https://c.example")));
}

TEST_F(HouseAds, AMalformedFeedShowsNothing) {
  // Three "<game>", two "</game>".
  const std::string base = writeFeed(std::string("<moreGames>") + kGoodEntry + kGoodEntry + "<game></moreGames>");
  // The picture is put in place so that a missing file cannot be the reason why nothing loads.
  fs::create_directories(scratch_ / "pictures");
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "pictures/c.png");
  HouseAdLayer& l = make(true, base);
  l.ads().loadInterstitial();
  frames(200);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(l.video().available());
}

}  // namespace
}  // namespace ts::test
