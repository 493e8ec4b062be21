#include "play/LevelBanner.h"

#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "play/PlayDepths.h"
#include "play/PlayPhase.h"

namespace ts {

void LevelBanner::create() {
  setSprite("sShowLevel");
  depth = depth::kBanner;
  defineAction("close", [this] {
    gs(rt()).play = playmode::kClosed;
    announcePlayPhase(rt(), PlayPhase::kTapsClosed);
  });
  defineAction("open", [this] {
    gs(rt()).play = playmode::kOpen;
    announcePlayPhase(rt(), PlayPhase::kOpen);
    destroy();
  });
  schedule("close", 1);
  schedule("open", seconds(2));
}

void LevelBanner::globalRelease() { schedule("open", 1); }

void LevelBanner::draw() const {
  drawSelf();
  TextStyle style;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  // The number sits on the card's plate, its black copy a shadow 2 pixels down and right.
  drawShadowText(asset::font4, x + 98, y + 90, std::to_string(gs(rt()).level), style, 2);
}

}  // namespace ts
