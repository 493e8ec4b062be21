/*
 * Blends colours channel by channel, and shifts hue or saturation by a round trip through HSL.
 * rotateHue and saturate split a colour with toHsl, change one part and rebuild it with fromHsl,
 * which wraps the hue and clamps the rest.
 */
#include "tools/levelgen/Color.h"

#include <algorithm>
#include <cmath>

namespace ts::levelgen {

Rgb hex(uint32_t v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb multiply(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

namespace {
double hueToChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

void toHsl(Rgb c, double& h, double& s, double& l) {
  const double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  l = (mx + mn) / 2;
  // Greys have no hue, and d would be zero in the divisions below, so hue and saturation are both
  // set to 0.
  if (mx - mn < 1e-9) {
    h = s = 0;
    return;
  }
  const double d = mx - mn;
  s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  h *= 60;
}
}  // namespace

Rgb fromHsl(double h, double s, double l) {
  // The second fmod brings negative hues into range: -30 stays -30 after the first, becomes 330,
  // and ends as 330 / 360 = 0.917 of a turn.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
  s = std::clamp(s, 0.0, 1.0);
  l = std::clamp(l, 0.0, 1.0);
  if (s <= 0) return {l, l, l};
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  return {hueToChannel(p, q, h + 1.0 / 3), hueToChannel(p, q, h), hueToChannel(p, q, h - 1.0 / 3)};
}

double luminance(Rgb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

Rgb rotateHue(Rgb c, double degrees) {
  double h, s, l;
  toHsl(c, h, s, l);
  return fromHsl(h + degrees, s, l);
}

Rgb saturate(Rgb c, double factor) {
  double h, s, l;
  toHsl(c, h, s, l);
  return fromHsl(h, s * factor, l);
}

}  // namespace ts::levelgen
