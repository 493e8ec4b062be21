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
  gs().tuto = 1;
  gs().back = backmode::kEndTutorial;
  rt().restartRoom();
}

}  // namespace ts
