/*
 * Asks before wiping the saved progress, then restarts the game, or only the room if the answer is
 * no.
 */
#include "screens/WipeButton.h"

#include <filesystem>
#include <system_error>

#include "core/GameState.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dialogs.h"
#include "i18n/Messages.h"
#include "screens/MenuDepths.h"

namespace ts {

WipeButton::WipeButton() : Button(kButtonDelay) {
  setSprite("sRestart");
  depth = menudepth::kButton;
}

void WipeButton::action() {
  const Services& svc = rt().svc();
  // A missing dialog service counts as no, so nothing is deleted unasked.
  const bool yes = svc.dialogs &&
                   svc.dialogs->question(messageText(Message::kAskRestart, gs(rt()).idioma), QuestionTone::Destructive);
  if (!yes) {
    rt().restartRoom();
    return;
  }
  if (Storage* storage = svc.storage) {
    std::error_code ec;
    // With an error code a failed check yields false instead of throwing, and the removal is
    // skipped.
    if (std::filesystem::exists(storage->file(kSaveFile), ec)) storage->remove(kSaveFile);
  }
  rt().restartGame();
}

}  // namespace ts
