#include "play/PlayScreen.h"

#include "engine/Runtime.h"
#include "play/CreditsButton.h"
#include "play/DifferenceSpot.h"
#include "play/FadeCover.h"
#include "play/HudDisplays.h"
#include "play/HudLayout.h"
#include "play/LevelBanner.h"
#include "play/LevelPicture.h"
#include "play/Medal.h"
#include "play/MissArea.h"
#include "play/MissCross.h"
#include "play/PlayLoad.h"
#include "play/ResultButtons.h"
#include "play/ResultsPanel.h"
#include "play/ScoreCountUp.h"
#include "play/SpotMarks.h"
#include "core/Rooms.h"

namespace ts {

void registerPlayScreen(Runtime& rt) {
  // The level and the taps on it.
  rt.defineObject<PlayGround>("oPlayBg");
  rt.defineObject<LevelPicture>("oLevel");
  rt.defineObject<PlayLoad>("oPlayLoad");
  rt.defineObject<LevelBanner>("oShowLevel");
  rt.defineObject<FadeCover>("oTrans");
  rt.defineObject<SpotMarks>("otest");
  for (int d = 1; d <= 5; ++d)
    for (bool top : {true, false}) rt.defineObject<DifferenceSpot>(DifferenceSpot::nameOf(d, top), d, top);
  rt.defineObject<FoundMarker>("o0");
  rt.defineObject<MissArea>("oFalse1", true);
  rt.defineObject<MissArea>("oFalse2", false);
  rt.defineObject<MissCross>("oX");

  // The HUD.
  rt.defineObject<FoundCounter>("oInfo");
  rt.defineObject<ScoreDisplay>("oScore");
  rt.defineObject<LivesPlate>("oVidas");
  rt.defineObject<CreditsButton>("oInf");

  // The attempt's end and the results.
  rt.defineObject<ScoreCountUp>("oScore1", 88, true);
  rt.defineObject<ScoreCountUp>("oScore2", 200, false);
  rt.defineObject<Medal>("oWinF");
  rt.defineObject<EndBackdrop>("oFondo");
  rt.defineObject<ResultsPanel>("oWin");
  rt.defineObject<RetryButton>("oRetry");
  rt.defineObject<NextButton>("oNext");
  rt.defineObject<LevelsButton>("oLevels");
  rt.defineObject<MenuButton>("oMenu");

  RoomDef room;
  room.name = kPlayRoom;
  room.layout = {
      {"oPlayBg", 0, 0},
      {"oLevel", 0, 0},
      {"oFalse1", 0, 8},
      {"oFalse2", 0, 312},
      {"oVidas", hud::kLivesPlateX, hud::kTopRowY},
      {"oInfo", hud::kFoundX, hud::kFoundY},
      {"oScore", hud::kScoreX, hud::kTopRowY},
      {"oInf", hud::kCreditsX, hud::kTopRowY},
      {"oPlayLoad", 0, 0},
  };
  rt.defineRoom(std::move(room));
}

}  // namespace ts
