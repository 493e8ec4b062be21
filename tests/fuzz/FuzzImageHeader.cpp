// The picture header check on any bytes: it never reads past them, and the
// size it reports is never negative (a side past INT_MAX is held at INT_MAX,
// so the dimension cap refuses it).
#include <cstdint>
#include <string_view>

#include "engine/gfx/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto s = ts::peekImageSize(std::string_view(reinterpret_cast<const char*>(data), size));
  if (s && (s->width < 0 || s->height < 0)) __builtin_trap();
  return 0;
}
