// The house ads: cards and a banner of the publisher's other games from the
// promotion feed, behind the game's ad interfaces, drawn through draw lists
// and fed by the engine's input.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/HouseAds.h"
#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "platform/desktop/CurlHttp.h"

namespace ts::test {
namespace {

namespace fs = std::filesystem;

std::string packPromo() { return "file://" + (fs::absolute(TS_DATA_DIR) / "promo").lexically_normal().string() + "/"; }

// Owns everything the layer refers to, namely the log, the device and the assets, so these must
// outlive `layer_`.
class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    assets_.loadPack(TS_DATA_DIR);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into the memory surface made above, so no window is opened.
    renderer_ = SDL_CreateSoftwareRenderer(target_);
  }
  void TearDown() override {
    // The layer goes first because it uses the assets; the fonts let go of the renderer while it
    // still exists, and the renderer goes before the surface it draws into.
    layer_.reset();
    Font::forgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    assets_.closeFonts();
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  // Replaces any earlier layer, so a test may call it once per round. `base` is the promotion
  // folder's address with a slash at its end, because file names are appended to it. "Twinsight"
  // is the name under which this game is recognised in the feed.
  ts::HouseAds& make(bool on = true, std::string base = packPromo()) {
    layer_ = std::make_unique<ts::HouseAds>(HouseAdConfig{on, std::move(base), "Twinsight"}, &log_, device_, assets_,
                                            std::make_unique<CurlHttp>(&log_));
    // A scale of 1 makes window pixels equal screen pixels, which lets most tests use one set of
    // coordinates for both.
    layer_->setView(kScreenW, kScreenH, 1);
    layer_->ads().init("twinsight-interstitial");
    return *layer_;
  }
  // Frames until `done` holds (the transfers are files: a few milliseconds).
  bool pump(const std::function<bool()>& done) {
    // Gives up after 1000 rounds, at least two seconds of waiting. Each round also runs a frame,
    // so the timers of a visible card would advance; the tests count time with `frames` instead.
    for (int i = 0; i < 1000; ++i) {
      if (done()) return true;
      layer_->frame();
      SDL_Delay(2);
    }
    return done();
  }
  void frames(int n) {
    // No delay between the frames: the close and countdown times are counted in calls to `frame`,
    // not by the clock.
    for (int i = 0; i < n; ++i) layer_->frame();
  }
  bool loaded() { return layer_->ads().interstitialStatus() == AdService::kLoaded; }
  // The device is created with `launchLinks` off, so an opened page is read from the log.
  std::vector<std::string> links() const {
    std::vector<std::string> out;
    for (auto& e : log_.events())
      if (e["kind"] == "link") out.push_back(e["url"]);
    return out;
  }
  // One frame's pointer as the platform hands it over: `p` on the screen for
  // the card, `device` in window pixels for the banner. True when the house
  // ads took it.
  bool pointer(bool down, Vec2 p, Vec2 device = {-1, -1}) {
    // The default `device` of {-1, -1} lies outside the window and so never on the banner; tests
    // of the card can leave it out.
    InputFrame in{p.x, p.y, device.x, device.y, down, false};
    return layer_->take(in);
  }
  // True when the layer took the key and cleared it for the game. That does not mean the card has
  // closed: a card that is not yet closable takes the key as well.
  bool backKey() {
    InputFrame in{0, 0, -1, -1, false, true};
    return layer_->take(in) && !in.back;
  }
  DrawList card() const {
    DrawList list;
    layer_->drawCard(list);
    return list;
  }
  std::vector<std::string> texts(const DrawList& list) const {
    std::vector<std::string> out;
    for (const DrawCmd& c : list.commands())
      if (c.kind == DrawCmd::Kind::Text) out.push_back(c.text);
    return out;
  }
  // The colour of the screen at (x, y) with the card's draw list rendered over black.
  uint32_t pixelAfterPaint(int x, int y) {
    Renderer renderer(renderer_, assets_);
    // An empty list rendered first gives a black screen, so any other colour read later comes from
    // the card.
    renderer.render(DrawList{}, defaultViews(), kScreenW, kScreenH, Color::black());
    // `SDL_RenderReadPixels` reads from the current render target, so the screen texture stays the
    // target until the pixel has been read.
    SDL_SetRenderTarget(renderer_, renderer.screen());
    renderer.drawOver(card());
    uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The mask drops the alpha byte, so that black compares equal to 0.
    return pixel & 0xffffff;
  }
  // Call it before `make`, which needs the returned address. The folder stays in `scratch_` for
  // the test to add pictures to, and `TearDown` deletes it.
  std::string writeFeed(const std::string& text) {
    std::string tmpl = (fs::temp_directory_path() / "twinsight-house-XXXXXX").string();
    scratch_ = mkdtemp(tmpl.data());
    std::ofstream(scratch_ / "moregames.html") << text;
    return "file://" + scratch_.string() + "/";
  }

  EventLog log_;
  // Takes a pointer to `log_`, which therefore has to be declared before it.
  Device device_{DeviceConfig{.language = "en", .network = true, .launchLinks = false}, &log_, nullptr};
  Assets assets_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ts::HouseAds> layer_;
  fs::path scratch_;
};

TEST_F(HouseAdsTest, AnInterstitialIsLoadedOnceItsPictureHasArrived) {
  ts::HouseAds& l = make();
  EXPECT_FALSE(loaded());
  l.ads().loadInterstitial();
  // No frame has run since the request, so the picture cannot have been taken in yet.
  EXPECT_FALSE(loaded()) << "nothing has arrived yet";
  ASSERT_TRUE(pump([&] { return loaded(); }));
  l.ads().showInterstitial();
  EXPECT_TRUE(l.covering());
  EXPECT_FALSE(loaded()) << "showing uses it up";
  EXPECT_NE(pixelAfterPaint(240, 610), 0u) << "the card covers the game";
}

TEST_F(HouseAdsTest, TheCloseMarkWorksAfterTwoSecondsAndTheButtonOpensTheGame) {
  ts::HouseAds& l = make();
  l.ads().loadInterstitial();
  ASSERT_TRUE(pump([&] { return loaded(); }));
  l.ads().showInterstitial();
  const Vec2 close{card::kCloseX, card::kCloseY};
  const Vec2 button{card::kButton.x + 10, card::kButton.y + 10};
  // Two frames short of the limit. The pointer and key calls below run no frames, so the card
  // cannot become closable between them.
  frames(kCloseAfterFrames - 2);
  EXPECT_TRUE(pointer(true, close));
  EXPECT_TRUE(pointer(false, close));
  EXPECT_TRUE(backKey()) << "the card takes the back key";
  EXPECT_TRUE(l.covering()) << "not yet closable";
  // The button works before the close mark does, and following the link does not close the card.
  pointer(true, button);
  pointer(false, button);
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0].rfind("https://", 0), 0u);
  // These two frames complete `kCloseAfterFrames`, and the same tap that did nothing before now
  // closes the card.
  frames(2);
  pointer(true, close);
  pointer(false, close);
  EXPECT_FALSE(l.covering());
}

TEST_F(HouseAdsTest, NeverPromotesThisGameAndCyclesThroughTheOthers) {
  ts::HouseAds& l = make();
  std::set<std::string> seen;
  // Eight rounds, so that the choice has room to come round to this game's own entry if it were
  // not left out.
  for (int i = 0; i < 8; ++i) {
    l.ads().loadInterstitial();
    ASSERT_TRUE(pump([&] { return loaded(); }));
    l.ads().showInterstitial();
    frames(kCloseAfterFrames);
    ASSERT_TRUE(backKey());
    EXPECT_FALSE(l.covering());
  }
  // The fetched addresses show which games were picked; the set merges repeated fetches, so 5
  // means the feed and four different pictures.
  for (auto& e : log_.events())
    if (e["kind"] == "http") seen.insert(e["url"].get<std::string>());
  EXPECT_EQ(seen.count(packPromo() + "pictures/twinsight.png"), 0u);
  EXPECT_GE(seen.size(), 5u) << "the feed and at least four other games' pictures";
}

TEST_F(HouseAdsTest, AVideoCountsDownFiveSecondsBeforeItCanBeClosed) {
  ts::HouseAds& l = make();
  // Unlike the interstitial, a video is never asked for: running frames is enough to make one
  // available.
  ASSERT_TRUE(pump([&] { return l.video().available(); }));
  l.video().show("twinsight-video-between");
  ASSERT_TRUE(l.covering());
  // One frame before the end the back key is taken without effect; the next frame makes the same
  // key close the card.
  frames(kVideoFrames - 1);
  EXPECT_TRUE(backKey());
  EXPECT_TRUE(l.covering());
  frames(1);
  EXPECT_TRUE(backKey());
  EXPECT_FALSE(l.covering());
}

struct WindowCase {
  int w, h;
};

// Joins the fixture with a window size as parameter, so the plain `HouseAdsTest` cases are not
// repeated for each window.
class HouseBanner : public HouseAdsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(HouseBanner, StandsOnTheBottomEdgeBelowTheHud) {
  const auto [w, h] = GetParam();
  ts::HouseAds& l = make();
  // The letterbox of the 480 x 800 screen in this window.
  const double scale = std::min(w / 480.0, h / 800.0);
  const double boxY = (h - 800 * scale) / 2;
  // Has to come before the banner is measured, since its size follows the scale: 320 x 50 becomes
  // 640 x 100 at scale 2.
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

TEST_F(HouseAdsTest, SwitchedOffNothingLoadsAndTheBannerHasNoSize) {
  ts::HouseAds& l = make(false);
  l.ads().loadInterstitial();
  frames(50);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(l.video().available());
  l.ads().showInterstitial();
  EXPECT_FALSE(l.covering());
  l.ads().addBanner("twinsight-banner", 6);
  EXPECT_EQ(l.ads().bannerWidth(), 0);
  EXPECT_EQ(l.ads().bannerHeight(), 0);
  // Not even the feed is requested while the ads are switched off.
  for (auto& e : log_.events()) EXPECT_NE(e["kind"], "http");
}

// Entries with a link that is no web page, or a picture outside the folder.
constexpr const char* kBadEntries =
    "<game><gameName>A</gameName><gameImage>pictures/a.png</gameImage><gameURL>javascript:alert(1)</gameURL></game>"
    "<game><gameName>B</gameName><gameImage>../b.png</gameImage><gameURL>https://b.example</gameURL></game>"
    "<game><gameName>Twinsight</gameName><gameImage>pictures/c.png</gameImage><gameURL>https://t.example</gameURL>"
    "</game>";
// Shares its picture with the bad entry that bears this game's name, so that entry can only be
// dropped for its name.
constexpr const char* kGoodEntry =
    "<game><gameName>C</gameName><gameImage>pictures/c.png</gameImage><gameURL>https://c.example</gameURL></game>";

TEST_F(HouseAdsTest, PromotesOnlyEntriesWithAWebLinkAndAPictureInTheFolder) {
  const std::string base = writeFeed(std::string("<moreGames>") + kBadEntries + kGoodEntry + "</moreGames>");
  fs::create_directories(scratch_ / "pictures");
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "pictures/c.png");
  // The picture outside the folder really exists, so entry B fails because of its path and not
  // because of a missing file.
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "b.png");
  ts::HouseAds& l = make(true, base);
  // Three rounds give the bad entries a chance to come up; each round has to show C again.
  for (int i = 0; i < 3; ++i) {
    l.ads().loadInterstitial();
    ASSERT_TRUE(pump([&] { return loaded(); }));
    l.ads().showInterstitial();
    const Vec2 button{card::kButton.x + 10, card::kButton.y + 10};
    pointer(true, button);
    pointer(false, button);
    frames(kCloseAfterFrames);
    // Closes the card, so that the next round starts with nothing covering the game.
    backKey();
  }
  EXPECT_EQ(links(), (std::vector<std::string>(3, "https://c.example")));
}

TEST_F(HouseAdsTest, AMalformedFeedShowsNothing) {
  // Three "<game>", two "</game>".
  const std::string base = writeFeed(std::string("<moreGames>") + kGoodEntry + kGoodEntry + "<game></moreGames>");
  fs::create_directories(scratch_ / "pictures");
  fs::copy_file(fs::path(TS_DATA_DIR) / "promo/pictures/tiletide.png", scratch_ / "pictures/c.png");
  ts::HouseAds& l = make(true, base);
  l.ads().loadInterstitial();
  frames(200);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(l.video().available());
}

// While a card is up the pointer and the back key are the card's: the game
// sees its last pointer again, without a press, and no back key.
TEST_F(HouseAdsTest, UnderACardTheGameSeesItsLastPointerAndNoBackKey) {
  ts::HouseAds& l = make();
  // This pointer passes through to the game, so (100, 120) is the position the layer has to hand
  // back later.
  InputFrame before{100, 120, 100, 120, false, false};
  EXPECT_FALSE(l.take(before)) << "no card and no banner: the input is the game's";
  l.ads().loadInterstitial();
  ASSERT_TRUE(pump([&] { return loaded(); }));
  l.ads().showInterstitial();
  // Pressed and with the back key at once: both flags must come back cleared and the position
  // replaced by the remembered one.
  InputFrame press{300, 300, 300, 300, true, true};
  EXPECT_TRUE(l.take(press));
  EXPECT_FALSE(press.down);
  EXPECT_FALSE(press.back);
  EXPECT_EQ(press.x, 100);
  EXPECT_EQ(press.y, 120);
  // Ends the press begun above, so that it is not still held when the card goes.
  pointer(false, {300, 300});
  frames(kCloseAfterFrames);
  ASSERT_TRUE(backKey());
  EXPECT_FALSE(l.covering());
  // The same kind of input as under the card, now left as it was: the position and both flags
  // reach the game.
  InputFrame after{200, 210, 200, 210, true, true};
  EXPECT_FALSE(l.take(after)) << "the card has gone";
  EXPECT_TRUE(after.down);
  EXPECT_TRUE(after.back);
  EXPECT_EQ(after.x, 200);
}

TEST_F(HouseAdsTest, ATapOnTheBannerOpensItsGameAndIsNotTheGames) {
  ts::HouseAds& l = make();
  l.ads().addBanner("twinsight-banner", 6);
  l.ads().moveBanner(80, 750);
  ASSERT_TRUE(pump([&] { return l.bannerLook()[0] >= 0; }));
  const RectD r = l.bannerRect();
  // The view is 1 to 1, so a point taken from `bannerRect` is already in window pixels, which is
  // what the banner is tested against.
  const Vec2 inside{r.x + 10, r.y + 10}, above{240, 100};
  EXPECT_TRUE(pointer(true, {240, 770}, inside));
  EXPECT_TRUE(pointer(false, {240, 770}, inside));
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0].rfind("https://", 0), 0u);
  EXPECT_FALSE(pointer(true, above, above)) << "above the banner the press is the game's";
  EXPECT_FALSE(pointer(false, above, above));
  EXPECT_EQ(links().size(), 1u);
  DrawList strip;
  l.drawBanner(strip);
  EXPECT_FALSE(strip.commands().empty());
  // Only rectangles are measured; other kinds of command pass. Taking the larger of `x` and `x2`
  // covers a rectangle given from right to left.
  for (const DrawCmd& c : strip.commands())
    EXPECT_TRUE(c.kind != DrawCmd::Kind::Rect || std::max(c.x, c.x2) <= kHouseBannerW) << "drawn inside the strip";
}

// The card is a draw list: the feed's picture and texts, and the card's own
// words from the catalogue in the device's language.
TEST_F(HouseAdsTest, TheCardIsDrawnInTheDevicesLanguage) {
  const struct {
    const char* lang;
    const char* heading;
    const char* button;
  } cases[] = {
      {"en", "More games from us", "Get it"},
      {"fr", "Nos autres jeux", "Obtenir"},
      {"ja", "ほかのゲームもどうぞ", "入手"},
  };
  for (const auto& c : cases) {
    // Assigned in place, so the layer made next, which is given `device_`, sees the new language.
    device_ = Device{DeviceConfig{.language = c.lang, .network = true, .launchLinks = false}, &log_, nullptr};
    ts::HouseAds& l = make();
    l.ads().loadInterstitial();
    ASSERT_TRUE(pump([&] { return loaded(); }));
    l.ads().showInterstitial();
    const DrawList list = card();
    const std::vector<std::string> t = texts(list);
    EXPECT_NE(std::find(t.begin(), t.end(), c.heading), t.end()) << c.lang;
    EXPECT_NE(std::find(t.begin(), t.end(), c.button), t.end()) << c.lang;
    EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end()) << c.lang << ": two seconds to the close mark";
    // Looks for a sprite that starts at or right of the picture box and whose scaled width ends
    // within it, with half a pixel for rounding. Sprites that do not fit are passed over, so one
    // match is enough.
    const bool picture = std::any_of(list.commands().begin(), list.commands().end(), [](const DrawCmd& d) {
      return d.kind == DrawCmd::Kind::Sprite && d.sprite && d.sprite->width() > 0 && d.x >= card::kPicture.x &&
             d.x + d.sprite->width() * d.xscale <= card::kPicture.x + card::kPicture.w + 0.5;
    });
    EXPECT_TRUE(picture) << c.lang << ": the game's picture, within its box";
  }
}

TEST_F(HouseAdsTest, TheVideoCardCountsTheSecondsDown) {
  ts::HouseAds& l = make();
  ASSERT_TRUE(pump([&] { return l.video().available(); }));
  l.video().show("twinsight-video-between");
  // Returns the first text that is a single digit, or an empty string once the card no longer
  // shows a number.
  auto secondsShown = [&] {
    for (const std::string& t : texts(card()))
      if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return t;
    return std::string();
  };
  EXPECT_EQ(secondsShown(), "5");
  frames(kFps);
  EXPECT_EQ(secondsShown(), "4");
  // Leaves one frame of the countdown. It still shows 1, so the seconds are rounded up and 0 is
  // never drawn.
  frames(kVideoFrames - kFps - 1);
  EXPECT_EQ(secondsShown(), "1");
  frames(1);
  EXPECT_EQ(secondsShown(), "") << "the close mark instead";
}

}  // namespace
}  // namespace ts::test
