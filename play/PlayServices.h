// The play screen's small uses of the services: effects that follow the
// sound setting, vibration that follows its own, and analytics labelled with
// the level.
#pragma once
#include <string>
#include <string_view>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/services/Analytics.h"
#include "engine/services/Vibration.h"

namespace ts {

inline constexpr const char* kMusic = asset::sound_background;

// A sound effect, heard only with sound on.
inline void playEffect(Runtime& rt, std::string_view name) {
  if (gs(rt).sonido == 1 && rt.svc().audio) rt.svc().audio->play(name);
}

inline void vibrateOnMiss(Runtime& rt) {
  if (gs(rt).vibrar == 1 && rt.svc().vibration) rt.svc().vibration->vibrate(100);
}

// An analytics event whose label is the current level in decimal ("12").
inline void trackLevel(Runtime& rt, const std::string& event) {
  if (rt.svc().analytics) rt.svc().analytics->event(event, std::to_string(gs(rt).level));
}

inline bool levelInRange(int level) { return level >= 1 && level <= kLevels; }

}  // namespace ts
