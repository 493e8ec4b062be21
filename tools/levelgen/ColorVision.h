// How far apart two pixel colours look: CIELAB distance (CIE76), for normal
// sight and as seen with protanopia or deuteranopia (Machado, Oliveira and
// Fernandes 2009, severity 1), so a difference never hangs on red-green alone.
#pragma once
#include <array>
#include <cstddef>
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

// toLab with a memory of the colours it has seen: a flat picture repeats a
// few colours over many pixels, so most look-ups skip the conversion.
class LabCache {
 public:
  explicit LabCache(Vision v) : v_(v) { keys_.fill(kEmpty); }
  Lab operator()(uint32_t rgb) {  // a copy: the next look-up may take its slot
    const std::size_t slot = (rgb * 2654435761u) >> (32 - kSlotBits);
    if (keys_[slot] != rgb) keys_[slot] = rgb, labs_[slot] = toLab(rgb, v_);
    return labs_[slot];
  }

 private:
  static constexpr uint32_t kEmpty = 0xFFFFFFFF;  // no 0x00RRGGBB colour
  static constexpr int kSlotBits = 9;
  Vision v_;
  std::array<uint32_t, 1u << kSlotBits> keys_;
  std::array<Lab, 1u << kSlotBits> labs_;
};

}  // namespace ts::levelgen
