#include "play/ResultButtons.h"

#include "core/GameState.h"
#include "core/LevelPages.h"
#include "core/NextLevel.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

RetryButton::RetryButton() : Button(kButtonDelay) {
  setSprite("sRetry");
  depth = depth::kResultButton;
}

void RetryButton::action() { rt().restartRoom(); }

NextButton::NextButton() : Button(kButtonDelay) {
  setSprite("sNext");
  depth = depth::kResultButton;
}

// The search skips a complete level a frame until it opens a screen.
void NextButton::action() {
  if (!nextUnfinishedLevelStep()) schedule("action", 1);
}

LevelsButton::LevelsButton() : Button(kButtonDelay) { depth = depth::kResultButton; }

void LevelsButton::create() {
  // The wide button of the results panel; the round one where a menu screen places it.
  setSprite(rt().roomName() == kPlayRoom ? "sLevels" : "sBtnLevels");
  Button::create();
}

void LevelsButton::action() { openLevelSelect(rt()); }

MenuButton::MenuButton() : Button(kButtonDelay) {
  setSprite("sMenu");
  depth = depth::kResultButton;
}

void MenuButton::action() { rt().gotoRoom(kStartRoom); }

}  // namespace ts
