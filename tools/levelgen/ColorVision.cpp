/*
 * Turns a packed sRGB colour into CIELAB and measures distance there. toLab linearises each
 * channel through a table, applies a colour-blindness matrix unless the vision is Normal, then
 * goes through XYZ to Lab. deltaE is the straight-line distance between two such results, so both
 * should come from the same Vision.
 */
#include "tools/levelgen/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace ts::levelgen {

namespace {

// One entry per byte value, so toLab needs no pow for a pixel.
struct LinearTable {
  double v[256];
  LinearTable() {
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      v[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
  }
};
const LinearTable kLinear;

// Simulation matrices on linear RGB.
constexpr double kProtan[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double kDeutan[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};

// The branches meet at t = e without a jump: the cube root gives 6/29, and so does (8 + 16) / 116.
double labF(double t) {
  constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
  return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

}  // namespace

const char* visionName(Vision v) {
  switch (v) {
    case Vision::Normal: return "normal";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
  }
  return "?";
}

Lab toLab(uint32_t rgb, Vision v) {
  double c[3] = {kLinear.v[(rgb >> 16) & 0xFF], kLinear.v[(rgb >> 8) & 0xFF], kLinear.v[rgb & 0xFF]};
  if (v != Vision::Normal) {
    const auto& m = v == Vision::Protanopia ? kProtan : kDeutan;
    double s[3];
    // The matrices can leave 0..1: pure red gives -0.003882 in blue under kProtan, which is
    // clamped to 0.
    for (int i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    c[0] = s[0], c[1] = s[1], c[2] = s[2];
  }
  // Linear sRGB to XYZ (D65), relative to the white point.
  const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
  const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
  const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
  const double fx = labF(x), fy = labF(y), fz = labF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE(const Lab& p, const Lab& q) {
  const double dl = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace ts::levelgen
