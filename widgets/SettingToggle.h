// The three settings: sound effects, music and vibration. Each has a toggle
// (`oSound`, `oMusic`, `oVibrate`, a common button whose action runs within
// its confirming release) and an indicator beside it (`oSonidoT`, `oMusicT`,
// `oVibrateT`) that shows the setting and shrinks with its toggle. A switch
// is written to the save file at once.
#pragma once
#include "widgets/Button.h"

namespace ts {

enum class Setting { kSound, kMusic, kVibration };

// The toggles sit at the depth of the screens' buttons; each indicator just over its toggle.
inline constexpr int kToggleDepth = 0;
// Where an indicator stands beside its toggle: on the toggle's sunk slot.
inline constexpr double kIndicatorDx = 46, kIndicatorDy = -3;

class SettingToggle : public Button {
 public:
  explicit SettingToggle(Setting setting);
  void press() override;
  void release() override;
  void leave() override;

 protected:
  void action() override;

 private:
  void scaleIndicator(double s) const;
  Instance* indicator() const;

  Setting setting_;
};

class SettingIndicator : public Instance {
 public:
  explicit SettingIndicator(Setting setting) : setting_(setting) {}
  void create() override;

 private:
  Setting setting_;
};

}  // namespace ts
