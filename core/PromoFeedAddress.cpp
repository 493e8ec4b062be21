#include "core/PromoFeedAddress.h"

#include <algorithm>

#include "engine/net/Addresses.h"

namespace ts::promo {
namespace {

bool isPrintable(std::string_view url) { return !url.empty() && isPrintableUrl(url); }

// Printable ASCII without blanks, and with nothing that walks up a folder or
// ends the path early (a query or fragment on a file address).
bool isPlainAddress(std::string_view url) {
  if (!isPrintable(url) || url.find('\\') != std::string_view::npos) return false;
  return url.find('?') == std::string_view::npos && url.find('#') == std::string_view::npos &&
         url.find("..") == std::string_view::npos && url.find('%') == std::string_view::npos;
}

// Blanks as "%20": a feed written by hand names "my game.png" as it is, and a
// web server reads the encoded form back to the same name.
std::string encodeBlanks(std::string_view url) {
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

// A web address with its blanks encoded, when it is then printable.
std::optional<std::string> webAddress(std::string url) {
  url = encodeBlanks(url);
  if (!isPrintable(url)) return std::nullopt;
  return url;
}

bool hasScheme(std::string_view url) {
  const size_t colon = url.find(':');
  return colon != std::string_view::npos && url.find('/') > colon;
}

}  // namespace

std::string baseAddress(std::string_view configured, const std::filesystem::path& dataDir) {
  std::string base;
  if (!configured.empty()) {
    base = std::string(configured);
  } else {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(dataDir / "promo", ec);
    if (ec) folder = dataDir / "promo";
    base = "file://" + folder.lexically_normal().generic_string();
  }
  if (base.empty() || base.back() != '/') base += '/';
  return base;
}

std::optional<std::string> pictureAddress(std::string_view address, std::string_view base) {
  // A web server answers for its own paths, queries included ("p.png?v=2"
  // makes a cache fetch a new copy); only the characters are checked.
  if (isWebUrl(address)) return webAddress(std::string(address));
  if (isFileUrl(address)) {
    if (isFileUrl(base) && isPlainAddress(address) && address.size() > base.size() &&
        address.substr(0, base.size()) == base)
      return std::string(address);
    return std::nullopt;
  }
  if (hasScheme(address) || address.empty() || address.front() == '/') return std::nullopt;
  if (isWebUrl(base)) return webAddress(std::string(base) + std::string(address));
  // The local folder keeps the strict rules: nothing that could reach outside it.
  if (isFileUrl(base) && isPlainAddress(address)) return std::string(base) + std::string(address);
  return std::nullopt;
}

}  // namespace ts::promo
