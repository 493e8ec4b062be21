// Small value types shared by the whole runtime layer.
#pragma once
#include <cstdint>

namespace ts {

// The logical screen every screen of the game is laid out on.
inline constexpr int kScreenW = 480;
inline constexpr int kScreenH = 800;
// The game runs at a fixed step: every delay is counted in frames.
inline constexpr int kFps = 60;

// Seconds to frames at the fixed step (rounded to the nearest frame).
constexpr int seconds(double s) { return static_cast<int>(s * kFps + 0.5); }

struct Color {
  uint8_t r = 255, g = 255, b = 255;
  static constexpr Color white() { return {255, 255, 255}; }
  static constexpr Color black() { return {0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

struct Vec2 {
  double x = 0, y = 0;
};

struct RectD {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  friend bool operator==(const RectD&, const RectD&) = default;
};

}  // namespace ts
