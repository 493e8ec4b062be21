#include "screens/Screens.h"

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
  rt.addPlacement(kStartRoom, {"oLevels", kRoundX[0], kRoundY});
  rt.addPlacement(kStartRoom, {"oOptions", kRoundX[1], kRoundY});
  rt.addPlacement(kStartRoom, {"oStats", kRoundX[2], kRoundY});
  rt.addPlacement(kStartRoom, {"oMore", kRoundX[3], kRoundY});
  rt.addPlacement(kStartRoom, {"obj_back", kExitX, kExitY});
  rt.addPlacement(kStartRoom, {"oBack", 0, 0});
}

}  // namespace

void registerScreens(Runtime& rt) {
  rt.defineObject<BackButton>("obj_back");
  rt.defineObject<BackKey>("oBack");
  rt.defineObject<TitleBanner>("oCartel");
  rt.defineObject<LevelFade>("oTrans2");
  rt.defineObject<RoomButton>("oOptions", "sBtnOptions", kOptionRoom);
  rt.defineObject<RoomButton>("oStats", "sBtnStats", kStatRoom);
  rt.defineObject<RoomButton>("oMore", "sBtnMore", kMoreRoom);

  addStartButtons(rt);
  rt.addPlacement(kPlayRoom, {"oBack", 0, 0});

  registerLevelSelect(rt);
  registerOptionsScreen(rt);
  registerStatsScreen(rt);
  // The list of other games fills this screen in later.
  rt.defineRoom({kMoreRoom,
                 kScreenW,
                 kScreenH,
                 Color::black(),
                 {{"oBgMenu", 0, 0}, {"obj_back", kBackX, kBackY}, {"oBack", 0, 0}}});
}

}  // namespace ts
