/*
 * Lays the feed's entries out as rows of equal pitch and opens the link of a row whose mark is
 * tapped. Creation requests the feed; each step after loading compacts the list before using row
 * numbers. The tap test, the drawing and the scroll limit share the constants below, so a change
 * to the pitch moves them together.
 */
#include "promo/MoreGames.h"

#include <algorithm>
#include <cmath>

#include "core/AssetNames.h"
#include "core/PromoFeed.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"
#include "promo/PromoNames.h"

namespace ts {
namespace {

constexpr double kListTop = 70;
constexpr double kMargin = 32;
constexpr double kBox = 144;                         // the picture box, square
constexpr double kPitch = kBox + kMargin;            // 176
constexpr double kRowTop = kListTop + kMargin;       // 102: the first picture's top
constexpr double kBandTop = kListTop + kMargin / 2;  // 86: an odd row's band begins 16 above its picture
constexpr double kLineFactor = 1.25;                 // description line pitch, in font0 point sizes
constexpr Color kBackground{236, 236, 236};
constexpr Color kBand{242, 241, 239};
constexpr Color kDescription{64, 64, 64};
constexpr Color kPlayTint{46, 204, 113};
constexpr Color kPending{222, 222, 222};  // the picture box until its picture arrives

}  // namespace

void MoreGames::create() {
  const Device* device = rt().svc().device;
  const auto platform =
      device && device->platform() == PlatformType::IOS ? promo::FeedPlatform::IOS : promo::FeedPlatform::Android;
  const RectD& view = rt().views()[0].region;
  startFeed(promo::moreGamesFile(platform), view.w / 2, view.h / 2);
}

// The scroll object is created only now, so the list cannot be dragged while pictures are still
// arriving.
void MoreGames::onLoaded() { rt().create(promo::oView2, 0, 0); }

double MoreGames::scrollLimit() const {
  const double viewH = rt().views()[0].region.h;
  const double listEnd = kRowTop + kPitch * list.shown();
  const double roomEnd = rt().room().height;
  // Ten rows end at 102 + 1760 = 1862, so a view 800 high may go down to 1062 if the room is that
  // tall. Three rows end at 630, and the outer max turns the negative result into 0, which keeps
  // the bounds of FeedScroll's std::clamp in order.
  return std::max(0.0, std::min(listEnd, roomEnd) - viewH);
}

void MoreGames::step() {
  if (!list.loaded) return;
  list.compact();
  const int n = list.shown();
  if (n > 0) removeLoading();
  const Pointer& p = rt().pointer();
  if (!p.released) return;
  const double viewW = rt().views()[0].region.w;
  for (int i = 0; i < n; ++i) {
    const Mark m = playMark(i, viewW);
    // The target is a circle around the mark's centre with the mark's full width as radius, so it
    // reaches beyond the drawn mark. Without the sprite the width is 0 and no tap matches.
    if (std::hypot(p.x - (m.x + m.w / 2), p.y - (m.y + m.h / 2)) < m.w) openEntryLink(i);
  }
}

MoreGames::Mark MoreGames::playMark(int i, double viewW) const {
  Assets* assets = rt().svc().assets;
  const Sprite* mark = assets ? assets->sprite("sPlay") : nullptr;
  const double mw = mark ? mark->width() : 0, mh = mark ? mark->height() : 0;
  // The mark's bottom lines up with its picture's: for row 0 both are at 246.
  return {mark, viewW - kMargin - mw, kListTop + kPitch * (i + 1) - mh, mw, mh};
}

void MoreGames::draw() const {
  const RectD& view = rt().views()[0].region;
  // The background reaches the bottom of what the view shows, scrolled or not.
  drawRect(0, kListTop, view.w, std::max(kListTop + view.h, view.y + view.h), kBackground);
  if (!list.loaded) return;
  const int n = list.shown();
  for (int i = 1; i < n; i += 2) drawRect(0, kBandTop + kPitch * i, view.w, kBandTop + kPitch * (i + 1), kBand);
  for (int i = 0; i < n; ++i) drawRow(i, view.w);
}

void MoreGames::drawRow(int i, double viewW) const {
  const double top = kRowTop + kPitch * i;
  // A picture of zero size would divide by zero in the scale, so it gets the pending box.
  if (const Sprite* pic = picture(i); pic && pic->width() > 0 && pic->height() > 0)
    drawSprite(pic, 0, kMargin, top, kBox / pic->width(), kBox / pic->height());
  else
    drawRect(kMargin, top, kMargin + kBox, top + kBox, kPending);

  Assets* assets = rt().svc().assets;
  TextStyle title;
  title.color = Color::black();
  const std::string name = shownText(list.gameName[i]);
  drawText(asset::font1, kMargin + kBox + kMargin, top, name, title);
  Font* font1 = assets ? assets->font(asset::font1) : nullptr;
  const double t = font1 ? font1->measure(name).y : 0;

  TextStyle about;
  about.color = kDescription;
  // In a view 480 wide the text runs from 208 to 384, leaving 64 before the right margin for the
  // mark.
  about.wrap = viewW - 5 * kMargin - kBox;
  Font* font0 = assets ? assets->font(asset::font0) : nullptr;
  if (font0) about.lineSep = kLineFactor * font0->pixelSize();
  drawText(asset::font0, kMargin + kBox + kMargin, top + kMargin / 2 + t, shownText(list.gameDescription[i]), about);

  const Mark mark = playMark(i, viewW);
  if (mark.sprite) drawSprite(mark.sprite, 0, mark.x, mark.y, 1, 1, 0, kPlayTint);
}

}  // namespace ts
