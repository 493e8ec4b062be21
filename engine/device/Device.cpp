#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/EventLog.h"
#include "engine/net/Addresses.h"
#include "engine/os/OsServices.h"

namespace ts {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The language part of a locale name when it is a two-letter code: the part
// before the country ("_BR", "-Hans"), the encoding (".UTF-8") or a modifier
// ("@euro"). "C", "POSIX" and three-letter codes have none.
std::optional<std::string> twoLetterLanguage(std::string_view locale) {
  const std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
  if (lang.size() != 2 || !isLetter(lang[0]) || !isLetter(lang[1])) return std::nullopt;
  return std::string{lower(lang[0]), lower(lang[1])};
}

std::optional<std::string> preferredLanguage() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<std::string> lang;
  if (locales[0].language) lang = twoLetterLanguage(locales[0].language);
  SDL_free(locales);
  return lang;
#else
  return std::nullopt;
#endif
}

// The locale that decides the language of messages, as the C library picks it.
std::optional<std::string> environmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return Device::languageOfLocale(value);
  }
  return std::nullopt;
}

}  // namespace

Device::Device(DeviceConfig config, EventLog* log, OsServices* os) : config_(std::move(config)), log_(log), os_(os) {}

std::string Device::language() const {
  if (config_.language) return languageOfLocale(*config_.language);
  if (auto lang = preferredLanguage()) return *lang;
  return environmentLanguage().value_or("en");
}

std::string Device::languageOfLocale(const std::string& locale) { return twoLetterLanguage(locale).value_or("en"); }

bool Device::networkUp() const {
  if (config_.network) return *config_.network;
  return os_ && os_->networkUp();
}

void Device::screensaverOff() { SDL_DisableScreenSaver(); }

bool Device::openLink(const std::string& url) {
  if (log_) log_->add("link", {{"url", url}});
  if (os_) os_->collectEndedBrowsers();
  if (!isOpenableLink(url)) return false;
  if (!config_.launchLinks) return true;
  return os_ && os_->openBrowser(url);
}

}  // namespace ts
