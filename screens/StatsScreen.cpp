/*
 * Draws the statistics screen with two objects: the card paints its sprite and the captions, and a
 * second object paints the numbers over it. Both walk the same row table, so a caption and its
 * number share an index and a row pitch.
 */
#include "screens/StatsScreen.h"

#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "engine/Runtime.h"
#include "screens/MenuDepths.h"
#include "screens/Navigation.h"

namespace ts {

namespace {

// Rows start at 308 and step by 40, so the fifth number is drawn at 468.
constexpr double kRowRight = 328, kFirstRowY = 308, kRowPitch = 40;
constexpr double kScoreX = 239, kScoreY = 202;
constexpr double kShadow = 2;
// The numbers stand from their top; the card's plates are drawn around their
// middle, half a line of font1 lower.
constexpr double kCardDrop = 14;
constexpr double kCaptionX = 180;

// The rows of the card, top down: what the number counts.
struct Row {
  // A pointer to member, so the number is read from the live game state at each draw.
  int GameState::*value;
  const char* caption;
};
// Both draw loops count to a fixed 5, so adding or removing a row here means changing them too.
constexpr Row kRows[] = {
    {&GameState::up, "Completed"}, {&GameState::lose, "Lost"}, {&GameState::hint, "Hints"},
    {&GameState::ok, "Found"},     {&GameState::no, "Misses"},
};

}  // namespace

// Depth 3 against the card's 50 keeps the numbers in front.
void StatsNumbers::create() { depth = menudepth::kLabels; }

void StatsNumbers::draw() const {
  const GameState& g = gs(rt());
  TextStyle right;
  right.halign = HAlign::Right;
  for (int i = 0; i < 5; ++i)
    drawShadowText(asset::font1, kRowRight, kFirstRowY + i * kRowPitch, std::to_string(g.*kRows[i].value), right,
                   kShadow);
  TextStyle centre;
  centre.halign = HAlign::Center;
  drawShadowText(asset::font1, kScoreX, kScoreY, std::to_string(g.score), centre, kShadow);
}

void StatsCard::create() {
  setSprite("sStatsPanel");
  depth = menudepth::kPanel;
}

void StatsCard::draw() const {
  // The sprite goes first so that the captions land on top of it.
  drawSelf();
  TextStyle caption;
  caption.color = {200, 225, 235};
  caption.valign = VAlign::Middle;
  // The card is placed at y = kCardDrop, so the first caption is centred on 14 + 308 = 322, beside
  // a number whose top is at 308.
  for (int i = 0; i < 5; ++i)
    drawText(asset::font0, kCaptionX, y + kFirstRowY + i * kRowPitch, kRows[i].caption, caption);
}

void registerStatsScreen(Runtime& rt) {
  rt.defineObject<StatsCard>("oStatsCard");
  rt.defineObject<StatsNumbers>("cStats");
  RoomDef room;
  room.name = kStatRoom;
  room.layout = {{obj::oBgMenu, 0, 0},
                 {obj::oCartel, 0, 0},
                 {"oStatsCard", 0, kCardDrop},
                 {"cStats", 0, 0},
                 {obj::obj_back, kBackX, kBackY},
                 {obj::oBack, 0, 0}};
  rt.defineRoom(std::move(room));
}

}  // namespace ts
