// Vibration on the desktop: rumbles the first haptic device (a game pad) that
// can rumble. It is looked for at the first vibration, so a run that never
// vibrates never starts SDL's haptic support; without one nothing happens.
#pragma once
#include <SDL_haptic.h>

#include "engine/services/Vibration.h"

namespace ts {

class HapticVibration : public Vibration {
 public:
  explicit HapticVibration(EventLog* log) : Vibration(log) {}
  ~HapticVibration() override;
  HapticVibration(const HapticVibration&) = delete;
  HapticVibration& operator=(const HapticVibration&) = delete;

 protected:
  void rumble(int ms) override;

 private:
  void open();

  bool looked_ = false;     // the search runs once
  bool subsystem_ = false;  // SDL's haptic support was started here
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace ts
