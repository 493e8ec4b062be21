/*
 * Wires the game into the runtime. It declares the object types and the first room, hands over the
 * hooks for game start, shutdown and the writing of the state, and adds two checks that return an
 * empty string when all is well. The hooks capture the runtime by reference, so it must outlive
 * them.
 */
#include "game/GameSetup.h"

#include <string>

#include "core/BannerPlacement.h"
#include "core/Control.h"
#include "core/GameState.h"
#include "core/Loader.h"
#include "core/Rooms.h"
#include "core/Splash.h"
#include "engine/Runtime.h"
#include "play/PendingSaves.h"
#include "play/PlayScreen.h"
#include "promo/PromoScreens.h"
#include "screens/Screens.h"
#include "screens/StartScreen.h"

namespace ts {

void registerGame(Runtime& rt) {
  rt.defineObject<oControl>("oControl", playHandOffs());
  rt.defineObject<oCargar>("oCargar");
  rt.defineObject<oFirst>("oFirst");
  // The controller first: the loader's first step reads it.
  rt.defineRoom(
      {kSplashRoom, kScreenW, kScreenH, Color::black(), {{"oControl", 0, 0}, {"oCargar", 0, 0}, {"oFirst", 0, 0}}});

  registerPlayScreen(rt);
  registerStartScreen(rt);

  rt.setFirstRoom(kSplashRoom);
  // The state writer and the mode check below read this state through gs(rt), so it is made before
  // they are handed over.
  makeGameState(rt);
  rt.setGameStart([&rt] { resetGameState(rt); });
  rt.addShutdownHandler([&rt] { finishPendingSaves(rt); });
  rt.setStateWriter([&rt](nlohmann::json& s) { gs(rt).writeState(s); });
  rt.addFrameCheck("exactly one controller", [&rt] {
    // None is as wrong as two: with no controller the check reports "0 controllers".
    const int n = rt.count("oControl");
    return n == 1 ? std::string() : std::to_string(n) + " controllers";
  });
  rt.addFrameCheck("play and back hold known modes", [&rt] {
    const int p = gs(rt).play, b = gs(rt).back;
    return isPlayMode(p) && isBackMode(b) ? std::string() : "play " + std::to_string(p) + ", back " + std::to_string(b);
  });
  registerScreens(rt);
  registerPromoScreens(rt);
  // The banner stands on the play screen; level select and the start screen take it down.
  rt.defineObject<oBanner>(kBannerPlacement);
  for (const char* room : {kPlayRoom, kLevelRoom, kStartRoom}) rt.addPlacement(room, {kBannerPlacement, 0, 0});
}

}  // namespace ts
