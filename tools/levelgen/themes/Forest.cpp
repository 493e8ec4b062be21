// A forest: rows of trees fading into the distance, a stream, mushrooms and animals.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Builds the composer for a forest whose tree lines lose haze as they come nearer, with a stream,
// a path or a clearing chosen by layout. One flag for autumn steers the leaf and floor colours
// here and the colours of trees and bushes placed later. The stream's course is worked out once
// and used twice: the backdrop paints it and the composer receives it through setStream, so both
// follow the same bends. Scenery that only some woods have draws from decor, which keeps the
// sequence of rng steady.
std::unique_ptr<Composer> forest(const std::vector<Place>&, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {4, 3, 2.5, 0.8, 1, 0});
  // Layouts: a stream through the wood; a path; a clearing with neither.
  const double h = layout == 2 ? rng.uniform(100, 116) : rng.uniform(70, 98);
  // Settled before the palettes because both depend on it. Each palette makes one pick in either
  // season, so the season does not change how many colours are picked.
  const bool autumn = rng.chance(0.35);
  const Rgb leaves =
      autumn ? oneOf(rng, mood, {0xD9822B, 0xC8612E, 0xE0A03A}) : oneOf(rng, mood, {0x3F8F4A, 0x357F50, 0x4A9A45});
  const Rgb floor = autumn ? oneOf(rng, mood, {0xB5A04A, 0xA89A50}) : oneOf(rng, mood, {0x7DAF4A, 0x6FA848, 0x86B45A});
  const bool stream = layout == 0;

  auto bd = std::make_shared<LayeredBackdrop>();
  addSky(*bd, mood, h, rng);
  // Woods of one layout differ: a far hill or none, the far trees pointed or round, tall or low.
  Rng decor = rng.fork(0xF0E5);
  // Stays green in autumn too and skips mood.apply. The mood reaches it through haze instead,
  // which has a share of at least 0.6 wherever this colour is used.
  const Rgb farWood = hex(0x3A7A5A);
  if (decor.chance(0.45)) {
    // Seed, base, amplitude and waves are drawn in separate steps since C++ leaves the order of a
    // call's arguments open. Drawn inside the call, the same seed could give another hill with
    // another compiler.
    const uint64_t seed = decor.next();
    const double base = h - decor.uniform(22, 34), amplitude = decor.uniform(8, 14);
    const int waves = decor.range(1, 2);
    bd->add(kSkyLayer,
            band::hills(seed, base, amplitude, waves, mix(farWood, mood.haze, 0.78), mix(farWood, mood.haze, 0.7)));
  }
  const bool farPointed = decor.chance(0.6);
  // This call may hold two draws because they come from different generators, so their order
  // cannot matter. Only the chosen height range is drawn: 40 to 56 for pointed trees, 28 to 42 for
  // round ones.
  bd->add(kSkyLayer, band::treeLine(rng.next(), h - 10, farPointed ? decor.uniform(40, 56) : decor.uniform(28, 42),
                                    farPointed, mix(farWood, mood.haze, 0.7), mix(farWood, mood.haze, 0.6)));
  const uint64_t midSeed = rng.next(), nearSeed = rng.next();
  const bool midPointed = rng.chance(0.5), nearPointed = rng.chance(0.5);
  // The middle line sits at h + 8 with 0.45 and 0.35 of haze, the near one at h + 24 with 0.2 and
  // none. They are added from back to front, so the nearer trees overlap the farther.
  bd->add(kFarLayer,
          band::treeLine(midSeed, h + 8, 46, midPointed, mix(leaves, mood.haze, 0.45), mix(leaves, mood.haze, 0.35)));
  bd->add(kFarLayer,
          band::treeLine(nearSeed, h + 24, 36, nearPointed, mix(leaves, mood.haze, 0.2), darken(leaves, 0.1)));
  bd->add(kFarLayer, band::hills(rng.next(), h + 30, 4, 2, lighten(floor, 0.05), darken(floor, 0.15)));
  // Start, end and seed are drawn for each layout, even a clearing without a track, so the flecks
  // and counts below keep their place in the sequence. With sx = 90 the lower end may fall at -60,
  // outside the picture.
  const double sx = rng.uniform(90, 390);
  const double sxBottom = sx + rng.uniform(-150, 150);
  const uint64_t trailSeed = rng.next();
  const band::TrailCourse brook = band::TrailCourse::wind(trailSeed, h + 32, sx, sxBottom, 10, 80);
  // The clearing takes both the chance of a track and its seed from decor, so having one does not
  // disturb rng. The path reuses trailSeed, which was drawn above.
  if (layout == 2) {
    // a clearing: no way through, or a faint track across it
    if (decor.chance(0.45))
      bd->add(kFarLayer, band::trail(decor.next(), h + 32, sx, sxBottom, 6, 40, mood.apply(hex(0xB8A070)),
                                     mood.apply(hex(0x9A8458))));
  } else if (stream)
    bd->add(kFarLayer, band::trail(brook, mood.apply(hex(0x6EC3E8)), mood.apply(hex(0x8A7A5A))));
  else
    bd->add(kFarLayer,
            band::trail(trailSeed, h + 32, sx, sxBottom, 10, 70, mood.apply(hex(0xC9A877)), mood.apply(hex(0xA88A5E))));
  bd->add(kGroundLayer, band::flecks(rng.next(), h + 36, 296, 110, darken(floor, 0.25), 0.35, 4));
  bd->add(kAirLayer, band::vignette(0.2));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  // Matches the base line of the forest floor painted above. With h = 80, g is 110 and the zones
  // meet at 84 and 130.
  const double g = h + 30;
  auto kinds = std::vector<KindChoice>{
      {Kind::Mushroom, 2.5}, {Kind::Fern, 1.5}, {Kind::Hedgehog, 1.5}, {Kind::Fox, 1.5},  {Kind::Rabbit, 1.5},
      {Kind::Snail, 1},      {Kind::Owl, 1},    {Kind::Rock, 1},       {Kind::Flower, 1}, {Kind::Ladybug, 1},
      {Kind::Tent, 0.6},     {Kind::Bush, 1},   {Kind::Lantern, 0.4}};
  std::vector<Zone> zones = {
      zone(0, h + 4, kSky,
           {{Kind::Bird, 1}, {Kind::Owl, 1}, {Kind::Butterfly, 0.4}, {Kind::Cloud, 1}, {Kind::Balloon, 0.12}}, 24, 24),
      zone(h + 4, g + 20, kGround | kSky,
           {{Kind::Pine, 2},
            {Kind::Tree, 2},
            {Kind::Owl, 1},
            {Kind::Fox, 0.45},
            {Kind::Rabbit, 1},
            {Kind::Bush, 1},
            {Kind::Tent, 1}},
           13, 15),
      zone(g + 20, 300, kGround | kSky, kinds, 20, 26),
  };
  // The larger trees range from -20 to 500, so some may be cut by the sides of the picture. Their
  // band starts at g + 20, where the nearest zone starts, and stops at 250, short of the bottom
  // edge.
  std::vector<FillRule> fills = {
      scatter({{Kind::Bird}}, 0, 480, 10, h - 10, rng.range(1, 3), 11, 13, 1.2),
      scatter({{Kind::Pine, 2}, {Kind::Tree, 2}}, 0, 480, h + 6, g + 10, rng.range(8, 11), 13, 15, 0.55),
      scatter({{Kind::Pine, 2}, {Kind::Tree, 2}}, -20, 500, g + 20, 250, rng.range(4, 6), 22, 28, 0.7),
      scatter({{Kind::Bush, 2}, {Kind::Fern, 3}}, 0, 480, g + 4, 292, rng.range(8, 11), 16, 22, 0.7),
      scatter({{Kind::Mushroom, 3}, {Kind::Flower, 2}, {Kind::Rock, 1.5}, {Kind::Snail, 1}, {Kind::Ladybug, 1}}, 0, 480,
              g + 10, 294, rng.range(12, 15), 20, 26, 0.7),
      scatter({{Kind::Fox, 1}, {Kind::Rabbit, 1.5}, {Kind::Hedgehog, 1}, {Kind::Owl, 0.7}, {Kind::Tent, 0.4}}, 0, 480,
              g + 16, 288, rng.range(3, 5), 18, 24, 0.9),
      scatter({{Kind::Butterfly}}, 0, 480, g - 20, 270, rng.range(2, 4), 20, 22, 1.0),
      // A ring of mushrooms round a fern in a clearing (at the campsite, a camp round its lantern).
      around(scatter({{Kind::Fern}, {Kind::Mushroom, 3}, {Kind::Snail, 1}, {Kind::Ladybug, 1}}, 60, 420, g + 40, 270,
                     rng.range(4, 6), 20, 24, 0.45),
             layout == 2 ? 3.0 : 2.4),
      loosely(scatter({{Kind::Grass}}, 0, 480, g + 10, 296, 18, 14, 18)),
  };
  // The flag is captured by value because the composer calls this after the function has returned;
  // a reference would dangle.
  auto colours = [autumn](Kind k, Rng& r) {
    Colours c = defaultColours(k, r);
    // Only the first colour of trees and bushes is replaced, after the defaults are in place, so
    // their other colours stay. Pines keep their defaults in autumn. The extra pick moves r on by
    // one for these two kinds alone.
    if (autumn && (k == Kind::Tree || k == Kind::Bush))
      c.c1 = r.pick(std::vector<Rgb>{hex(0xE07B2A), hex(0xD2552F), hex(0xE8A83A), hex(0xB8842E)});
    return c;
  };
  auto composer = std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 4, 40});
  // Only layout 0 hands over the course, since the others paint no water along it. The pointer is
  // still a ZonedComposer here and becomes a Composer on return.
  if (stream) composer->setStream(brook);
  return composer;
}

}  // namespace ts::levelgen::themes
