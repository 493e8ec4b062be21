/*
 * Flips one of three integer settings in the game state, applies its effect, updates the matching
 * indicator and saves. Toggle and indicator hold no pointer to each other: both go through one
 * table keyed by the setting, and the toggle looks its indicator up by object name at each use.
 * Press, release and leave follow Button's steps, with the indicator scaled alongside.
 */
#include "widgets/SettingToggle.h"

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/services/Vibration.h"

namespace ts {

namespace {

struct SettingInfo {
  int GameState::*value;
  const char* indicator;  // the indicator's object
  int toggleFrame;        // of sToggle
};

const SettingInfo& info(Setting s) {
  static const SettingInfo table[] = {
      {&GameState::sonido, obj::oSonidoT, 0},
      {&GameState::musica, obj::oMusicT, 1},
      {&GameState::vibrar, obj::oVibrateT, 2},
  };
  // The enum value is the row index, so the rows must keep the order of Setting.
  return table[static_cast<int>(s)];
}

constexpr int kOff = 0, kOn = 1;
constexpr int kVibrationMs = 100;

}  // namespace

SettingToggle::SettingToggle(Setting setting) : Button(0), setting_(setting) {
  setSprite("sToggle");
  imageIndex = info(setting).toggleFrame;
  imageSpeed = 0;
  depth = kToggleDepth;
}

Instance* SettingToggle::indicator() const { return rt().find(info(setting_).indicator); }

void SettingToggle::scaleIndicator(double s) const {
  if (Instance* ind = indicator()) ind->xscale = ind->yscale = s;
}

void SettingToggle::press() {
  if (!inBox() || go != 0) return;
  go = 1;
  shrink();
  scaleIndicator(0.9);
}

void SettingToggle::leave() {
  restore();
  scaleIndicator(1);
  go = 0;
}

void SettingToggle::release() {
  if (!inBox() || go != 1) return;
  // Switching sound on is confirmed by its own click below; the other two
  // click whenever sound is on.
  if (setting_ != Setting::kSound) playButtonSound();
  go = 0;
  restore();
  scaleIndicator(1);
  action();
}

void SettingToggle::action() {
  GameState& g = gs(rt());
  const SettingInfo& s = info(setting_);
  int& value = g.*s.value;
  Instance* ind = indicator();
  Audio* audio = rt().svc().audio;
  // A value that is neither on nor off (a hand-edited save) is left as it is.
  if (value == kOff) {
    // Played directly because the setting still reads 0 here, so playButtonSound() would stay
    // silent; switching sound off makes no click.
    if (setting_ == Setting::kSound && audio) audio->play(asset::sound_button);
    if (setting_ == Setting::kMusic && audio) audio->setGain(asset::sound_background, 1);
    if (setting_ == Setting::kVibration && rt().svc().vibration) rt().svc().vibration->vibrate(kVibrationMs);
    value = kOn;
    if (ind) ind->imageIndex = kOn;
  } else if (value == kOn) {
    if (setting_ == Setting::kMusic && audio) audio->setGain(asset::sound_background, 0);
    value = kOff;
    if (ind) ind->imageIndex = kOff;
  }
  // Reached on every path, so a value left unchanged is written too.
  SaveFile save(rt());
  save.write(s.value);
  save.close();
}

void SettingIndicator::create() {
  setSprite("sIndicator");
  depth = kToggleDepth - 1;  // over its toggle
  imageSpeed = 0;
  // Any value other than 1 shows as off: a stored 2 gets frame 0, and action() then changes
  // neither.
  imageIndex = gs(rt()).*info(setting_).value == kOn ? kOn : kOff;
}

}  // namespace ts
