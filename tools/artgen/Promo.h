// The sample promotion folder of the content pack (promo/): pictures of a
// handful of the publisher's other games and the six feed documents that
// list them, so the promotion screens work on a fresh machine with no server.
#pragma once
#include <filesystem>
#include <string>

namespace artgen {

// Writes promo/ into the pack; false with `error` when a file cannot be written.
bool writePromo(const std::filesystem::path& packDir, std::string* error);

}  // namespace artgen
