// A garden: a hedge and a fence at the back, a lawn of flower beds, insects and pots.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Builds the composer for a garden, working down from the horizon h through a tree line, a hedge
// or brick wall, the lawn and a gravel path. The layout sets how high the horizon lies and on
// which side the path starts. Wall and mowing stripes are optional and draw from decor, so they
// can come and go without changing the draws from rng. Zones and fill rules are then measured from
// h and from g, the level where the path begins.
std::unique_ptr<Composer> garden(const std::vector<Place>&, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {5, 3, 2, 0.8, 0, 0});
  // Layouts: a low hedge and a path; a tall hedge close behind; a view over a low hedge.
  const double h = layout == 1 ? rng.uniform(96, 112) : layout == 2 ? rng.uniform(50, 62) : rng.uniform(66, 90);
  const Rgb hedge = oneOf(rng, mood, {0x3F8F4A, 0x4A9A45, 0x357F50});
  const Rgb lawn = oneOf(rng, mood, {0x8CC152, 0x9CCB5B, 0x7EBF5A});
  const Rgb gravel = oneOf(rng, mood, {0xE5D7BD, 0xD9C8A8, 0xEAD9C0});

  auto bd = std::make_shared<LayeredBackdrop>();
  addSky(*bd, mood, h, rng);
  bd->add(kSkyLayer,
          band::treeLine(rng.next(), h - 4, 46, false, mix(hedge, mood.haze, 0.45), mix(hedge, mood.haze, 0.3)));
  // Gardens of one layout differ: a hedge or a brick wall at the back, a lawn mown in stripes or not.
  Rng decor = rng.fork(0x6A2D);
  // Drawn even when a wall takes the hedge's place, so the lawn, path and flecks get the same
  // seeds in both cases.
  const uint64_t hedgeSeed = rng.next();
  // (One draw a statement: the order of a call's arguments is the compiler's.)
  if (decor.chance(0.35)) {
    // The wall takes its seed and brick colour from decor, leaving rng as the hedge would leave
    // it. It stands from h + 6 to h + 30, so for h = 80 it fills 86 to 110.
    const uint64_t wallSeed = decor.next();
    const Rgb brick = oneOf(decor, mood, {0xB5654A, 0xA86A50, 0xC08060});
    bd->add(kFarLayer, band::gardenWall(wallSeed, h + 6, h + 30, brick));
  } else
    bd->add(kFarLayer, band::treeLine(hedgeSeed, h + 22, 26, false, lighten(hedge, 0.05), darken(hedge, 0.2)));
  bd->add(kFarLayer, band::hills(rng.next(), h + 34, 3, 2, lighten(lawn, 0.05), darken(lawn, 0.1)));
  if (decor.chance(0.5)) {
    // The stripes are added after the lawn and before the path, so they lie on the grass and the
    // gravel covers them. Moving this below the trail would mow across the path.
    const double stripe = decor.uniform(34, 60);
    const double reach = decor.uniform(120, 360);
    bd->add(kFarLayer, band::mowingStripes(h + 34, stripe, reach, lighten(lawn, 0.5), 0.1));
  }
  // Layout 1 starts the path at the left, layout 2 at the right and the other near the middle,
  // with one draw in each case. The lower end moves up to 120 either way, so a start at 450 may
  // end at 570, beyond the right edge.
  const double px = layout == 1 ? rng.uniform(30, 120) : layout == 2 ? rng.uniform(360, 450) : rng.uniform(160, 320);
  const double pxBottom = px + rng.uniform(-120, 120);
  bd->add(kFarLayer, band::trail(rng.next(), h + 36, px, pxBottom, 14, 90, gravel, darken(gravel, 0.12)));
  bd->add(kGroundLayer, band::flecks(rng.next(), h + 40, 296, 110, darken(lawn, 0.2), 0.35, 4));
  bd->add(kAirLayer, band::vignette(0.15));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  // The path starts at this level, just under the lawn's base line at h + 34. With h = 80, g is
  // 116, and the zones run 0 to 86, 86 to 126 and 126 to 300.
  const double g = h + 36;
  std::vector<Zone> zones = {
      zone(0, h + 6, kSky,
           {{Kind::Butterfly, 0.4}, {Kind::Bird, 1}, {Kind::Bee, 1}, {Kind::Balloon, 0.12}, {Kind::Kite, 1}}, 26, 26),
      zone(h + 6, g + 10, kGround | kSky,
           {{Kind::Birdhouse, 2},
            {Kind::Sunflower, 2},
            {Kind::Butterfly, 0.7},
            {Kind::Bird, 1},
            {Kind::Bush, 1},
            {Kind::Tree, 1}},
           17, 17),
      zone(g + 10, 300, kGround | kSky,
           {{Kind::Flower, 3},
            {Kind::Tulip, 2},
            {Kind::PottedPlant, 2},
            {Kind::Snail, 1.5},
            {Kind::Ladybug, 1.5},
            {Kind::Bee, 1},
            {Kind::Butterfly, 0.35},
            {Kind::Mushroom, 1},
            {Kind::Rabbit, 1},
            {Kind::Cat, 1},
            {Kind::Hedgehog, 1},
            {Kind::Bucket, 0.7}},
           22, 28),
  };
  // Clouds set a limit on h: the lowest horizon, 50, leaves them 10 to 20, and an h under 40 would
  // turn that range upside down. The fence has a fixed count of 14 and runs from -20 to 500, past
  // both sides. Insects and snails range from 20 to 290, across all three zones, while flower beds
  // begin at g + 4.
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 10, h - 30, rng.range(1, 3), 10, 12, 1.0),
      inRow(scatter({{Kind::Fence}}, -20, 500, h + 18, h + 26, 14, 12, 12)),
      scatter({{Kind::Tree, 2}, {Kind::Sunflower, 2}, {Kind::Birdhouse, 1}}, 0, 480, h + 4, h + 22, rng.range(4, 6), 16,
              18, 0.7),
      scatter({{Kind::Bush, 3}, {Kind::Sunflower, 1}}, 0, 480, g - 4, g + 20, rng.range(5, 7), 14, 16, 0.7),
      scatter({{Kind::Flower, 4}, {Kind::Tulip, 3}, {Kind::Sunflower, 1}}, 0, 480, g + 4, 294, rng.range(18, 24), 17,
              24, 0.65),
      scatter({{Kind::PottedPlant, 2}, {Kind::Bucket, 1}, {Kind::Mushroom, 1}, {Kind::Rock, 1}}, 0, 480, g + 10, 290,
              rng.range(5, 7), 18, 24, 0.8),
      scatter({{Kind::Butterfly, 2}, {Kind::Bee, 2}, {Kind::Ladybug, 1}, {Kind::Snail, 1}}, 0, 480, 20, 290,
              rng.range(6, 8), 20, 24, 0.9),
      scatter({{Kind::Cat, 1}, {Kind::Rabbit, 1}, {Kind::Hedgehog, 1}, {Kind::Bench, 0.5}}, 0, 480, g + 16, 286,
              rng.range(1, 3), 18, 22, 0.9),
      loosely(scatter({{Kind::Grass}}, 0, 480, g + 10, 296, 20, 14, 18)),
  };
  // Some days a picnic on the lawn: a cloth with a basket and plates on it.
  if (rng.chance(0.6))
    fills.insert(fills.begin() + 1,
                 spreadOn(scatter({{Kind::PicnicCloth}, {Kind::Basket, 1}, {Kind::Plate, 1.2}, {Kind::FruitBowl, 1}},
                                  40, 440, g + 40, 262, 3, 18, 22),
                          0.8));
  // Uses the default colours for each kind as they are; the mood has coloured the backdrop and is
  // passed to the composer separately.
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 10, 90});
}

}  // namespace ts::levelgen::themes
