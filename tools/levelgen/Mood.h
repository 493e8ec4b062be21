// The time of day of an outdoor picture: sky colours, the light on objects,
// and whether windows and lamps glow.
#pragma once
#include <vector>

#include "tools/levelgen/Color.h"
#include "tools/levelgen/Item.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen {

struct Mood {
  const char* name = "day";
  Rgb skyTop, skyBottom;
  Rgb haze;               // what distant land fades towards
  Rgb tint = {1, 1, 1};   // multiplied into object colours...
  double tintAmount = 0;  // ...this much
  Rgb sunColor = {1, 0.95, 0.7};
  bool moon = false;  // a moon instead of the sun
  bool stars = false;
  bool lit = false;  // windows and lamps glow
  Light light;

  Rgb apply(Rgb c) const { return mix(c, multiply(c, tint), tintAmount); }
};

enum class MoodKind { Day, Morning, Golden, Sunset, Dusk, Night };
Mood makeMood(MoodKind k);
// One of the moods, by weight (day, morning, golden, sunset, dusk, night).
Mood pickMood(Rng& rng, const std::vector<double>& weights);

}  // namespace ts::levelgen
