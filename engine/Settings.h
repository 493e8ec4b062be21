// Launch settings the game reads (deployment values that a run may override).
#pragma once
#include <cstdint>
#include <string>

namespace ts {

struct Settings {
  bool headless = false;
  uint64_t seed = 1;
  std::string promoBase;  // the promotion server's folder address; "" = the game's default
};

}  // namespace ts
