// The colours of the game's UI: deep navy and teal grounds, warm yellow and
// orange accents, white icons. Every image draws from this one table so the
// screens match.
#pragma once

namespace artgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards `o` by t (0 keeps this colour, 1 gives `o`).
  Rgba mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Rgba lighter(double t) const { return mix({1, 1, 1, a}, t); }
  Rgba darker(double t) const { return mix({0, 0, 0, a}, t); }
};

constexpr Rgba hex(unsigned rgb, double a = 1) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

namespace pal {
constexpr Rgba ink = hex(0x0A1628);  // outlines and shadows
constexpr Rgba navyDeep = hex(0x0B1A33);
constexpr Rgba navy = hex(0x15305A);
constexpr Rgba navyLight = hex(0x2A4C80);
constexpr Rgba tealDark = hex(0x0C5866);
constexpr Rgba teal = hex(0x1796A3);
constexpr Rgba tealLight = hex(0x46CFD0);
constexpr Rgba yellow = hex(0xFFD23F);
constexpr Rgba gold = hex(0xF6B21B);
constexpr Rgba orange = hex(0xFF922B);
constexpr Rgba orangeDark = hex(0xD8641A);
constexpr Rgba coral = hex(0xFF6B5E);
constexpr Rgba red = hex(0xE53935);
constexpr Rgba green = hex(0x53C95F);
constexpr Rgba greenDark = hex(0x2C8C3C);
constexpr Rgba purple = hex(0x8E6CEF);
constexpr Rgba grey = hex(0x8A98AE);
constexpr Rgba cream = hex(0xFFF6E3);
constexpr Rgba white = hex(0xFFFFFF);
constexpr Rgba sky = hex(0x8FD3F4);
constexpr Rgba grass = hex(0x6CC56B);
}  // namespace pal

// The colour sets of a raised button: its face runs from `top` to `bottom`,
// and `lip` is the darker edge under it that makes it look pressable.
struct ButtonColours {
  Rgba top, bottom, lip;
};

namespace buttons {
constexpr ButtonColours green{hex(0x7EE06A), hex(0x38B04A), hex(0x237A33)};
constexpr ButtonColours orange{hex(0xFFC94A), hex(0xFF8A25), hex(0xC65A14)};
constexpr ButtonColours teal{hex(0x4FD6D6), hex(0x1A97A6), hex(0x0F6470)};
constexpr ButtonColours navy{hex(0x4A6FA8), hex(0x28477A), hex(0x172B4D)};
constexpr ButtonColours coral{hex(0xFF8A7A), hex(0xE8473D), hex(0xA62E27)};
constexpr ButtonColours purple{hex(0xB69BFF), hex(0x7C55E0), hex(0x5232A3)};
constexpr ButtonColours grey{hex(0xB7C2D3), hex(0x7F8CA3), hex(0x55607A)};
constexpr ButtonColours gold{hex(0xFFE36B), hex(0xF6A91B), hex(0xB8740C)};
}  // namespace buttons

}  // namespace artgen
