// The device in a browser: the language from navigator.languages, the network
// from navigator.onLine, links in a new tab. Stands in for
// engine/device/Device.cpp in the web build (same class, same contract).
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/EventLog.h"
#include "engine/device/Device.h"

namespace ts {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::optional<std::string> twoLetterLanguage(std::string_view locale) {
  const std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
  if (lang.size() != 2 || !isLetter(lang[0]) || !isLetter(lang[1])) return std::nullopt;
  return std::string{lower(lang[0]), lower(lang[1])};
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return lower(a) == lower(b); });
}

// Only plain web addresses open: a "javascript:" or "data:" link from the feed
// would run in this page.
bool isWebAddress(std::string_view url) {
  const size_t scheme = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
  if (scheme == 0) return false;
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
    return false;
  std::string_view host = url.substr(scheme);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  return !host.empty() && host != ":";
}

std::string dumpable(const std::string& text) {
  const nlohmann::json j = text;
  return nlohmann::json::parse(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).get<std::string>();
}

// The browser's first preferred language ("pt-BR"); a malloc'd string.
EM_JS(char*, ts_browser_language, (), {
  var langs = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || "en"];
  return allocateUTF8(String(langs[0] || "en"));
});

EM_JS(int, ts_browser_online, (), { return navigator.onLine ? 1 : 0; });

// A screen wake lock where the browser has one; silently nothing elsewhere.
EM_JS(void, ts_keep_screen_on, (), {
  try {
    if (navigator.wakeLock) navigator.wakeLock.request("screen").catch(function() {});
  } catch (e) {
  }
});

EM_JS(void, ts_open_tab, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  if (w) w.opener = null;
});

}  // namespace

Device::Device(DeviceConfig config, EventLog* log) : config_(std::move(config)), log_(log) {}

std::string Device::language() const {
  if (config_.language) return languageOfLocale(*config_.language);
  char* lang = ts_browser_language();
  std::string text = lang ? lang : "en";
  std::free(lang);
  return languageOfLocale(text);
}

std::string Device::languageOfLocale(const std::string& locale) {
  return twoLetterLanguage(locale).value_or("en");
}

bool Device::networkUp() const {
  if (config_.network) return *config_.network;
  return ts_browser_online() != 0;
}

void Device::screensaverOff() { ts_keep_screen_on(); }

bool Device::openLink(const std::string& url) {
  if (log_) log_->add("link", {{"url", dumpable(url)}});
  if (!isWebAddress(url)) return false;
  if (config_.launchLinks) ts_open_tab(url.c_str());
  return true;
}

}  // namespace ts
