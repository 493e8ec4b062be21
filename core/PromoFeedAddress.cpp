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
  // A web server answers for its own paths; only the characters are checked.
  if (isWebUrl(address)) return isPrintable(address) ? std::optional<std::string>(std::string(address)) : std::nullopt;
  if (isFileUrl(address)) {
    if (isFileUrl(base) && isPlainAddress(address) && address.size() > base.size() &&
        address.substr(0, base.size()) == base)
      return std::string(address);
    return std::nullopt;
  }
  if (hasScheme(address) || address.empty() || address.front() == '/' || !isPlainAddress(address)) return std::nullopt;
  if (!isWebUrl(base) && !isFileUrl(base)) return std::nullopt;
  return std::string(base) + std::string(address);
}

}  // namespace ts::promo
