// The promotion feed on any text (it comes from a server): split and the
// parse never crash, never list more than their cap, and what split returns
// is a piece of the text it was given.
#include <cstdint>
#include <string_view>

#include "core/PromoFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto entries = ts::promo::parseFeed(text);
  if (entries.size() > static_cast<size_t>(ts::promo::kMaxFeedEntries)) __builtin_trap();
  for (const auto& e : entries)
    if (e.gameName.size() > size || e.gameURL.size() > size) __builtin_trap();
  for (std::string_view tag : {"moreGames", "game", "gameName", ""}) {
    const std::string inner = ts::promo::split(text, tag);
    if (!inner.empty() && text.find(inner) == std::string_view::npos) __builtin_trap();
  }
  return 0;
}
