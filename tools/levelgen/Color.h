// Colours as the painter uses them: linear-blend friendly sRGB triples 0..1.
#pragma once
#include <cstdint>

namespace ts::levelgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

Rgb hex(uint32_t rrggbb);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a
inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
Rgb multiply(Rgb a, Rgb b);
Rgb fromHsl(double hueDegrees, double saturation, double lightness);
double luminance(Rgb c);  // relative, 0..1
// The same colour turned around the hue circle, keeping its lightness.
Rgb rotateHue(Rgb c, double degrees);
Rgb saturate(Rgb c, double factor);

}  // namespace ts::levelgen
