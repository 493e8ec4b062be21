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
// A phone store's own address (market:, itms-apps:, itms-appss:) with
// something after the scheme.
bool isStoreLink(std::string_view url);
// The one rule of the whole game for a link it hands to the device (a feed's
// play mark, open button, house ad): a web address with a host, or a store
// address; either without blanks or control characters. What the system then
// does with it is the backend's (a desktop has no store: OsServices).
bool isOpenableLink(std::string_view url);

}  // namespace ts
