/*
 * Shows the publisher's own games as interstitials, videos and a banner. The two service classes
 * take the game's calls and change the state held in HouseAds; frame() collects the feed and the
 * pictures and advances the clocks, take() handles taps before the game sees them, and the drawing
 * methods read the same state. An open card_ covers the banner, holds back another card and
 * captures the input. The positions interstitial_ and bannerGame_ are indexes into games_, or -1
 * for none, and are checked again when a new feed replaces the list.
 */
#include "core/HouseAds.h"

#include <algorithm>
#include <cmath>

#include "core/AssetNames.h"
#include "core/PromoFeedAddress.h"
#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/net/Addresses.h"
#include "i18n/Language.h"

namespace ts {

// --- The two services, thin faces of the house ads -------------------------

class HouseAds::Interstitials : public AdService {
 public:
  // Built while HouseAds itself is still under construction, so the constructor may keep the
  // reference but must not use what it refers to.
  explicit Interstitials(HouseAds& h) : h_(h) {}
  void init(const std::string& id) override {
    h_.record({{"op", "init"}, {"id", id}});
    // The feed early, so that the banner and a video have something to show.
    if (h_.config_.on) h_.requestFeed();
  }
  void loadInterstitial() override {
    h_.record({{"op", "load"}});
    if (!h_.config_.on || status()) return;  // a loaded card waits to be shown
    // Set before the request, so that a fetch already under way serves this load too:
    // requestFeed() then returns at once and onFeed() picks a game when the earlier fetch arrives.
    h_.pickOnFeed_ = true;
    h_.requestFeed();
  }
  std::string interstitialStatus() override {
    const std::string s = status() ? kLoaded : kNotLoaded;
    h_.record({{"op", "status"}, {"status", s}});
    return s;
  }
  void showInterstitial() override {
    const bool shown = status() && !h_.card_;
    h_.record({{"op", "show_interstitial"}, {"shown", shown}});
    // The card takes a copy of the game, so a feed that arrives later can replace games_ while the
    // card is open.
    if (shown) h_.card_ = Card{false, h_.games_[h_.interstitial_]};
    if (status()) h_.interstitial_ = -1;  // used up
  }
  void addBanner(const std::string& id, int size) override {
    h_.record({{"op", "add_banner"}, {"id", id}, {"size", size}});
    h_.bannerUp_ = h_.config_.on;
    // Starts the cycle afresh, so the game on show gets its full time before the banner changes.
    h_.bannerFrames_ = 0;
    if (h_.bannerUp_ && h_.games_.empty()) h_.requestFeed();
  }
  // Rounded in the same way as in bannerRect(), so the size the game places the banner by is the
  // size of its tap area.
  int bannerWidth() override { return h_.bannerUp_ ? int(std::lround(kHouseBannerW * h_.scale_)) : 0; }
  int bannerHeight() override { return h_.bannerUp_ ? int(std::lround(kHouseBannerH * h_.scale_)) : 0; }
  void moveBanner(int x, int y) override {
    h_.record({{"op", "move_banner"}, {"x", x}, {"y", y}});
    h_.bannerX_ = x, h_.bannerY_ = y;
    // Remembers the window size this position was meant for; bannerRect() stops using the position
    // once the size differs.
    h_.movedForW_ = h_.drawableW_, h_.movedForH_ = h_.drawableH_;
  }
  void removeBanner() override {
    h_.record({{"op", "remove_banner"}});
    h_.bannerUp_ = false;
  }

 private:
  bool status() const {
    return h_.config_.on && h_.interstitial_ >= 0 && h_.interstitial_ < int(h_.games_.size()) &&
           h_.ready(h_.games_[h_.interstitial_]);
  }
  HouseAds& h_;
};

class HouseAds::Videos : public VideoService {
 public:
  explicit Videos(HouseAds& h) : h_(h) {}
  void init(const std::string& app, const std::string& zone, const std::string& reward) override {
    h_.record({{"op", "video_init"}, {"app", app}, {"zone", zone}, {"reward", reward}});
  }
  bool available() override {
    const bool on = h_.config_.on && h_.nextReady(-1) >= 0;
    h_.record({{"op", "video_available"}, {"available", on}});
    return on;
  }
  void show(const std::string& zone) override {
    // nextReady() starts after the index it is given, so passing nextVideo_ - 1 tries nextVideo_
    // itself first. With three games and nextVideo_ at 2 the order is 2, 0, 1.
    const int g = h_.config_.on && !h_.card_ ? h_.nextReady(h_.nextVideo_ - 1) : -1;
    h_.record({{"op", "show_video"}, {"zone", zone}, {"shown", g >= 0}});
    if (g < 0) return;
    // May equal the number of games; the modulo in nextReady() brings it back to the first.
    h_.nextVideo_ = g + 1;
    h_.card_ = Card{true, h_.games_[g]};
  }

 private:
  HouseAds& h_;
};

// --- The feed, the pictures and the clocks -------------------------------------

HouseAds::HouseAds(HouseAdConfig config, EventLog* log, Device& device, Assets& assets, std::unique_ptr<Http> http)
    : config_(std::move(config)),
      log_(log),
      device_(device),
      assets_(assets),
      http_(std::move(http)),
      words_(houseAdWords(deviceLanguageIndex(&device))),
      ads_(std::make_unique<Interstitials>(*this)),
      video_(std::make_unique<Videos>(*this)) {}

// Defaulted here, below the two service classes, so that their full definitions are known where
// the pointers to them are destroyed.
HouseAds::~HouseAds() = default;

AdService& HouseAds::ads() { return *ads_; }
VideoService& HouseAds::video() { return *video_; }

void HouseAds::record(nlohmann::json fields) {
  if (log_) log_->add("ad", std::move(fields));
}

void HouseAds::requestFeed() {
  if (feedRequest_ != 0) return;  // one fetch at a time
  // The file name is appended directly, so feedBase has to end in a slash. The Android feed is
  // used whatever the device.
  feedRequest_ = http_->get(config_.feedBase + promo::moreGamesFile(promo::FeedPlatform::Android));
}

void HouseAds::frame() {
  std::vector<AsyncEvent> done;
  // Each picture becomes a sprite at once (the assets own it from then on),
  // under an id of its own: the game's HTTP gives out the same request ids.
  std::map<int, const Sprite*> arrived;
  // The callback has filled arrived by the time poll() returns, so the loop below can match an
  // ImageLoaded event to its sprite by request id, whatever the order of the events.
  http_->poll(done, [&](int id, auto* s) {
    const int own = assets_.freshId();
    arrived[id] = assets_.addPicture("@house" + std::to_string(-own), s, 1, 0, 0, own);
  });
  for (const AsyncEvent& ev : done) {
    const int id = static_cast<int>(ev.number("id"));
    if (ev.kind == AsyncEvent::Kind::Http && id == feedRequest_)
      onFeed(ev);
    else if (ev.kind == AsyncEvent::Kind::ImageLoaded)
      onPicture(ev, arrived);
  }
  // This count is what lets a card be closed and what fills the video's bar, so frame() has to run
  // once a frame while a card is open.
  if (card_) ++card_->frames;
  if (bannerUp_ && ++bannerFrames_ >= kBannerCycleFrames) {
    bannerFrames_ = 0;
    bannerGame_ = nextReady(bannerGame_);
  }
  // Covers a banner that has no game yet: it looks again on each frame until a picture is ready,
  // instead of waiting for the cycle to end.
  if (bannerUp_ && bannerGame_ < 0) bannerGame_ = nextReady(-1);
}

void HouseAds::onPicture(const AsyncEvent& ev, const std::map<int, const Sprite*>& arrived) {
  const int id = static_cast<int>(ev.number("id"));
  auto it = pictureRequests_.find(id);
  if (it == pictureRequests_.end()) return;
  Picture& p = pictures_[it->second];
  // Zero means no request under way. Together with failed it decides whether ensurePicture() may
  // fetch again, so it is cleared whether or not the picture arrived.
  p.request = 0;
  auto sprite = arrived.find(id);
  if (ev.number("status") >= 0 && sprite != arrived.end() && sprite->second->width() > 0) p.sprite = sprite->second;
  p.failed = !p.sprite;
  // Erased last, because it->second, the picture's address, is read above.
  pictureRequests_.erase(it);
}

void HouseAds::onFeed(const AsyncEvent& ev) {
  // Both marks are cleared before the status test. Otherwise a failed fetch would block later ones
  // through feedRequest_, and its pick would carry over to a feed that no load asked for.
  feedRequest_ = 0;
  const bool pick = pickOnFeed_;
  pickOnFeed_ = false;
  if (ev.number("status") != 0) return;  // nothing loads; the retry or the next arming asks again
  std::vector<Game> games;
  for (promo::FeedEntry& e : promo::parseFeed(ev.text("result"))) {
    // Counts the games kept so far, so entries passed over below do not use up the limit.
    if (games.size() >= kMaxPromotedGames) break;
    if (e.gameName == config_.gamename || !isOpenableLink(e.gameURL)) continue;
    // Has to come before the entry is moved into the list below, as it reads gameImage from it.
    auto picture = promo::pictureAddress(e.gameImage, config_.feedBase);
    if (!picture) continue;
    games.push_back({std::move(e), *picture});
  }
  // The list under a card or a banner may change: they hold their own copy, or
  // find their game again by index within the new list's bounds.
  games_ = std::move(games);
  if (interstitial_ >= int(games_.size())) interstitial_ = -1;
  if (bannerGame_ >= int(games_.size())) bannerGame_ = -1;
  for (const Game& g : games_) ensurePicture(g);
  if (pick) pickInterstitial();
}

void HouseAds::pickInterstitial() {
  if (games_.empty()) return;
  // Takes the games in turn and wraps within the present list: with three games, a
  // nextInterstitial_ of 3 gives index 0 and leaves 1 for the next load.
  interstitial_ = nextInterstitial_ % int(games_.size());
  nextInterstitial_ = interstitial_ + 1;
  // A picture that failed before is fetched again for this load.
  Picture& p = pictures_[games_[interstitial_].picture];
  if (p.failed) p.failed = false;
  ensurePicture(games_[interstitial_]);
}

void HouseAds::ensurePicture(const Game& g) {
  Picture& p = pictures_[g.picture];
  // A picture is fetched when it has no sprite, no request under way and no failure on record.
  // pictures_ is keyed by address, so games with the same picture share one fetch, and a repeated
  // feed reuses what is there.
  if (p.sprite || p.request || p.failed) return;
  p.request = http_->loadImage(g.picture);
  pictureRequests_[p.request] = g.picture;
}

const Sprite* HouseAds::pictureOf(const Game& g) const {
  auto it = pictures_.find(g.picture);
  return it == pictures_.end() ? nullptr : it->second.sprite;
}

int HouseAds::nextReady(int after) const {
  const int n = int(games_.size());
  for (int k = 1; k <= n; ++k) {
    // Walks once round the list and ends at the starting index: after 1 of three games it tries 2,
    // 0, 1, so a single ready game follows itself. An empty list skips the loop, and with it the
    // division by zero.
    const int i = ((after + k) % n + n) % n;
    if (ready(games_[i])) return i;
  }
  return -1;
}

void HouseAds::setView(int drawableW, int drawableH, double scale) {
  drawableW_ = drawableW, drawableH_ = drawableH, scale_ = scale;
}

RectD HouseAds::bannerRect() const {
  if (!bannerUp_) return {};
  const double w = std::lround(kHouseBannerW * scale_), h = std::lround(kHouseBannerH * scale_);
  // Placed for another window size: keep it where the game asked, on the bottom edge.
  if (movedForW_ != drawableW_ || movedForH_ != drawableH_) return {(drawableW_ - w) / 2, drawableH_ - h, w, h};
  return {bannerX_, bannerY_, w, h};
}

bool HouseAds::bannerShown() const {
  // A card covers the banner too, as a phone's full-screen ad does.
  return !card_ && bannerUp_ && bannerGame_ >= 0 && bannerGame_ < int(games_.size());
}

// False without a card. A video has to run for its full kVideoFrames, an interstitial for
// kCloseAfterFrames.
bool HouseAds::closable() const { return card_ && card_->frames >= (card_->video ? kVideoFrames : kCloseAfterFrames); }

// --- Input ----------------------------------------------------------------------

HouseAds::Target HouseAds::targetAt(Vec2 p) const {
  const double dx = p.x - card::kCloseX, dy = p.y - card::kCloseY;
  // Compares squared distances, so no root is needed. The tap area reaches 8 beyond the drawn
  // disc, and the close mark wins where it would overlap the button.
  if (dx * dx + dy * dy <= (card::kCloseR + 8) * (card::kCloseR + 8)) return kClose;
  if (card::kButton.contains(p.x, p.y)) return kOpen;
  return kNone;
}

void HouseAds::takeOnCard(const InputFrame& in, bool pressed, bool released) {
  const Target t = targetAt({in.x, in.y});
  if (pressed) {
    card_->pressed = t;
  } else if (released) {
    const int was = card_->pressed;
    card_->pressed = kNone;
    // Acts when press and release fall on the same target, so sliding off cancels the tap. Since
    // closable() is asked at the release, a press begun a little too early can still close the
    // card.
    if (t != kNone && t == was) {
      if (t == kClose && closable())
        card_.reset();
      else if (t == kOpen)
        device_.openLink(card_->game.entry.gameURL);
    }
  }
}

bool HouseAds::takeOnBanner(const InputFrame& in, bool pressed, bool released) {
  const bool inside = bannerShown() && bannerRect().contains(in.deviceX, in.deviceY);
  // A press on the banner claims the pointer until its release, even if it slides off. The link
  // opens only when the release is inside too, which also means that bannerGame_ is still a valid
  // index.
  if (pressed && inside) return bannerPressed_ = true;
  if (!bannerPressed_) return false;
  if (released) {
    bannerPressed_ = false;
    if (inside) device_.openLink(games_[bannerGame_].entry.gameURL);
  }
  return true;
}

bool HouseAds::take(InputFrame& in) {
  const bool pressed = in.down && !wasDown_, released = !in.down && wasDown_;
  wasDown_ = in.down;
  bool taken = false;
  if (card_) {
    takeOnCard(in, pressed, released);
    taken = true;
  } else {
    taken = takeOnBanner(in, pressed, released);
  }
  // Kept aside because a taken frame overwrites the whole input below. An open card swallows the
  // back key even while it cannot be closed yet.
  bool back = in.back;
  if (back && card_) {
    if (closable()) card_.reset();
    back = false;
    taken = true;
  }
  if (taken) {
    in = gameInput_;
    in.back = back;
  }
  // Remembers what the game last saw. While an ad takes the input the game gets this frame again,
  // so its pointer stands still and no tap reaches it; back is cleared so that one key press is
  // not repeated.
  gameInput_ = in;
  gameInput_.back = false;
  return taken;
}

// --- Drawing ----------------------------------------------------------------------

namespace {

void fill(DrawList& out, const RectD& box, Color c, double alpha = 1) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Rect;
  d.x = box.x, d.y = box.y, d.x2 = box.x + box.w, d.y2 = box.y + box.h;
  d.color = c;
  d.alpha = alpha;
  out.add(std::move(d));
}

// A filled disc, one row of pixels at a time.
void disc(DrawList& out, double cx, double cy, double radius, Color c, double alpha) {
  for (int dy = -int(radius); dy <= int(radius); ++dy) {
    // Half the width of this row by Pythagoras: with radius 10, the row at dy 6 gets 8, a strip 16
    // wide.
    const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    fill(out, {cx - half, cy + dy, 2 * half, 1}, c, alpha);
  }
}

// The two strokes of a close mark, a small square for each step along them.
void cross(DrawList& out, double cx, double cy, double half) {
  for (double t = -half; t <= half; t += 1) {
    fill(out, {cx + t - 1, cy + t - 1, 2, 2}, Color::white());
    fill(out, {cx + t - 1, cy - t - 1, 2, 2}, Color::white());
  }
}

void text(DrawList& out, Font* font, double x, double y, std::string_view s, HAlign h, double wrap = -1,
          Color c = Color::white()) {
  if (!font || s.empty()) return;
  DrawCmd d;
  d.kind = DrawCmd::Kind::Text;
  d.font = font;
  d.x = x, d.y = y;
  d.text = std::string(s);
  d.style.halign = h;
  d.style.wrap = wrap;
  d.style.color = c;
  out.add(std::move(d));
}

// Gives 0 without a font, and the callers then fall back to their least widths of 44 and 52.
double textWidth(Font* font, std::string_view s) { return font ? font->measure(std::string(s)).x : 0; }

constexpr Color kNight{18, 24, 44}, kGold{250, 196, 60}, kGreen{64, 186, 96};

}  // namespace

void HouseAds::drawPicture(DrawList& out, const Game& g, const RectD& box) const {
  const Sprite* p = pictureOf(g);
  if (!p || p->width() <= 0 || p->height() <= 0) return;
  // The smaller ratio fits the whole picture in the box and keeps its shape: 300 by 150 in a box
  // of 42 by 42 is scaled by 0.14 to 42 by 21 and centred 10.5 down.
  const double s = std::min(box.w / p->width(), box.h / p->height());
  const double w = p->width() * s, h = p->height() * s;
  DrawCmd d;
  d.sprite = p;
  d.x = box.x + (box.w - w) / 2, d.y = box.y + (box.h - h) / 2;
  d.xscale = d.yscale = s;
  out.add(std::move(d));
}

void HouseAds::drawCloseMark(DrawList& out) const {
  const Card& c = *card_;
  if (closable()) {
    disc(out, card::kCloseX, card::kCloseY, card::kCloseR, Color::black(), 200 / 255.0);
    cross(out, card::kCloseX, card::kCloseY, 8);
    return;
  }
  const int waitFrames = c.video ? kVideoFrames : kCloseAfterFrames;
  // Adding kFps - 1 rounds up, so the last frame of waiting still shows 1 and not 0.
  const int secondsLeft = (waitFrames - c.frames + kFps - 1) / kFps;
  disc(out, card::kCloseX, card::kCloseY, card::kCloseR, Color::black(), 120 / 255.0);
  text(out, assets_.font(asset::font0), card::kCloseX, card::kCloseY - 11, std::to_string(secondsLeft), HAlign::Center,
       -1, Color{170, 170, 170});
}

void HouseAds::drawCard(DrawList& out) const {
  if (!card_) return;
  const Card& c = *card_;
  Font* small = assets_.font(asset::font0);
  Font* bold = assets_.font(asset::font1);
  // Drawn first, over the whole screen, as the later commands are laid on top of it.
  fill(out, {0, 0, double(kScreenW), double(kScreenH)}, kNight);
  const double mark = std::max(44.0, textWidth(small, words_.ad) + 16);
  fill(out, {16, 24, mark, 26}, kGold);
  text(out, small, 16 + mark / 2, 26, words_.ad, HAlign::Center, -1, Color::black());
  text(out, small, 26 + mark, 26, c.video ? words_.videoMore : words_.moreGames, HAlign::Left);
  fill(out, {card::kPicture.x - 4, card::kPicture.y - 4, card::kPicture.w + 8, card::kPicture.h + 8}, {40, 50, 80});
  drawPicture(out, c.game, card::kPicture);
  text(out, bold, kScreenW / 2.0, 520, c.game.entry.gameName, HAlign::Center, 440);
  text(out, small, kScreenW / 2.0, 564, c.game.entry.gameDescription, HAlign::Center, 420, Color{200, 210, 230});
  fill(out, card::kButton, kGreen);
  text(out, bold, card::kButton.x + card::kButton.w / 2, card::kButton.y + 18, words_.getIt, HAlign::Center);
  drawCloseMark(out);
  if (c.video) {
    // The video's run: a bar across the bottom that fills in five seconds.
    const double done = std::min(1.0, c.frames / double(kVideoFrames));
    fill(out, {0, kScreenH - 8.0, double(kScreenW), 8}, {50, 60, 90});
    fill(out, {0, kScreenH - 8.0, kScreenW * done, 8}, kGold);
  }
}

void HouseAds::drawBanner(DrawList& out) const {
  if (!bannerShown()) return;
  const Game& g = games_[bannerGame_];
  Font* small = assets_.font(asset::font0);
  // The coordinates here are the banner's own, from its top left corner and unscaled; its place
  // and size in the window come from bannerRect().
  fill(out, {0, 0, double(kHouseBannerW), double(kHouseBannerH)}, Color::white());
  fill(out, {0, 0, double(kHouseBannerW), 2}, kGold);
  drawPicture(out, g, {4, 4, 42, 42});
  text(out, small, 54, 4, g.entry.gameName, HAlign::Left, -1, Color{20, 24, 40});
  const std::string mark =
      g.entry.gamePrice.empty() ? std::string(words_.ad) : std::string(words_.ad) + " \u00b7 " + g.entry.gamePrice;
  text(out, small, 54, 26, mark, HAlign::Left, -1, Color{90, 100, 120});
  // Grows with the translated word, to the left, as its right edge stays 6 from the banner's end.
  const double button = std::max(52.0, textWidth(small, words_.get) + 12);
  fill(out, {kHouseBannerW - 6 - button, 12, button, 26}, kGreen);
  text(out, small, kHouseBannerW - 6 - button / 2, 14, words_.get, HAlign::Center);
}

}  // namespace ts
