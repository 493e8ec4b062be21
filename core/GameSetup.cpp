/*
 * Registers with the run its first room and the objects in it, then the play, start and remaining
 * screens. The reset of the game state and its writer are handed over as functions rather than
 * called here.
 */
#include "core/GameSetup.h"

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Loader.h"
#include "core/Splash.h"
#include "engine/Runtime.h"
#include "play/PlayScreen.h"
#include "screens/Screens.h"
#include "screens/StartScreen.h"

namespace ts {

void registerGame(Runtime& rt) {
  rt.defineObject<oControl>("oControl");
  rt.defineObject<oCargar>("oCargar");
  rt.defineObject<oFirst>("oFirst");
  // The controller first: the loader's first step reads it.
  rt.defineRoom({kSplashRoom, kScreenW, kScreenH, Color::black(), {{"oControl", 0, 0}, {"oCargar", 0, 0}, {"oFirst", 0, 0}}});

  registerPlayScreen(rt);
  registerStartScreen(rt);

  rt.setFirstRoom(kSplashRoom);
  rt.setGameStart(resetGameState);
  rt.setStateWriter([](nlohmann::json& s) { gs().writeState(s); });
  registerScreens(rt);
}

}  // namespace ts
