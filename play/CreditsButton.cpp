#include "play/CreditsButton.h"

#include "core/AssetNames.h"
#include "core/Deployment.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Dialogs.h"
#include "play/CreditsTable.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

namespace {
constexpr double kPressedScale = 0.9;
constexpr int kCreditDelay = 5;
}  // namespace

void CreditsButton::create() {
  setSprite("sInfo");
  depth = depth::kHud;
  toto1 = 0.9 * sprite->width() / 2;
  toto2 = 0.9 * sprite->height() / 2;
  expose("go", go);
  defineAction("credit", [this] { showCredit(); });
}

bool CreditsButton::inBox() const {
  const Pointer& p = rt().pointer();
  return p.x > x - toto1 && p.x < x + toto1 && p.y > y - toto2 && p.y < y + toto2;
}

void CreditsButton::press() {
  if (!inBox() || go != 0 || gs(rt()).play != playmode::kOpen) return;
  go = 1;
  xscale = yscale = kPressedScale;
}

void CreditsButton::leave() {
  if (xscale == kPressedScale) xscale = yscale = 1;
  if (gs(rt()).play == playmode::kOpen) go = 0;
}

void CreditsButton::release() {
  // Anywhere on the image: the press box is not tested again.
  if (gs(rt()).play != playmode::kOpen || go != 1) return;
  gs(rt()).play = playmode::kTaken;
  go = 0;
  schedule("credit", kCreditDelay);
  playEffect(rt(), asset::sound_button);
  xscale = yscale = 1;
}

void CreditsButton::showCredit() {
  const int level = gs(rt()).level;
  const Credit* c = CreditsTable::of(rt().svc().assets->dataDir()).credit(level);
  if (c && levelInRange(level) && rt().svc().dialogs)
    rt().svc().dialogs->message(CreditsTable::message(level, CreditsTable::withSite(*c, deployment().site)));
  // Only the hold of the credit is released: a tap on the pictures meanwhile
  // may have reopened play and ended the attempt, and an ended attempt stays closed.
  if (gs(rt()).play == playmode::kTaken) gs(rt()).play = playmode::kOpen;
}

}  // namespace ts
