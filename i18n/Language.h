// The game's nine languages, chosen from the device language at every start.
// The index (`idioma`) picks the texts of the four questions and the frame of
// the buttons that carry a word; it is not saved and there is no setting.
#pragma once
#include <string_view>

namespace ts {

inline constexpr int kLanguages = 9;  // 0 English, 1 Spanish, ... 8 Japanese

// The index of a two-letter device language code; 0 (English) for any code
// the game does not speak. Compared exactly: "FR" or "fr_FR" is not French.
int languageIndex(std::string_view code);

class Device;

// The index of the device's language; English without a device.
int deviceLanguageIndex(const Device* device);

}  // namespace ts
