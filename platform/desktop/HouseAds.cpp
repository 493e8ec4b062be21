/*
 * Shows promoted games as full-screen cards, plain or as a "video", and as a banner. The two
 * service classes hold no state of their own: they log calls and change the layer they refer to.
 * frame() moves that state on, taking in finished downloads, ageing the card and turning the
 * banner over. A feed becomes the list of games, each game asks for its picture, and new choices
 * fall on games that ready() accepts. The paint methods draw the result, while pointer() and
 * backKey() return true when an ad took the input.
 */
#include "platform/desktop/HouseAds.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/PromoFeedAddress.h"
#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"

namespace ts {

// --- The two services, thin faces of the layer ------------------------------

class HouseAdLayer::Interstitials : public AdService {
 public:
  explicit Interstitials(HouseAdLayer& l) : l_(l) {}
  void init(const std::string& id) override {
    l_.record({{"op", "init"}, {"id", id}});
    // The feed early, so that the banner and a video have something to show.
    if (l_.config_.on) l_.requestFeed();
  }
  void loadInterstitial() override {
    l_.record({{"op", "load"}});
    if (!l_.config_.on || status()) return;  // a loaded card waits to be shown
    // The choice waits for onFeed(), which puts in the new list first. If a fetch is already
    // running, requestFeed() does nothing and the answer to that fetch makes the choice.
    l_.pickOnFeed_ = true;
    l_.requestFeed();
  }
  std::string interstitialStatus() override {
    const std::string s = status() ? kLoaded : kNotLoaded;
    l_.record({{"op", "status"}, {"status", s}});
    return s;
  }
  void showInterstitial() override {
    // Worked out before card_ is set, so that the log tells whether this very call put the card
    // up; a card already standing is not replaced.
    const bool shown = status() && !l_.card_;
    l_.record({{"op", "show_interstitial"}, {"shown", shown}});
    if (shown) l_.card_ = Card{false, l_.games_[l_.interstitial_]};
    if (status()) l_.interstitial_ = -1;  // used up
  }
  void addBanner(const std::string& id, int size) override {
    l_.record({{"op", "add_banner"}, {"id", id}, {"size", size}});
    // With the ads switched off the banner never counts as up, so its size is 0 and it is neither
    // painted nor touched.
    l_.bannerUp_ = l_.config_.on;
    l_.bannerFrames_ = 0;
    if (l_.bannerUp_ && l_.games_.empty()) l_.requestFeed();
  }
  // Rounded just as bannerRect() rounds, so the size the game lays out with is the size painted.
  int bannerWidth() override { return l_.bannerUp_ ? int(std::lround(kHouseBannerW * l_.scale_)) : 0; }
  int bannerHeight() override { return l_.bannerUp_ ? int(std::lround(kHouseBannerH * l_.scale_)) : 0; }
  void moveBanner(int x, int y) override {
    l_.record({{"op", "move_banner"}, {"x", x}, {"y", y}});
    l_.bannerX_ = x, l_.bannerY_ = y;
    // The position only holds for this window size; bannerRect() compares the two and places the
    // banner itself after a resize.
    l_.movedForW_ = l_.drawableW_, l_.movedForH_ = l_.drawableH_;
  }
  void removeBanner() override {
    l_.record({{"op", "remove_banner"}});
    l_.bannerUp_ = false;
  }

 private:
  bool status() const {
    // The index is checked against the list each time, because a new feed can replace the list
    // with a shorter one.
    return l_.config_.on && l_.interstitial_ >= 0 && l_.interstitial_ < int(l_.games_.size()) &&
           l_.ready(l_.games_[l_.interstitial_]);
  }
  HouseAdLayer& l_;
};

class HouseAdLayer::Videos : public VideoService {
 public:
  explicit Videos(HouseAdLayer& l) : l_(l) {}
  void init(const std::string& app, const std::string& zone, const std::string& reward) override {
    l_.record({{"op", "video_init"}, {"app", app}, {"zone", zone}, {"reward", reward}});
  }
  bool available() override {
    const bool on = l_.config_.on && l_.nextReady(-1) >= 0;
    l_.record({{"op", "video_available"}, {"available", on}});
    return on;
  }
  void show(const std::string& zone) override {
    // nextReady() begins after its argument, so one less is passed to begin at nextVideo_ itself.
    // With nextVideo_ 2 and three games it tries 2, 0, 1.
    const int g = l_.config_.on && !l_.card_ ? l_.nextReady(l_.nextVideo_ - 1) : -1;
    l_.record({{"op", "show_video"}, {"zone", zone}, {"shown", g >= 0}});
    if (g < 0) return;
    l_.nextVideo_ = g + 1;
    // The card takes a copy of the game, so a feed arriving while it stands cannot change it.
    l_.card_ = Card{true, l_.games_[g]};
  }

 private:
  HouseAdLayer& l_;
};

// --- The layer ----------------------------------------------------------------

HouseAdLayer::HouseAdLayer(HouseAdConfig config, EventLog* log, Device& device, Assets& assets,
                           std::unique_ptr<Http> http)
    : config_(std::move(config)),
      log_(log),
      device_(device),
      assets_(assets),
      http_(std::move(http)),
      ads_(std::make_unique<Interstitials>(*this)),
      video_(std::make_unique<Videos>(*this)) {}

// Has to run while the SDL renderer still exists, since destroying a renderer frees its textures
// too.
HouseAdLayer::~HouseAdLayer() {
  for (auto& [url, p] : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  if (bannerStrip_) SDL_DestroyTexture(bannerStrip_);
}

AdService& HouseAdLayer::ads() { return *ads_; }
VideoService& HouseAdLayer::video() { return *video_; }

void HouseAdLayer::record(nlohmann::json fields) {
  if (log_) log_->add("ad", std::move(fields));
}

void HouseAdLayer::requestFeed() {
  // A request number other than 0 marks a fetch under way; onFeed() sets it back whether the fetch
  // worked or not.
  if (feedRequest_ != 0) return;  // one fetch at a time
  feedRequest_ = http_->get(config_.feedBase + promo::moreGamesFile(promo::FeedPlatform::Android));
}

void HouseAdLayer::frame() {
  std::vector<AsyncEvent> done;
  std::map<int, SDL_Surface*> surfaces;
  // The surfaces come apart from their events, so they are held by request number until the event
  // with the same number is handled. They are owned here from then on.
  http_->poll(done, [&](int id, SDL_Surface* s) { surfaces[id] = s; });
  for (const AsyncEvent& ev : done) {
    const int id = static_cast<int>(ev.number("id"));
    if (ev.kind == AsyncEvent::Kind::Http && id == feedRequest_) {
      onFeed(ev);
    } else if (ev.kind == AsyncEvent::Kind::ImageLoaded) {
      auto it = pictureRequests_.find(id);
      auto surface = surfaces.find(id);
      if (it != pictureRequests_.end()) {
        Picture& p = pictures_[it->second];
        p.request = 0;
        // Without a renderer no texture can be made, and the picture then counts as failed.
        if (ev.number("status") >= 0 && surface != surfaces.end() && renderer_) {
          p.texture = SDL_CreateTextureFromSurface(renderer_, surface->second);
          p.w = surface->second->w, p.h = surface->second->h;
        }
        // The mark keeps ensurePicture() from asking again for each new feed; only
        // pickInterstitial() lifts it.
        p.failed = !p.texture;
        pictureRequests_.erase(it);
      }
    }
  }
  // A texture has its own copy of the pixels, so every surface can go, also one that no event
  // claimed.
  for (auto& [id, s] : surfaces) SDL_FreeSurface(s);

  if (card_) ++card_->frames;
  // A full turn moves to the next ready game, which is the same one if no other is ready, or to -1
  // if none is.
  if (bannerUp_ && ++bannerFrames_ >= kBannerCycleFrames) {
    bannerFrames_ = 0;
    bannerGame_ = nextReady(bannerGame_);
  }
  // A banner without a game looks on every frame, so it fills as soon as a picture is there and
  // need not wait for the turn.
  if (bannerUp_ && bannerGame_ < 0) bannerGame_ = nextReady(-1);
}

void HouseAdLayer::onFeed(const AsyncEvent& ev) {
  feedRequest_ = 0;
  const bool pick = pickOnFeed_;
  // Cleared before the status is looked at, so a failed fetch leaves no old wish for a card
  // behind.
  pickOnFeed_ = false;
  if (ev.number("status") != 0) return;  // nothing loads; the retry or the next arming asks again
  std::vector<Game> games;
  for (promo::FeedEntry& e : promo::parseFeed(ev.text("result"))) {
    // The limit counts the games kept, so entries skipped below do not use up places.
    if (games.size() >= kMaxPromotedGames) break;
    // The running game does not promote itself, and an entry whose link or picture address cannot
    // be used is left out.
    if (e.gameName == config_.gamename || !promo::isOpenableLink(e.gameURL)) continue;
    auto picture = promo::pictureAddress(e.gameImage, config_.feedBase);
    if (!picture) continue;
    // The address is worked out before this line because the entry is moved from here.
    games.push_back({std::move(e), *picture});
  }
  // The list under a card or a banner may change: they hold their own copy, or
  // find their game again by index within the new list's bounds.
  games_ = std::move(games);
  if (interstitial_ >= int(games_.size())) interstitial_ = -1;
  if (bannerGame_ >= int(games_.size())) bannerGame_ = -1;
  // The strip was painted from the old list, where the same index may have meant another game; -1
  // makes paintBanner() paint it afresh.
  stripGame_ = -1;
  for (const Game& g : games_) ensurePicture(g);
  if (pick) pickInterstitial();
}

void HouseAdLayer::pickInterstitial() {
  if (games_.empty()) return;
  // The remainder is taken at each pick because the list may have changed length: with 3 games, a
  // counter of 3 gives game 0 and then stands at 1.
  interstitial_ = nextInterstitial_ % int(games_.size());
  nextInterstitial_ = interstitial_ + 1;
  // A picture that failed before is fetched again for this load.
  Picture& p = pictures_[games_[interstitial_].picture];
  if (p.failed) p.failed = false;
  ensurePicture(games_[interstitial_]);
}

void HouseAdLayer::ensurePicture(const Game& g) {
  Picture& p = pictures_[g.picture];
  // One entry per address, so games with the same picture share one download and one texture.
  if (p.texture || p.request || p.failed) return;
  p.request = http_->loadImage(g.picture);
  pictureRequests_[p.request] = g.picture;
}

const HouseAdLayer::Picture* HouseAdLayer::pictureOf(const Game& g) const {
  auto it = pictures_.find(g.picture);
  return it == pictures_.end() ? nullptr : &it->second;
}

int HouseAdLayer::nextReady(int after) const {
  const int n = int(games_.size());
  for (int k = 1; k <= n; ++k) {
    // Goes once round the list and tries the game at `after` last: after 2 of three games come 0,
    // 1, 2. The second remainder keeps the index from being negative, and an empty list never
    // reaches the division.
    const int i = ((after + k) % n + n) % n;
    if (ready(games_[i])) return i;
  }
  return -1;
}

void HouseAdLayer::setView(int drawableW, int drawableH, double scale) {
  drawableW_ = drawableW, drawableH_ = drawableH, scale_ = scale;
}

RectD HouseAdLayer::bannerRect() const {
  if (!bannerUp_) return {};
  const double w = std::lround(kHouseBannerW * scale_), h = std::lround(kHouseBannerH * scale_);
  // Placed for another window size: keep it where the game asked, on the bottom edge.
  if (movedForW_ != drawableW_ || movedForH_ != drawableH_) return {(drawableW_ - w) / 2, drawableH_ - h, w, h};
  return {bannerX_, bannerY_, w, h};
}

bool HouseAdLayer::closable() const {
  return card_ && card_->frames >= (card_->video ? kVideoFrames : kCloseAfterFrames);
}

HouseAdLayer::Target HouseAdLayer::targetAt(Vec2 p) const {
  const double dx = p.x - card::kCloseX, dy = p.y - card::kCloseY;
  // The touch area reaches 8 units beyond the drawn disc, and it is tested first, so it wins where
  // it meets the button.
  if (dx * dx + dy * dy <= (card::kCloseR + 8) * (card::kCloseR + 8)) return kClose;
  if (card::kButton.contains(p.x, p.y)) return kOpen;
  return kNone;
}

bool HouseAdLayer::pointer(bool down, Vec2 screen, Vec2 drawable) {
  if (card_) {
    // The card is laid out in screen units, while the banner below is tested in window pixels.
    const Target t = targetAt(screen);
    if (down) {
      card_->pressed = t;
    } else if (t != kNone && t == card_->pressed) {
      if (t == kClose && closable())
        card_.reset();
      else if (t == kOpen)
        device_.openLink(card_->game.entry.gameURL);
    }
    // The close above may have removed the card, hence the second test.
    if (card_ && !down) card_->pressed = kNone;
    // A standing card takes every press and release, also those that hit nothing, so none reaches
    // the game beneath.
    return true;
  }
  const RectD banner = bannerRect();
  if (!banner.contains(drawable.x, drawable.y) || bannerGame_ < 0 || bannerGame_ >= int(games_.size())) {
    // Leaving the banner forgets the press, so a release there opens the link only after a press
    // there.
    bannerPressed_ = 0;
    return false;
  }
  if (down)
    bannerPressed_ = 1;
  else if (bannerPressed_)
    device_.openLink(games_[bannerGame_].entry.gameURL), bannerPressed_ = 0;
  return true;
}

bool HouseAdLayer::backKey() {
  if (!card_) return false;
  // The key is taken even while the card may not close yet, so the game does not go back behind
  // it.
  if (closable()) card_.reset();
  return true;
}

// --- Painting -------------------------------------------------------------------

namespace {

void fill(SDL_Renderer* r, const RectD& box, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_FRect f{float(box.x), float(box.y), float(box.w), float(box.h)};
  SDL_RenderFillRectF(r, &f);
}

void disc(SDL_Renderer* r, double cx, double cy, double radius, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  // Drawn as one horizontal line per row, its half-width from Pythagoras: at radius 5, the row 3
  // from the centre reaches 4 to each side.
  for (int dy = -int(radius); dy <= int(radius); ++dy) {
    const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    SDL_RenderDrawLineF(r, float(cx - half), float(cy + dy), float(cx + half), float(cy + dy));
  }
}

void cross(SDL_Renderer* r, double cx, double cy, double half) {
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  // Three passes, each shifted one unit sideways, make the strokes thicker.
  for (int t = -1; t <= 1; ++t) {
    SDL_RenderDrawLineF(r, float(cx - half + t), float(cy - half), float(cx + half + t), float(cy + half));
    SDL_RenderDrawLineF(r, float(cx - half + t), float(cy + half), float(cx + half + t), float(cy - half));
  }
}

void text(Font* font, SDL_Renderer* r, double x, double y, const std::string& s, HAlign h, double wrap = -1,
          Color c = Color::white()) {
  if (!font || s.empty()) return;
  TextStyle st;
  st.halign = h;
  st.wrap = wrap;
  st.color = c;
  font->draw(r, x, y, s, st);
}

}  // namespace

void HouseAdLayer::drawCardPicture(SDL_Renderer* r, const Game& g, const RectD& box) {
  const Picture* p = pictureOf(g);
  if (!p || !p->texture || p->w <= 0 || p->h <= 0) return;
  // The smaller ratio fits the whole picture in undistorted: one of 84 x 42 in a 42 x 42 box is
  // drawn 42 x 21, with 10.5 free above and below.
  const double s = std::min(box.w / p->w, box.h / p->h);
  const double w = p->w * s, h = p->h * s;
  SDL_FRect dst{float(box.x + (box.w - w) / 2), float(box.y + (box.h - h) / 2), float(w), float(h)};
  SDL_RenderCopyF(r, p->texture, nullptr, &dst);
}

void HouseAdLayer::paintCard(SDL_Renderer* r) {
  if (!card_) return;
  const Card& c = *card_;
  Font* small = assets_.font("font0");
  Font* bold = assets_.font("font1");
  // An opaque ground over the whole screen comes first, since the parts are painted one over
  // another.
  fill(r, {0, 0, double(kScreenW), double(kScreenH)}, {18, 24, 44, 255});
  fill(r, {16, 24, 44, 26}, {250, 196, 60, 255});
  text(small, r, 38, 26, "Ad", HAlign::Center, -1, Color::black());
  text(small, r, 70, 26, c.video ? "Video: more games from us" : "More games from us", HAlign::Left);
  fill(r, {card::kPicture.x - 4, card::kPicture.y - 4, card::kPicture.w + 8, card::kPicture.h + 8}, {40, 50, 80, 255});
  drawCardPicture(r, c.game, card::kPicture);
  text(bold, r, kScreenW / 2.0, 520, c.game.entry.gameName, HAlign::Center, 440);
  text(small, r, kScreenW / 2.0, 564, c.game.entry.gameDescription, HAlign::Center, 420, Color{200, 210, 230});
  fill(r, card::kButton, {64, 186, 96, 255});
  text(bold, r, card::kButton.x + card::kButton.w / 2, card::kButton.y + 18, "Get it", HAlign::Center);

  const int waitFrames = c.video ? kVideoFrames : kCloseAfterFrames;
  if (closable()) {
    disc(r, card::kCloseX, card::kCloseY, card::kCloseR, {0, 0, 0, 200});
    cross(r, card::kCloseX, card::kCloseY, 8);
  } else {
    // Rounded up, so the count never shows 0 while the card is still locked: at 60 frames a
    // second, 61 frames left show 2, and 60 down to 1 show 1.
    const int secondsLeft = (waitFrames - c.frames + kFps - 1) / kFps;
    disc(r, card::kCloseX, card::kCloseY, card::kCloseR, {0, 0, 0, 120});
    text(small, r, card::kCloseX, card::kCloseY - 11, std::to_string(secondsLeft), HAlign::Center, -1,
         Color{170, 170, 170});
  }
  if (c.video) {
    // The video's run: a bar across the bottom that fills in five seconds.
    const double done = std::min(1.0, c.frames / double(kVideoFrames));
    fill(r, {0, kScreenH - 8.0, double(kScreenW), 8}, {50, 60, 90, 255});
    // Painted over the empty bar; halfway through the run it covers 240 of the 480 units.
    fill(r, {0, kScreenH - 8.0, kScreenW * done, 8}, {250, 196, 60, 255});
  }
}

void HouseAdLayer::paintBannerStrip(SDL_Renderer* r, const Game& g) {
  if (!bannerStrip_)
    bannerStrip_ =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kHouseBannerW, kHouseBannerH);
  if (!bannerStrip_) return;
  // The banner is painted in the middle of another drawing, so the caller's target is remembered
  // and set again at the end.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, bannerStrip_);
  fill(r, {0, 0, double(kHouseBannerW), double(kHouseBannerH)}, {255, 255, 255, 255});
  fill(r, {0, 0, double(kHouseBannerW), 2}, {250, 196, 60, 255});
  drawCardPicture(r, g, {4, 4, 42, 42});
  Font* small = assets_.font("font0");
  text(small, r, 54, 4, g.entry.gameName, HAlign::Left, -1, Color{20, 24, 40});
  text(small, r, 54, 26, g.entry.gamePrice.empty() ? "Ad" : "Ad \u00b7 " + g.entry.gamePrice, HAlign::Left, -1,
       Color{90, 100, 120});
  fill(r, {262, 12, 52, 26}, {64, 186, 96, 255});
  text(small, r, 288, 14, "Get", HAlign::Center);
  SDL_SetRenderTarget(r, previous);
  // Notes which game the strip holds, so that later frames only copy it.
  stripGame_ = bannerGame_;
}

void HouseAdLayer::paintBanner(SDL_Renderer* r) {
  // A card covers the banner too, as a phone's full-screen ad does.
  if (card_ || !bannerUp_ || bannerGame_ < 0 || bannerGame_ >= int(games_.size())) return;
  if (stripGame_ != bannerGame_) paintBannerStrip(r, games_[bannerGame_]);
  // If the texture could not be made, stripGame_ stays unset and the next frame tries again.
  if (!bannerStrip_) return;
  const RectD box = bannerRect();
  SDL_FRect dst{float(box.x), float(box.y), float(box.w), float(box.h)};
  SDL_RenderCopyF(r, bannerStrip_, nullptr, &dst);
}

}  // namespace ts
