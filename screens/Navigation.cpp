/*
 * Names the rooms that lead back to the start screen, and ends the game once the player agrees.
 */
#include "screens/Navigation.h"

#include <string>

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Dialogs.h"

namespace ts {

bool leadsHome(std::string_view room) {
  return room == kLevelRoom || room == kOptionRoom || room == kStatRoom || room == kMoreRoom;
}

void askToExit(Runtime& rt) {
  const Services& svc = rt.svc();
  // Without a dialog service nobody can agree, so the game goes on.
  if (!svc.dialogs || !svc.dialogs->question("Exit Game?")) return;
  if (svc.analytics) svc.analytics->event("Exit", std::to_string(gs(rt).level));
  rt.endGame();
}

}  // namespace ts
