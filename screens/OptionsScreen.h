// The options screen "rOption": the sound, music and vibration toggles with
// their indicators, and the wipe-progress button.
#pragma once

namespace ts {

class Runtime;

namespace optionlayout {
inline constexpr double kToggleX = 240;
inline constexpr double kToggleY[3] = {260, 350, 440};  // sound, music, vibration
inline constexpr double kWipeX = 240, kWipeY = 580;
}  // namespace optionlayout

void registerOptionsScreen(Runtime& rt);

}  // namespace ts
