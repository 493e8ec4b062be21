/*
 * Maps a language code to the index of the text tables.
 */
#include "i18n/Language.h"

#include "engine/device/Device.h"

namespace ts {

int languageIndex(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"es", "pt", "de", "ru", "zh", "fr", "it", "ja"};
  // English is not in the list, so "es" at 0 gives 1 and "ja" at 7 gives 8.
  for (int i = 0; i < kLanguages - 1; ++i)
    if (code == kCodes[i]) return i + 1;
  return 0;
}

int deviceLanguageIndex(const Device* device) { return device ? languageIndex(device->language()) : 0; }

}  // namespace ts
