/*
 * Draws the HUD from live state: the markers and GameState are read again at each draw, so nothing
 * has to tell these objects about a change. All three take one frame of the same sheet, and their
 * depths decide which lies on top.
 */
#include "play/HudDisplays.h"

#include <algorithm>
#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Sprite.h"
#include "play/HudLayout.h"
#include "play/PlayDepths.h"

namespace ts {

namespace {

TextStyle centred() {
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  return s;
}

// The plates of sHud, one frame each.
constexpr int kScorePlate = 0, kLivesPlate = 1, kFoundPlate = 2;
constexpr double kCountRise = -16;

}  // namespace

void FoundCounter::create() {
  setSprite("sHud");
  imageIndex = kFoundPlate;
  imageSpeed = 0;
  depth = depth::kHud;
}

void FoundCounter::draw() const {
  // The plate is centred on the count, which stands 16 pixels above the position.
  drawSprite(sprite, frame(), x, y + kCountRise);
  // Each find leaves two markers, so 6 markers read as 3/5.
  const int found = rt().count(obj::o0) / 2;
  drawShadowText(asset::font1, x - 1, y - 16, std::to_string(found) + "/5", centred(), 2);
  const Sprite* heart = rt().svc().assets->sprite("sLife");
  if (!heart) return;
  // The row never grows past the plate: a count of 5 still draws three hearts, a negative one
  // none.
  const int lives = std::clamp(gs(rt()).lives, 0, 3);
  // Adding the heart's origin turns the fixed top-left corner into the point that drawSprite
  // takes.
  for (int i = 0; i < lives; ++i)
    drawSprite(heart, 0, hud::kLivesX + i * heart->width() + heart->xorig(), hud::kLivesY + heart->yorig());
}

void ScoreDisplay::create() {
  setSprite("sHud");
  imageIndex = kScorePlate;
  imageSpeed = 0;
  depth = depth::kHud;
}

void ScoreDisplay::draw() const {
  drawSelf();
  drawShadowText(asset::font0, x - 1, y, std::to_string(gs(rt()).score), centred(), 2);
}

void LivesPlate::create() {
  setSprite("sHud");
  imageIndex = kLivesPlate;
  imageSpeed = 0;
  depth = depth::kHud + 1;  // under the hearts
  xscale = hud::kLivesPlateScale;
}

}  // namespace ts
