#include "screens/LevelThumbnail.h"

#include "core/AssetNames.h"
#include "core/Control.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Dialogs.h"
#include "i18n/Messages.h"
#include "screens/LevelSelect.h"
#include "screens/MenuDepths.h"
#include "screens/Navigation.h"
#include "screens/PageSwipe.h"

namespace ts {

namespace {

constexpr double kOpenDelay = 0.6;  // seconds of fade before the level opens
constexpr double kBorderOffset = 9, kPlateOffset = 67;

}  // namespace

void LevelThumbnail::create() {
  n_ = levelOfSlot(gs(rt()).pantallas, slot_);
  expose("slot", slot_);
  expose("n", n_);
  setSprite("sLevelThumb");
  depth = menudepth::kThumb;
  imageIndex = n_ - 1;
  imageSpeed = 0;
  defineAction("dress", [this] { dress(); });
  defineAction("open", [this] { rt().gotoRoom(kPlayRoom); });
  // The last page holds four levels; the rest of its slots stay empty.
  const oControl* c = control();
  if (n_ > (c ? c->level : kLevels) || n_ < 1) {
    destroy();
    return;
  }
  schedule("dress", 1);
}

void LevelThumbnail::dress() {
  if (gs(rt()).nivelOf(n_) == levelstate::kCompleted) rt().create(obj::oCompleted, x, y);
  rt().create(obj::oRecuadro, x - kBorderOffset, y - kBorderOffset);
  rt().create(obj::oMiniLevel, x, y + kPlateOffset);
}

void LevelThumbnail::release() {
  GameState& g = gs(rt());
  if (g.mouse != tapstate::kChoosing) return;
  const PageSwipe* swipe = rt().first<PageSwipe>();
  if (swipe && swipe->isSwipe()) return;  // the swipe turns the page instead
  if (g.sonido == 1 && rt().svc().audio) rt().svc().audio->play(asset::sound_button);
  g.level = n_;
  if (g.gridAt(n_, row::kFoundCount) < 5)
    chooseUnfinished();
  else
    askReplay();
}

void LevelThumbnail::chooseUnfinished() {
  schedule("open", seconds(kOpenDelay));
  gs(rt()).mouse = tapstate::kChosen;
  rt().create(obj::oTrans2, 0, 0);
  depth = menudepth::kChosen;  // stays in sight over the fade
}

void LevelThumbnail::askReplay() {
  GameState& g = gs(rt());
  Dialogs* dialogs = rt().svc().dialogs;
  if (!dialogs || !dialogs->question(messageText(Message::kAskReplay, g.idioma))) return;
  rt().gotoRoom(kPlayRoom);
  // A fresh attempt: no misses and nothing found; the level's count of finds
  // and of hints stays, so it is still complete.
  for (int r : {row::kMissCount, 0, 1, 2, 3, 4}) g.setGrid(n_, r, 0);
}

}  // namespace ts
