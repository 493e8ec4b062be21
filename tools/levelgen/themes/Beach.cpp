// A beach: sea to the horizon, sailing boats, parasols and sandcastles on the sand.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Landmarks.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

std::unique_ptr<Composer> beach(const std::vector<Place>&, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {6, 2, 2, 1.5, 0.4, 0});
  // Layouts: a bay with an island; a wide beach under a high horizon; a long view of the sea.
  const double h = layout == 1 ? rng.uniform(56, 70) : layout == 2 ? rng.uniform(92, 108) : rng.uniform(70, 90);
  const double shoreY = h + (layout == 1   ? rng.uniform(34, 46)
                             : layout == 2 ? rng.uniform(72, 92)
                                           : rng.uniform(50, 70));
  const Rgb sea = oneOf(rng, mood, {0x2F9FD0, 0x27A8C4, 0x3A8FD6, 0x1FB1B5});
  const Rgb sand = oneOf(rng, mood, {0xF2D9A6, 0xEED09A, 0xF5E0B5, 0xE9CB98});

  auto bd = std::make_shared<LayeredBackdrop>();
  addSky(*bd, mood, h, rng);
  const bool island = layout != 1;
  const uint64_t islandSeed = rng.next();
  if (island)
    bd->add(kSkyLayer, band::hills(islandSeed, h - 6, 7, 1, mix(hex(0x6FA07A), mood.haze, 0.6),
                                   mix(hex(0x6FA07A), mood.haze, 0.5)));
  bd->add(kSkyLayer, band::water(rng.next(), h, 300, mix(sea, mood.haze, 0.35), darken(sea, 0.1), {1, 1, 1}, 70));
  // Beaches of one layout differ: a headland running into the sea from either side, or open sea.
  Rng decor = rng.fork(0xBEAC);
  if (decor.chance(0.6)) {
    // (each draw on its own line: the order of a call's arguments is the compiler's)
    const uint64_t seed = decor.next();
    const bool fromLeft = decor.chance(0.5);
    const double height = decor.uniform(14, 28), reach = decor.uniform(80, 170);
    const Rgb grass = oneOf(decor, mood, {0x6FA07A, 0x7FA86A}), cliff = oneOf(decor, mood, {0xB59A7A, 0xA08A78});
    bd->add(kSkyLayer, band::headland(seed, fromLeft, h + 1, height, reach, mix(grass, mood.haze, 0.42),
                                      mix(cliff, mood.haze, 0.4)));
  }
  bd->add(kFarLayer, band::shore(rng.next(), shoreY + 8, 5, 2, darken(sand, 0.1), darken(sand, 0.12), {1, 1, 1}, 0));
  bd->add(kFarLayer, band::shore(rng.next(), shoreY + 14, 5, 2, sand, darken(sand, 0.08), {1, 1, 1}, 3.5));
  bd->add(kGroundLayer, band::flecks(rng.next(), shoreY + 20, 296, 70, darken(sand, 0.3), 0.35, 1.5));
  bd->add(kAirLayer, band::vignette(0.14));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  std::vector<Zone> zones = {
      zone(0, h - 4, kSky, {{Kind::Gull, 1}, {Kind::Cloud, 1}, {Kind::Kite, 1}, {Kind::Balloon, 0.12}}, 22, 22),
      zone(h - 4, shoreY + 4, kWaterSurface | kSky,
           {{Kind::Sailboat, 3}, {Kind::Buoy, 2}, {Kind::Lifebuoy, 1}, {Kind::Duck, 0.7}, {Kind::BeachBall, 0.7}}, 13,
           17),
      // The surf and the wet sand as far as the foam holds nothing: a thing of the
      // beach near it stands with its foot on the dry sand below.
      zone(shoreY + 4, shoreY + 20, 0, {{Kind::Shell, 2}, {Kind::Starfish, 2}, {Kind::Crab, 2}, {Kind::Bucket, 1}}, 18,
           20),
      zone(shoreY + 20, 300, kGround | kSky,
           {{Kind::Umbrella, 2},
            {Kind::BeachBall, 2},
            {Kind::Bucket, 2},
            {Kind::Sandcastle, 2},
            {Kind::Shell, 2},
            {Kind::Starfish, 2},
            {Kind::Crab, 2},
            {Kind::Lifebuoy, 1},
            {Kind::Chest, 0.5}},
           20, 24),
  };
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 10, h - 28, rng.range(2, 4), 11, 14, 1.0),
      scatter({{Kind::Gull}}, 0, 480, 12, h - 8, rng.range(3, 5), 11, 14, 1.1),
      scatter({{Kind::Sailboat, 3}, {Kind::Buoy, 1}}, 0, 480, h + 4, shoreY - 10, rng.range(4, 6), 9, 15, 0.8),
      scatter({{Kind::PalmTree}}, -10, 490, shoreY + 24, shoreY + 64, rng.range(2, 3), 22, 26, 0.6),
      scatter({{Kind::Umbrella, 3}, {Kind::Lifebuoy, 1}}, 0, 480, shoreY + 24, 270, rng.range(4, 6), 18, 22, 0.8),
      scatter({{Kind::Sandcastle, 2}, {Kind::Bucket, 2}, {Kind::BeachBall, 2}, {Kind::Crab, 1.5}, {Kind::Rock, 1}}, 0,
              480, shoreY + 16, 290, rng.range(10, 13), 16, 22, 0.75),
      scatter({{Kind::Shell, 2}, {Kind::Starfish, 2}}, 0, 480, shoreY + 18, 294, rng.range(13, 16), 16, 20, 0.65),
      scatter({{Kind::Duck, 1}, {Kind::Buoy, 1}, {Kind::BeachBall, 0.5}}, 0, 480, shoreY - 20, shoreY, rng.range(2, 3),
              14, 15, 0.9),
  };
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 3, 45});
}

}  // namespace ts::levelgen::themes
