// Where the promotion feed comes from, and which of the addresses it names
// the game will follow. The feed is outside input: its links are opened only
// when they are web or store addresses, and its pictures are fetched only from the web
// or from inside the configured local folder.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ts::promo {

// The promotion server's folder, ending in "/". `configured` is the
// deployment's value (the --promo-base option or the deployment settings);
// when it is empty the game reads the sample folder of its own content pack,
// `dataDir`/promo, through a file:// address.
std::string baseAddress(std::string_view configured, const std::filesystem::path& dataDir);

// The address to fetch an entry's picture from, or nullopt when it must not
// be fetched. http and https addresses are fetched as written, query and all,
// with blanks encoded as %20; a relative address ("pictures/x.png?v=2") is
// read against the base, as a web page would. Against a file:// base, and for
// a file address, the rules are strict: inside the base, no "..", no blank, no
// query.
std::optional<std::string> pictureAddress(std::string_view address, std::string_view base);

// Whether an entry's link may be handed to the device is the game's one link
// rule, isOpenableLink (engine/net/Addresses.h).

}  // namespace ts::promo
