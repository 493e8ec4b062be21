/*
 * Turns the device back key into one action chosen by the back mode in the game state, and by the
 * current room when the mode lets the key navigate.
 */
#include "screens/BackKey.h"

#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/PlayOverlay.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "screens/Navigation.h"

namespace ts {

void BackKey::backKey() {
  GameState& g = gs(rt());
  const bool onPlay = rt().roomName() == kPlayRoom;
  switch (g.back) {
    case backmode::kNavigate: navigate(); break;
    case backmode::kCloseOverlay:
      if (onPlay) {
        closePlayOverlay(rt());
        break;
      }
      g.back = backmode::kNavigate;
      navigate();
      break;
    case backmode::kEndTutorial: {
      // SaveFile::write is handed the field rather than a value, so tuto is cleared first.
      g.tuto = 0;
      SaveFile save(rt());
      save.write(&GameState::tuto);
      save.close();
      rt().restartRoom();
      g.back = backmode::kNavigate;
      break;
    }
    default:  // the magnifier's key, or an attempt waiting for its results
      break;
  }
}

void BackKey::navigate() {
  const std::string& room = rt().roomName();
  // The play room has its own branch because leaving it must also stop the music; a room that
  // matches no branch ignores the key.
  if (room == kPlayRoom) {
    if (Audio* audio = rt().svc().audio) audio->stop(asset::sound_background);
    rt().gotoRoom(kStartRoom);
  } else if (leadsHome(room)) {
    rt().gotoRoom(kStartRoom);
  } else if (room == kStartRoom) {
    askToExit(rt());
  }
}

}  // namespace ts
