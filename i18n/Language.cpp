#include "i18n/Language.h"

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace ts {

int languageIndex(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"es", "pt", "de", "ru", "zh", "fr", "it", "ja"};
  for (int i = 0; i < kLanguages - 1; ++i)
    if (code == kCodes[i]) return i + 1;
  return 0;
}

void detectLanguage() {
  Runtime* rt = Runtime::current();
  Device* device = rt ? rt->svc().device : nullptr;
  gs().idioma = device ? languageIndex(device->language()) : 0;
}

}  // namespace ts
