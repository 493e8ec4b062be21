// Vibration in a browser: navigator.vibrate where the browser has it (most
// Android browsers); silently nothing elsewhere. The game asks only while the
// player has vibration on.
#pragma once
#include "engine/services/Vibration.h"

namespace ts {

class WebVibration : public Vibration {
 public:
  using Vibration::Vibration;

 protected:
  void rumble(int ms) override;
};

}  // namespace ts
