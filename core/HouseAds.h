// The house ads. Where no ad network serves the game (a desktop Linux build,
// the web page), it shows ads of its own behind its ad interfaces: cards of the
// publisher's other games from the promotion feed (moregames.html).
//
// - Interstitial: "load" fetches the feed and one game's picture; the status
//   reads loaded once that picture has arrived; "show" covers the game with a
//   full-screen card (picture, title, description, a button that opens the
//   game's page) and a close mark that works after 2 seconds.
// - Video: a card of a promoted game with a 5-second countdown, then the
//   close mark.
// - Banner: a 320 x 50 strip (in screen pixels, scaled with the window) where
//   the game moves it, cycling through the promoted games.
// The game keeps running under a card, as on a phone; the card takes the
// pointer and the back key. Every call is recorded as an "ad" event with the
// same ops as the headless services. Switched off (deploy.ini houseads = off)
// nothing loads, no video is available and the banner has no size.
//
// This is the whole of it but the pixels: it counts frames, takes the
// engine's input and draws into draw lists; a backend shows the lists
// (platform/common/HouseAdWindow.h).
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PromoFeed.h"
#include "engine/Input.h"
#include "engine/Types.h"
#include "engine/gfx/DrawList.h"
#include "engine/net/Http.h"
#include "engine/services/Ads.h"
#include "i18n/HouseAdWords.h"

namespace ts {

class Assets;
class Device;
class EventLog;
class Sprite;

struct HouseAdConfig {
  bool on = true;
  std::string feedBase;  // the promotion folder, ending in "/"
  std::string gamename;  // this game's own entry is left out
};

// Screen pixels of the banner strip and the time rules, at 60 frames a second.
inline constexpr int kHouseBannerW = 320, kHouseBannerH = 50;
inline constexpr int kCloseAfterFrames = 2 * kFps;   // interstitial
inline constexpr int kVideoFrames = 5 * kFps;        // video countdown
inline constexpr int kBannerCycleFrames = 8 * kFps;  // next game on the banner
inline constexpr size_t kMaxPromotedGames = 12;

// Where the parts of a card stand on the 480 x 800 screen.
namespace card {
inline constexpr RectD kPicture{40, 96, 400, 400};
inline constexpr RectD kButton{120, 660, 240, 64};
inline constexpr double kCloseX = 440, kCloseY = 40, kCloseR = 22;
}  // namespace card

class HouseAds {
 public:
  // `http` is the house ads' own client, apart from the game's; the pictures
  // it brings become sprites of `assets`. The words are in the device's language.
  HouseAds(HouseAdConfig config, EventLog* log, Device& device, Assets& assets, std::unique_ptr<Http> http);
  ~HouseAds();
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  AdService& ads();
  VideoService& video();

  // Once a game frame: finished transfers, the card's clock, the banner's cycle.
  void frame();
  // The window's drawable size and its pixels per screen pixel.
  void setView(int drawableW, int drawableH, double scale);

  // A card is up: it takes the pointer and the back key from the game.
  bool covering() const { return card_.has_value(); }
  // One frame's input, before the game sees it: while a card is up, or a
  // press that began on the banner is held, the pointer is the house ads'
  // (the game sees its last pointer again), and so is the back key under a
  // card, which closes it once its close mark works. Returns whether the
  // house ads took anything.
  bool take(InputFrame& frame);

  // The card, on the 480 x 800 screen (nothing when none is up).
  void drawCard(DrawList& out) const;
  // The banner strip, kHouseBannerW x kHouseBannerH from (0, 0) (nothing
  // when it is not up, or a card covers it).
  void drawBanner(DrawList& out) const;

  // Where the banner stands in window pixels (zero size when it is not up).
  RectD bannerRect() const;
  // What the banner shows and where: the window is painted again when it changes.
  std::array<double, 5> bannerLook() const {
    const RectD r = bannerRect();
    return {double(bannerShown() ? bannerGame_ : -1), r.x, r.y, r.w, r.h};
  }
  bool closable() const;

 private:
  class Interstitials;
  class Videos;
  struct Picture {
    const Sprite* sprite = nullptr;
    int request = 0;  // pending load, 0 when none
    bool failed = false;
  };
  struct Game {
    promo::FeedEntry entry;
    std::string picture;  // the address it is fetched from
  };
  struct Card {
    bool video = false;
    Game game;
    int frames = 0;  // since it was shown
    int pressed = -1;
  };
  enum Target { kNone = -1, kClose = 0, kOpen = 1 };

  void record(nlohmann::json fields);
  void requestFeed();
  void onFeed(const AsyncEvent& ev);
  void onPicture(const AsyncEvent& ev, const std::map<int, const Sprite*>& arrived);
  void ensurePicture(const Game& g);
  const Sprite* pictureOf(const Game& g) const;
  bool ready(const Game& g) const { return pictureOf(g) != nullptr; }
  int nextReady(int after) const;  // index of the next game with its picture, -1 when none
  void pickInterstitial();
  Target targetAt(Vec2 screen) const;
  bool bannerShown() const;
  void takeOnCard(const InputFrame& in, bool pressed, bool released);
  bool takeOnBanner(const InputFrame& in, bool pressed, bool released);
  void drawPicture(DrawList& out, const Game& g, const RectD& box) const;
  void drawCloseMark(DrawList& out) const;

  HouseAdConfig config_;
  EventLog* log_;
  Device& device_;
  Assets& assets_;
  std::unique_ptr<Http> http_;
  HouseAdWords words_;
  std::unique_ptr<Interstitials> ads_;
  std::unique_ptr<Videos> video_;

  std::vector<Game> games_;
  std::map<std::string, Picture> pictures_;
  std::map<int, std::string> pictureRequests_;
  int feedRequest_ = 0;
  bool pickOnFeed_ = false;
  int interstitial_ = -1;  // the loaded one's game, -1 when none
  int nextInterstitial_ = 0, nextVideo_ = 0;
  std::optional<Card> card_;

  InputFrame gameInput_;  // what the game saw last
  bool wasDown_ = false;
  bool bannerUp_ = false, bannerPressed_ = false;
  int bannerGame_ = -1, bannerFrames_ = 0;
  double bannerX_ = 0, bannerY_ = 0;
  int movedForW_ = 0, movedForH_ = 0;  // the window the banner was placed for
  int drawableW_ = kScreenW, drawableH_ = kScreenH;
  double scale_ = 1;
};

}  // namespace ts
