/*
 * Shows the featured entry of a feed over the whole screen and turns taps into either its link or
 * the way back. Creation requests the feed file; FeedScreen fills the list, and drawing and taps
 * wait until it is loaded. The open button schedules this object's open action, which opens the
 * link and leaves a frame later. A set doRemove flag also leads to the start screen.
 */
#include "promo/DayGame.h"

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/PromoFeed.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/gfx/Sprite.h"
#include "promo/OpenButton.h"
#include "promo/PromoNames.h"

namespace ts {
namespace {

constexpr double kPictureScale = 1.2;
constexpr double kPictureTop = 120;
constexpr double kTitleX = 239, kTitleY = 79;  // the white title; its shadow is 2 pixels right and down
constexpr double kButtonX = 240, kButtonY = 530;
constexpr double kCorner = 70;  // the exit corner, and the top of the picture area
constexpr double kPictureBottom = 500;

}  // namespace

DayGame::DayGame() {
  defineAction("open", [this] {
    openEntryLink(0);
    schedule("leave", 1);
  });
  defineAction("leave", [this] { rt().gotoRoom(kStartRoom); });
}

void DayGame::create() {
  const Device* device = rt().svc().device;
  const auto platform =
      device && device->platform() == PlatformType::IOS ? promo::FeedPlatform::IOS : promo::FeedPlatform::Android;
  startFeed(promo::dayGameFile(platform, gs(rt()).daygame), kScreenW / 2.0, rt().views()[0].region.h / 2);
}

void DayGame::step() {
  if (list.loaded) {
    list.compact();
    if (list.shown() > 0) {
      // One button per removed indicator: the first frame with an entry to show removes the one
      // startFeed made and creates one button, and later frames find none, so no second button
      // appears.
      for (int k = removeLoading(); k > 0; --k) rt().create(promo::oGplay, kButtonX, kButtonY);
      takeTap();
    }
  }
  if (list.doRemove) rt().gotoRoom(kStartRoom);
}

void DayGame::draw() const {
  if (!list.loaded) return;
  for (int i = 0; i < list.shown(); ++i) drawEntry(i);
}

void DayGame::drawEntry(int i) const {
  drawSprite("sFondo", 0, 0, 0);
  drawSprite("sExit", 0, 0, 0);
  if (const Sprite* pic = picture(i))
    drawSprite(pic, 0, (kScreenW - kPictureScale * pic->width()) / 2, kPictureTop, kPictureScale, kPictureScale);
  TextStyle title;
  title.halign = HAlign::Center;
  title.xscale = title.yscale = kPictureScale;
  drawShadowText(asset::font1, kTitleX, kTitleY, shownText(list.gameName[i]), title, 2);
}

void DayGame::takeTap() {
  const Pointer& p = rt().pointer();
  if (!p.released) return;
  // Both tests on y are strict, so a release at y 70 counts as neither corner nor picture.
  if (p.y < kCorner && p.x < kCorner) {
    rt().gotoRoom(kStartRoom);
  } else if (p.y > kCorner && p.y < kPictureBottom) {
    if (auto* button = rt().first<OpenButton>()) button->startPulse();
  }
}

}  // namespace ts
