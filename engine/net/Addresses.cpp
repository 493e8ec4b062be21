#include "engine/net/Addresses.h"

#include <algorithm>

namespace ts {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isWebUrl(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

bool isFileUrl(std::string_view url) { return startsWithNoCase(url, "file://"); }

bool isPrintableUrl(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool isFetchableUrl(std::string_view url) { return (isWebUrl(url) || isFileUrl(url)) && isPrintableUrl(url); }

namespace {

bool hasBlankOrControl(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

}  // namespace

bool isStoreLink(std::string_view url) {
  for (std::string_view scheme : {"market:", "itms-apps:", "itms-appss:"})
    if (startsWithNoCase(url, scheme)) return url.size() > scheme.size() && isPrintableUrl(url);
  return false;
}

// A "file:" or "javascript:" link from a feed must not open anything else on
// the player's machine, nor run in a web page. A store link is what a
// publisher lists for a phone game; the phone's store takes it.
bool isOpenableLink(std::string_view url) {
  if (isStoreLink(url)) return true;
  if (!isWebUrl(url) || hasBlankOrControl(url)) return false;
  std::string_view host = url.substr(startsWithNoCase(url, "http://") ? 7 : 8);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  if (!host.empty() && host[0] == '[') {  // an IPv6 address
    const size_t close = host.find(']');
    return close != std::string_view::npos && close > 1;
  }
  host = host.substr(0, host.find(':'));
  return !host.empty();
}

}  // namespace ts
