#include "tools/levelgen/themes/ThemeKit.h"

namespace ts::levelgen::themes {

void addSky(LayeredBackdrop& bd, const Mood& mood, double horizon, Rng& rng) {
  bd.add(kSkyLayer, band::gradient(0, horizon + 40, mood.skyTop, mood.skyBottom));
  if (mood.stars) bd.add(kSkyLayer, band::stars(rng.next(), 70, horizon, {1, 1, 0.95}));
  const double x = rng.uniform(40, 440);
  const double y = rng.uniform(horizon * 0.2, horizon * 0.55);
  bd.add(kSkyLayer, band::sunDisc(x, y, mood.moon ? 10 : 13, mood.sunColor, mood.moon));
  bd.lightFrom(x);
}

Rgb oneOf(Rng& rng, const Mood& mood, std::initializer_list<uint32_t> colours) {
  const uint32_t* p = colours.begin();
  return mood.apply(hex(p[rng.range(0, static_cast<int>(colours.size()) - 1)]));
}

std::vector<Rgb> boldPalette() {
  return {hex(0xE8453C), hex(0xF5A623), hex(0xF8D12F), hex(0x2D9CDB), hex(0x3F51B5), hex(0x9B51E0),
          hex(0xFFFFFF), hex(0x263238), hex(0x8D6E63), hex(0xEC6FA5), hex(0x1ABC9C)};
}

}  // namespace ts::levelgen::themes
