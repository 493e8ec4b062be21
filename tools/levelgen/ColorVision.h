// How far apart two pixel colours look: CIELAB distance (CIE76), for normal
// sight and as seen with protanopia or deuteranopia (Machado, Oliveira and
// Fernandes 2009, severity 1), so a difference never hangs on red-green alone.
#pragma once
#include <array>
#include <cstdint>

namespace ts::levelgen {

enum class Vision { Normal, Protanopia, Deuteranopia };
inline constexpr std::array<Vision, 3> kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia};
const char* visionName(Vision v);

struct Lab {
  double L = 0, a = 0, b = 0;
};

// rgb = 0x00RRGGBB (sRGB).
Lab toLab(uint32_t rgb, Vision v);
double deltaE(const Lab& p, const Lab& q);

}  // namespace ts::levelgen
