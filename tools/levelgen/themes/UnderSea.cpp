// Under the sea: beams of light in blue water, a sandy seabed with coral,
// fish of every colour, a treasure chest.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Landmarks.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Ignores the spots. Nearly everything is placed relative to one height, `bed`, so moving it
// carries the far hills, kelp, sand, zones and fills along. The three layouts draw it from ranges
// that do not overlap: 200 to 224, 160 to 184 and 236 to 250.
std::unique_ptr<Composer> underSea(const std::vector<Place>&, int layout, Rng& rng) {
  Mood mood = makeMood(MoodKind::Day);
  mood.light.shadowColor = hex(0x0A2A44);
  // One draw picks both water colours, so they stay a matched pair: 1 gives 0x4FB8D8 above
  // 0x1C4E8A.
  const int waterKind = rng.range(0, 2);
  const Rgb top = hex(waterKind == 0 ? 0x5CC8E8 : waterKind == 1 ? 0x4FB8D8 : 0x6AD0D0);
  const Rgb deep = hex(waterKind == 0 ? 0x1A5E9A : waterKind == 1 ? 0x1C4E8A : 0x16708A);
  const Rgb sand = rng.pick(std::vector<Rgb>{hex(0xE8D4A0), hex(0xDCC892), hex(0xEAD8AC)});
  // Layouts: open water over a low bed; a high reef bed; a deep view with the bed far down.
  const double bed = layout == 1 ? rng.uniform(160, 184) : layout == 2 ? rng.uniform(236, 250) : rng.uniform(200, 224);

  auto bd = std::make_shared<LayeredBackdrop>();
  bd->add(kSkyLayer, band::gradient(0, 296, top, deep));
  // The seed is drawn in its own statement because C++ leaves the order of argument evaluation
  // open; two draws inside one call could swap values between compilers.
  const uint64_t raySeed = rng.next();
  bd->add(kSkyLayer, band::rays(raySeed, rng.range(4, 6), {1, 1, 1}, 0.16));
  bd->add(kSkyLayer, band::hills(rng.next(), bed - 40, 18, 2, mix(deep, top, 0.35), mix(deep, top, 0.25)));
  // Seas of one layout differ: a far forest of kelp, thick or thin, a rock arch or none.
  Rng decor = rng.fork(0x5EA5);
  const uint64_t kelpSeed = decor.next();
  // Zero is a possible result and leaves the sea without kelp.
  const int strands = decor.range(0, 14);
  bd->add(kSkyLayer, band::kelp(kelpSeed, strands, bed - 26, decor.uniform(50, 90), mix(deep, top, 0.3)));
  // The arch's draws happen only when it appears. That is harmless, as they come from the fork and
  // nothing reads it afterwards.
  if (decor.chance(0.45)) {
    const uint64_t seed = decor.next();
    const double x = decor.uniform(60, 420), height = decor.uniform(30, 48);
    bd->add(kSkyLayer, band::rockArch(seed, x, bed - 28, height, mix(deep, top, 0.22)));
  }
  // The far sand is blended halfway with the deep water colour, so it looks more distant than the
  // plain sand of the shore in front.
  bd->add(kFarLayer, band::hills(rng.next(), bed - 10, 10, 2, mix(sand, deep, 0.5), mix(sand, deep, 0.45)));
  bd->add(kFarLayer, band::shore(rng.next(), bed + 8, 8, 2, sand, darken(sand, 0.15), lighten(sand, 0.3), 0));
  bd->add(kGroundLayer, band::flecks(rng.next(), bed + 16, 296, 70, darken(sand, 0.3), 0.35, 1.5));
  bd->add(kAirLayer, band::vignette(0.22));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  // The two zones meet 6 above the bed without a gap: a bed at 200 gives 0 to 194 for swimmers and
  // 194 to 300 for the seabed, where Fish may still appear.
  std::vector<Zone> zones = {
      zone(0, bed - 6, kUnderwater, {{Kind::Fish, 2}, {Kind::Jellyfish, 2}, {Kind::Turtle, 1.5}, {Kind::Bubbles, 1.5}},
           22, 22),
      zone(bed - 6, 300, kUnderwater,
           {{Kind::Coral, 2.5},
            {Kind::Shell, 2},
            {Kind::Starfish, 2},
            {Kind::Crab, 1.5},
            {Kind::Chest, 1},
            {Kind::Anchor, 0.8},
            {Kind::Rock, 1},
            {Kind::Seaweed, 1.5},
            {Kind::Fish, 1}},
           22, 26),
  };
  // Braced lists are evaluated from left to right, so the counts are drawn in the order written;
  // moving a rule changes the pictures a seed gives. The lowest bed, 250, still leaves the chest
  // or anchor a strip from 264 to 286.
  std::vector<FillRule> fills = {
      scatter({{Kind::Seaweed, 3}, {Kind::Coral, 3}}, -10, 490, bed - 30, bed + 30, rng.range(10, 13), 20, 24, 0.6),
      scatter({{Kind::Rock}}, 0, 480, bed - 10, 280, rng.range(3, 4), 18, 24, 0.7),
      scatter({{Kind::Coral, 2}, {Kind::Shell, 2}, {Kind::Starfish, 2}, {Kind::Crab, 1}}, 0, 480, bed + 10, 294,
              rng.range(10, 13), 20, 24, 0.75),
      scatter({{Kind::Chest, 1}, {Kind::Anchor, 1}}, 0, 480, bed + 14, 286, 1, 22, 24, 0.9),
      scatter({{Kind::Fish, 5}, {Kind::Jellyfish, 1}, {Kind::Turtle, 0.5}}, 0, 480, 12, bed, rng.range(13, 17), 18, 22,
              0.85),
      loosely(scatter({{Kind::Bubbles}}, 0, 480, 10, bed, rng.range(5, 7), 18, 20)),
  };
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{0, 50, 90});
}

}  // namespace ts::levelgen::themes
