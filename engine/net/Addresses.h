// Which addresses the game will fetch or open. They come from the promotion
// feed, outside input, so the rules live in one place for every backend.
#pragma once
#include <string_view>

namespace ts {

// `text` begins with `prefix` (lower case), letters compared without case.
bool startsWithNoCase(std::string_view text, std::string_view prefix);

// An http:// or https:// address.
bool isWebUrl(std::string_view url);
// A file:// address.
bool isFileUrl(std::string_view url);
// Printable ASCII without blanks: what a valid address is made of.
bool isPrintableUrl(std::string_view url);
// What HTTP may fetch: a printable web or file address.
bool isFetchableUrl(std::string_view url);
// What may open in the browser: a printable web address with a host.
bool isOpenableLink(std::string_view url);

}  // namespace ts
