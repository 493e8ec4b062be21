// The desktop build's ads. No ad network serves a desktop Linux game, so the
// window shows ads of its own behind the game's ad interfaces: cards of the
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
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PromoFeed.h"
#include "engine/Types.h"
#include "engine/net/Http.h"
#include "engine/services/Ads.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ts {

class Assets;
class Device;
class EventLog;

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

class HouseAdLayer {
 public:
  // `http` is the layer's own client, apart from the game's.
  HouseAdLayer(HouseAdConfig config, EventLog* log, Device& device, Assets& assets, std::unique_ptr<Http> http);
  ~HouseAdLayer();
  HouseAdLayer(const HouseAdLayer&) = delete;
  HouseAdLayer& operator=(const HouseAdLayer&) = delete;

  // Pictures become textures of this renderer; call before the first frame.
  void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
  AdService& ads();
  VideoService& video();

  // Once a game frame: finished transfers, the card's clock, the banner's cycle.
  void frame();
  // The window's drawable size and its pixels per screen pixel.
  void setView(int drawableW, int drawableH, double scale);

  // A card is up: it takes the pointer and the back key from the game.
  bool covering() const { return card_.has_value(); }
  // A button change. `screen` is on the 480 x 800 screen, `drawable` in window
  // pixels. Returns true when the layer took it (a card, or the banner).
  bool pointer(bool down, Vec2 screen, Vec2 drawable);
  // The back key closes a card once its close mark works. True when taken.
  bool backKey();

  // Paints the card over the screen texture (the current render target).
  void paintCard(SDL_Renderer* r);
  // Paints the banner in window pixels (after the screen has been copied).
  void paintBanner(SDL_Renderer* r);

  // Where the banner stands in window pixels (zero size when it is not up).
  RectD bannerRect() const;
  // What the banner shows and where: the window is painted again when it changes.
  std::array<double, 5> bannerLook() const {
    const RectD r = bannerRect();
    return {double(card_ || !bannerUp_ ? -1 : bannerGame_), r.x, r.y, r.w, r.h};
  }
  bool closable() const;

 private:
  class Interstitials;
  class Videos;
  struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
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
  void onPicture(const AsyncEvent& ev);
  void ensurePicture(const Game& g);
  const Picture* pictureOf(const Game& g) const;
  bool ready(const Game& g) const { return pictureOf(g) && pictureOf(g)->texture; }
  int nextReady(int after) const;  // index of the next game with its picture, -1 when none
  void pickInterstitial();
  Target targetAt(Vec2 screen) const;
  void drawCardPicture(SDL_Renderer* r, const Game& g, const RectD& box);
  void paintBannerStrip(SDL_Renderer* r, const Game& g);

  HouseAdConfig config_;
  EventLog* log_;
  Device& device_;
  Assets& assets_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Http> http_;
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

  bool bannerUp_ = false;
  int bannerGame_ = -1, bannerFrames_ = 0, bannerPressed_ = 0;
  double bannerX_ = 0, bannerY_ = 0;
  int movedForW_ = 0, movedForH_ = 0;  // the window the banner was placed for
  SDL_Texture* bannerStrip_ = nullptr;
  int stripGame_ = -1;
  int drawableW_ = kScreenW, drawableH_ = kScreenH;
  double scale_ = 1;
};

}  // namespace ts
