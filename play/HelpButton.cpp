/*
 * Starts the tutorial by restarting the room, with the tutorial flag and the back mode set
 * beforehand.
 */
#include "play/HelpButton.h"

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "play/PlayDepths.h"

namespace ts {

HelpButton::HelpButton() : Button(kButtonDelay) {
  setSprite("sHelp");
  depth = depth::kOverlayButton;
}

void HelpButton::action() {
  gs(rt()).tuto = 1;
  gs(rt()).back = backmode::kEndTutorial;
  rt().restartRoom();
}

}  // namespace ts
