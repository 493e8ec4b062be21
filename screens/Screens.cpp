/*
 * Wires the menu screens together. It defines the objects that several rooms share, adds buttons
 * to the start room and the back key to the play room, then lets level select, options and
 * statistics register themselves. The more-games room is simple enough to be defined here
 * directly.
 */
#include "screens/Screens.h"

#include "core/ObjectNames.h"

#include "engine/Runtime.h"
#include "screens/BackButton.h"
#include "screens/BackKey.h"
#include "screens/LevelFade.h"
#include "screens/LevelSelect.h"
#include "screens/Navigation.h"
#include "screens/OptionsScreen.h"
#include "screens/RoomButton.h"
#include "screens/StartScreen.h"
#include "screens/StatsScreen.h"
#include "screens/TitleBanner.h"

namespace ts {

namespace {

// The levels button is the play screen's `oLevels`, the one of its results panel.
void addStartButtons(Runtime& rt) {
  using namespace startlayout;
  // The indices follow the left-to-right order of kRoundX, so levels stands at 75 and more games
  // at 405.
  rt.addPlacement(kStartRoom, {obj::oLevels, kRoundX[0], kRoundY});
  rt.addPlacement(kStartRoom, {"oOptions", kRoundX[1], kRoundY});
  rt.addPlacement(kStartRoom, {"oStats", kRoundX[2], kRoundY});
  rt.addPlacement(kStartRoom, {"oMore", kRoundX[3], kRoundY});
  rt.addPlacement(kStartRoom, {obj::obj_back, kExitX, kExitY});
  rt.addPlacement(kStartRoom, {obj::oBack, 0, 0});
}

}  // namespace

void registerScreens(Runtime& rt) {
  rt.defineObject<BackButton>(obj::obj_back);
  rt.defineObject<BackKey>(obj::oBack);
  rt.defineObject<TitleBanner>(obj::oCartel);
  // Not placed in a room here: a thumbnail creates the fade when an unfinished level is chosen.
  rt.defineObject<LevelFade>(obj::oTrans2);
  rt.defineObject<RoomButton>("oOptions", "sBtnOptions", kOptionRoom);
  rt.defineObject<RoomButton>("oStats", "sBtnStats", kStatRoom);
  rt.defineObject<RoomButton>("oMore", "sBtnMore", kMoreRoom);

  addStartButtons(rt);
  // The play room gets only the key object here, without the obj_back button that the menu rooms
  // place beside it.
  rt.addPlacement(kPlayRoom, {obj::oBack, 0, 0});

  registerLevelSelect(rt);
  registerOptionsScreen(rt);
  registerStatsScreen(rt);
  // The promotion layer adds the list of other games.
  rt.defineRoom({kMoreRoom,
                 kScreenW,
                 kMoreRoomHeight,
                 Color::black(),
                 {{obj::oBgMenu, 0, 0}, {obj::obj_back, kBackX, kBackY}, {obj::oBack, 0, 0}}});
}

}  // namespace ts
