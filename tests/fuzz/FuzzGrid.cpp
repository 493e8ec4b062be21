// The progress grid's text form on any text: refused or read, never a crash,
// and a grid that was read writes back the very same text.
#include <cstdint>
#include <string_view>

#include "engine/storage/Grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto [w, h] : {std::pair{300, 8}, std::pair{2, 2}}) {
    ts::Grid g(w, h);
    if (!g.fromString(text)) continue;
    ts::Grid again(w, h);
    if (!again.fromString(g.toString()) || again.toString() != g.toString()) __builtin_trap();
  }
  return 0;
}
