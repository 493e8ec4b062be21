/*
 * Paints the sky bands shared by outdoor scenes, from gradient and stars to sun or moon and a
 * chance of mountains, and supplies palettes, with picked colours passed through the mood.
 */
#include "tools/levelgen/themes/ThemeKit.h"

namespace ts::levelgen::themes {

void addMountains(LayeredBackdrop& bd, const Mood& mood, double horizon, const Rng& rng) {
  Rng decor = rng.fork(0x30A7);
  // A horizon of 60 caps the height at 27, still above the lower end of 18; from about 103 the cap
  // stays at 46. The draws use a fork, so the caller's sequence is the same with or without
  // mountains.
  if (horizon < 60 || !decor.chance(0.4)) return;
  const Rgb far = mix(darken(mood.haze, 0.22), mood.skyTop, 0.25);
  bd.add(kSkyLayer, band::mountains(decor.next(), horizon - 4, decor.uniform(18, std::min(46.0, horizon * 0.45)), far,
                                    mix({1, 1, 1}, mood.haze, 0.35)));
}

void addSky(LayeredBackdrop& bd, const Mood& mood, double horizon, Rng& rng) {
  bd.add(kSkyLayer, band::gradient(0, horizon + 40, mood.skyTop, mood.skyBottom));
  if (mood.stars) bd.add(kSkyLayer, band::stars(rng.next(), 70, horizon, {1, 1, 0.95}));
  const double x = rng.uniform(40, 440);
  const double y = rng.uniform(horizon * 0.2, horizon * 0.55);
  bd.add(kSkyLayer, band::sunDisc(x, y, mood.moon ? 10 : 13, mood.sunColor, mood.moon));
  bd.lightFrom(x);
  addMountains(bd, mood, horizon, rng);
}

Rgb oneOf(Rng& rng, const Mood& mood, std::initializer_list<uint32_t> colours) {
  // The list must not be empty, or the last index would be -1.
  const uint32_t* p = colours.begin();
  return mood.apply(hex(p[rng.range(0, static_cast<int>(colours.size()) - 1)]));
}

std::vector<Rgb> boldPalette() {
  return {hex(0xE8453C), hex(0xF5A623), hex(0xF8D12F), hex(0x2D9CDB), hex(0x3F51B5), hex(0x9B51E0),
          hex(0xFFFFFF), hex(0x263238), hex(0x8D6E63), hex(0xEC6FA5), hex(0x1ABC9C)};
}

}  // namespace ts::levelgen::themes
