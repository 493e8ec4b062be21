/*
 * Draws a turning sprite with a shadowed caption and, in the two promotion rooms, schedules a
 * return to the start room.
 */
#include "promo/LoadingIndicator.h"

#include <string>

#include "core/AssetNames.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "promo/PromoNames.h"

namespace ts {
namespace {

constexpr double kPubTimeout = 5;    // seconds on the game-of-the-day screen
constexpr double kMoreTimeout = 10;  // seconds on the more-games screen

}  // namespace

LoadingIndicator::LoadingIndicator() {
  setSprite("sLoading");
  depth = promo::kOverDepth;
  defineAction("timeout", [this] { rt().gotoRoom(kStartRoom); });
}

// The limit is chosen by room name; in any other room nothing is scheduled.
void LoadingIndicator::create() {
  const std::string& room = rt().roomName();
  if (room == kPubRoom)
    schedule("timeout", seconds(kPubTimeout));
  else if (room == kMoreRoom)
    schedule("timeout", seconds(kMoreTimeout));
}

void LoadingIndicator::step() { angle -= 20; }  // clockwise: angles count counter-clockwise

void LoadingIndicator::draw() const {
  drawSelf();
  TextStyle style;
  style.halign = HAlign::Center;
  style.color = Color::black();
  // The black copy goes first, 2 pixels right and down, so the white one lands on top of it.
  drawText(asset::font0, x + 1, y - 50, "Loading", style);
  style.color = Color::white();
  drawText(asset::font0, x - 1, y - 52, "Loading", style);
}

}  // namespace ts
