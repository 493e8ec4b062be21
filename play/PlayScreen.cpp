/*
 * Ties the play screen's object names to their types and arguments, then defines the room that
 * places the first of them. The layout holds what stands there from the start; the banner, fade,
 * spots, tutorial and overlay parts are registered here too, but PlayLoad, Tutorial and
 * OptionsButton create them by name while the screen runs. A name must therefore be registered
 * before the room that needs it starts.
 */
#include "play/PlayScreen.h"

#include "core/Control.h"
#include "core/ObjectNames.h"
#include "core/PlayOverlay.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "play/CreditsButton.h"
#include "play/DifferenceSpot.h"
#include "play/FadeCover.h"
#include "play/HelpButton.h"
#include "play/HelperNames.h"
#include "play/HintButton.h"
#include "play/HintRing.h"
#include "play/HudDisplays.h"
#include "play/HudLayout.h"
#include "play/LevelBanner.h"
#include "play/LevelEnd.h"
#include "play/LevelPicture.h"
#include "play/MagnifierBar.h"
#include "play/MagnifierButton.h"
#include "play/MagnifierPan.h"
#include "play/Medal.h"
#include "play/MissArea.h"
#include "play/MissCross.h"
#include "play/OptionsButton.h"
#include "play/PlayLoad.h"
#include "play/PointingHands.h"
#include "play/PulseRing.h"
#include "play/ResultButtons.h"
#include "play/ResultsPanel.h"
#include "play/ScoreCountUp.h"
#include "play/SpotMarks.h"
#include "play/Tutorial.h"
#include "play/TutorialClose.h"

namespace ts {

// The braces fill PlayHandOffs by position, so the order here must match its own.
PlayHandOffs playHandOffs() { return {onFound, showResults}; }

void registerPlayScreen(Runtime& rt) {
  // The level and the taps on it.
  rt.defineObject<PlayGround>("oPlayBg");
  rt.defineObject<LevelPicture>("oLevel");
  rt.defineObject<PlayLoad>("oPlayLoad");
  rt.defineObject<LevelBanner>(obj::oShowLevel);
  rt.defineObject<FadeCover>(obj::oTrans);
  rt.defineObject<SpotMarks>("otest");
  // Two spots for each difference, ten names in all. PlayLoad and SpotMarks get the same names
  // from nameOf, so they must not be spelled out by hand.
  for (int d = 1; d <= 5; ++d)
    for (bool top : {true, false}) rt.defineObject<DifferenceSpot>(DifferenceSpot::nameOf(d, top), d, top);
  rt.defineObject<FoundMarker>(obj::o0);
  rt.defineObject<MissArea>(obj::oFalse1, true);
  rt.defineObject<MissArea>(obj::oFalse2, false);
  rt.defineObject<MissCross>(obj::oX);

  // The HUD.
  rt.defineObject<FoundCounter>("oInfo");
  rt.defineObject<ScoreDisplay>("oScore");
  rt.defineObject<LivesPlate>("oVidas");
  rt.defineObject<CreditsButton>("oInf");

  // The helpers: the magnifier, hints, the tutorial and the in-play options.
  rt.defineObject<MagnifierButton>(obj::oLupa);
  rt.defineObject<MagnifierPan>(obj::oView);
  rt.defineObject<MagnifierBar>(obj::oBarra);
  rt.defineObject<SweepHand>(obj::oHand2);
  rt.defineObject<TapHand>(obj::oHand);
  rt.defineObject<HintButton>(obj::oHint);
  rt.defineObject<HintRing>(obj::oHint2);
  rt.defineObject<Tutorial>(obj::oTuto);
  rt.defineObject<TutorialClose>(obj::oPlay2);
  rt.defineObject<PulseRing>(obj::oTutoHint);
  rt.defineObject<TutorialMark>(obj::oTutoZoom);
  rt.defineObject<OptionsButton>(obj::oPlayOptions);
  rt.defineObject<HelpButton>(obj::oHelp);
  // A close asked for through this hook runs the same steps as the options button's own.
  setPlayOverlayCloser(closeOptionsOverlay);

  // The attempt's end and the results.
  rt.defineObject<ScoreCountUp>(obj::oScore1, 88, true);
  // At 8 points a frame the 200 take 25 steps, and one more saves the score; oScore1's 88 take 11.
  // The false leaves `play` alone, so this count-up never reopens taps.
  rt.defineObject<ScoreCountUp>(obj::oScore2, 200, false);
  rt.defineObject<Medal>(obj::oWinF);
  // The tutorial and the options overlay create this backdrop as well, so a change to it shows in
  // all three.
  rt.defineObject<EndBackdrop>(obj::oFondo);
  rt.defineObject<ResultsPanel>(obj::oWin);
  rt.defineObject<RetryButton>(obj::oRetry);
  rt.defineObject<NextButton>(obj::oNext);
  rt.defineObject<LevelsButton>(obj::oLevels);
  rt.defineObject<MenuButton>(obj::oMenu);

  RoomDef room;
  room.name = kPlayRoom;
  // oLupa and oHint must exist when oPlayLoad's roomStart runs: a tutorial opened there looks them
  // up by name to bring them forward, and skips an absent one silently.
  room.layout = {
      {"oPlayBg", 0, 0},
      {"oLevel", 0, 0},
      {obj::oFalse1, kCopyX, kTopCopyY},
      {obj::oFalse2, kCopyX, kBottomCopyY},
      {"oVidas", hud::kLivesPlateX, hud::kTopRowY},
      {"oInfo", hud::kFoundX, hud::kFoundY},
      {"oScore", hud::kScoreX, hud::kTopRowY},
      {"oInf", hud::kCreditsX, hud::kTopRowY},
      {obj::oLupa, hud::kLupaX, hud::kButtonRowY},
      {obj::oHint, hud::kHintX, hud::kButtonRowY},
      {obj::oPlayOptions, hud::kOptionsX, hud::kButtonRowY},
      {"oPlayLoad", 0, 0},
  };
  rt.defineRoom(std::move(room));
}

}  // namespace ts
