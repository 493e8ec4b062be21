// A winter village: snowy hills, houses with glowing windows, pines and snowmen.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Ignores the spots and hangs the scene on the horizon `h`: hills, tree line, snow, path, zones
// and most fills are offsets from it, so a new range for it must leave room for them above and
// below.
std::unique_ptr<Composer> winterVillage(const std::vector<Place>&, int layout, Rng& rng) {
  Mood mood = pickMood(rng, {3, 2, 2, 1.5, 2, 1.5});
  // Only a mood without a tint gets this one. It must be set before the colours below are passed
  // through mood.apply and before the mood goes to addSky and the composer.
  if (mood.tintAmount == 0) mood.tint = hex(0xE4ECFA), mood.tintAmount = 0.3;  // cold daylight
  // Layouts: a village on the slope with a path; a high horizon; a valley below a low one.
  const double h = layout == 1 ? rng.uniform(60, 78) : layout == 2 ? rng.uniform(118, 134) : rng.uniform(86, 112);
  const Rgb snow = mood.apply(hex(0xF4F8FD));
  const Rgb shade = mood.apply(hex(0xC9D6EA));

  auto bd = std::make_shared<LayeredBackdrop>();
  // The lowest value of `h` is 60, just enough for addMountains, so each layout can get a mountain
  // range.
  addSky(*bd, mood, h, rng);
  // Winters of one layout differ: the far hills gentle or steep, in one sweep or in several.
  Rng decor = rng.fork(0x5A0F);
  // Shape values come from the fork, while the seed of the hills still comes from rng.
  const double farAmplitude = decor.uniform(6, 20);
  const int farWaves = decor.range(1, 3);
  bd->add(kSkyLayer, band::hills(rng.next(), h - 18, farAmplitude, farWaves, mix(shade, mood.haze, 0.5),
                                 mix(shade, mood.haze, 0.35)));
  bd->add(kFarLayer, band::treeLine(rng.next(), h - 2, 22, true, mix(mood.apply(hex(0x2F6B55)), mood.haze, 0.5),
                                    mix(mood.apply(hex(0x2F6B55)), mood.haze, 0.4)));
  bd->add(kFarLayer, band::shore(rng.next(), h + 8, 7, 2, snow, shade, {1, 1, 1}, 0));
  bd->add(kFarLayer, band::shore(rng.next(), h + 48, 10, 2, lighten(snow, 0.3), shade, {1, 1, 1}, 0));
  // Layout 1 skips the path together with its draws, so from here on its sequence differs from
  // that of the other layouts.
  if (layout != 1) {
    const double px = rng.uniform(100, 380);
    // The foot of the path can fall between -20 and 500, so it may leave the picture at the side.
    const double pxBottom = px + rng.uniform(-120, 120);
    bd->add(kFarLayer,
            band::trail(rng.next(), h + 12, px, pxBottom, 8, 70, mood.apply(hex(0xDCE4F0)), mood.apply(hex(0xB8C6DA))));
  }
  // Taking the seed from a fork leaves the main sequence where it was, so the fills below draw the
  // same counts with or without this band.
  bd->add(kGroundLayer, band::snowField(rng.fork(0x5E0).next(), h + 14, 296, shade));
  bd->add(kAirLayer, band::vignette(0.18));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;
  // Only the scene's copy of the light gets this shadow colour; the mood handed to the composer
  // keeps its own.
  base.light.shadowColor = mood.apply(hex(0x5A6E9A));

  // Base line for the village, 10 below the horizon. With `h` at 86 it is 96, and the zones run 0
  // to 80, 80 to 126 and 126 to 300, each starting where the one before ends.
  const double g = h + 10;
  std::vector<Zone> zones = {
      zone(0, h - 6, kSky,
           {{Kind::Snowflake, 1},
            {Kind::Bird, 1},
            {Kind::Star, mood.stars ? 2.0 : 0.0},
            {Kind::Balloon, 0.12},
            {Kind::Cloud, 1}},
           26, 26),
      zone(h - 6, g + 30, kGround | kSky,
           {{Kind::House, 3}, {Kind::Pine, 2}, {Kind::Snowman, 1}, {Kind::StreetLamp, 1}, {Kind::Lantern, 0.7}}, 12,
           14),
      zone(g + 30, 300, kGround | kSky,
           {{Kind::Snowman, 2.5},
            {Kind::Present, 2},
            {Kind::Sled, 2},
            {Kind::Pine, 1.5},
            {Kind::House, 1},
            {Kind::Lantern, 1.5},
            {Kind::StreetLamp, 1},
            {Kind::Rabbit, 1},
            {Kind::Bird, 1},
            {Kind::Fox, 0.32}},
           18, 23),
  };
  // The cloud strip is the tightest: it ends 36 above the horizon, so at 60 it spans only 10 to
  // 24. Snowflakes, by contrast, are spread over nearly the full height, in front of the ground as
  // well as the sky.
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 10, h - 36, rng.range(1, 3), 11, 13, 1.0),
      scatter({{Kind::House, 3}, {Kind::Barn, 0.5}}, 0, 480, h + 2, g + 22, rng.range(5, 7), 13, 15, 0.6),
      scatter({{Kind::Pine}}, 0, 480, h, g + 20, rng.range(6, 9), 12, 14, 0.55),
      scatter({{Kind::Pine}}, -20, 500, g + 30, 270, rng.range(3, 5), 20, 26, 0.7),
      scatter({{Kind::House}}, -20, 500, g + 40, 250, rng.range(1, 2), 18, 20, 0.8),
      inRow(scatter({{Kind::Fence}}, 0, 480, g + 30, g + 70, rng.range(3, 6), 14, 15)),
      scatter(
          {{Kind::Snowman, 2}, {Kind::Present, 2}, {Kind::Sled, 1.5}, {Kind::Lantern, 1.5}, {Kind::StreetLamp, 1.5}}, 0,
          480, g + 20, 290, rng.range(10, 13), 18, 24, 0.8),
      scatter({{Kind::Rabbit, 1}, {Kind::Fox, 1}, {Kind::Bird, 1}}, 0, 480, g + 30, 288, rng.range(2, 3), 18, 22, 0.9),
      loosely(scatter({{Kind::Snowflake}}, 0, 480, 8, 290, rng.range(14, 20), 12, 14)),
  };
  // Starts from the default colours and replaces one field for pines and one for houses. The extra
  // draw happens only for those two kinds and after the defaults have made theirs.
  auto colours = [](Kind k, Rng& r) {
    Colours c = defaultColours(k, r);
    if (k == Kind::Pine) c.c1 = r.pick(std::vector<Rgb>{hex(0x2E6B4F), hex(0x275E48), hex(0x357A58)});
    if (k == Kind::House) c.c2 = r.pick(std::vector<Rgb>{hex(0x8A3B32), hex(0x4A5A7A), hex(0x6A4A3A)});
    return c;
  };
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 4, 40}, kSnowy);
}

}  // namespace ts::levelgen::themes
