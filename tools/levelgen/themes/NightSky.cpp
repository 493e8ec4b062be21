// A night sky: stars, planets and a rocket above dark hills and a sleeping village.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Landmarks.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

namespace {
// A faint band of the galaxy across the sky.
Painter milkyWay(uint64_t seed) {
  // The generator is made anew from the seed on each call, so painting again gives the same band.
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    const double y0 = r.uniform(20, 80), y1 = r.uniform(20, 120);
    // Nine glows stand 60 apart from x 0 to 480. Even the smallest radius, 40, overlaps its
    // neighbour, so they merge into one band along the line from y0 to y1.
    for (int i = 0; i < 9; ++i) {
      const double t = i / 8.0, x = t * 480, y = y0 + (y1 - y0) * t + r.uniform(-10, 10);
      paint::glow(cr, x, y, r.uniform(40, 70), {0.75, 0.7, 1.0}, 0.12);
    }
    // The specks stray up to 22 from that line, against 10 for the glow centres, which softens the
    // band's edge.
    for (int i = 0; i < 120; ++i) {
      const double t = r.uniform(), x = t * 480, y = y0 + (y1 - y0) * t + r.uniform(-22, 22);
      paint::circle(cr, x, y, r.uniform(0.4, 0.9));
      paint::fill(cr, {1, 1, 1}, r.uniform(0.3, 0.8));
    }
  };
}
}  // namespace

// The spots are ignored: unlike in the living room, nothing in the backdrop is built around them.
// The height h, picked from the layout, is the horizon from which sky, hills, zones and fills are
// measured.
std::unique_ptr<Composer> nightSky(const std::vector<Place>&, int layout, Rng& rng) {
  Mood mood = makeMood(rng.chance(0.7) ? MoodKind::Night : MoodKind::Dusk);
  // Layouts: a wide sky over low land; more land under a smaller sky; a hilltop.
  const double h = layout == 1 ? rng.uniform(140, 160) : layout == 2 ? rng.uniform(206, 222) : rng.uniform(170, 200);
  const Rgb land = mood.apply(hex(0x2F5A4A));

  auto bd = std::make_shared<LayeredBackdrop>();
  // The sky runs 40 below h, so a dip between the hills shows sky rather than a gap.
  bd->add(kSkyLayer, band::gradient(0, h + 40, mood.skyTop, mood.skyBottom));
  bd->add(kSkyLayer, milkyWay(rng.next()));
  bd->add(kSkyLayer, band::stars(rng.next(), 160, h, {1, 1, 0.95}));
  // Nights of one layout differ: an aurora or none, the far hills rounded or steep.
  Rng decor = rng.fork(0xA0AA);
  if (decor.chance(0.4)) {
    const uint64_t seed = decor.next();
    // The lowest h is 140, which still leaves 50 to 80 here, so the range cannot turn over.
    // Raising the 60 or lowering h eats into that.
    const double y = decor.uniform(50, h - 60);
    bd->add(kSkyLayer, band::aurora(seed, y, decor.chance(0.7) ? Rgb{0.45, 1.0, 0.7} : Rgb{0.75, 0.55, 1.0}));
  }
  // Both values are drawn into locals because C++ leaves the order of evaluating call arguments
  // open; two draws inside the call below could swap.
  const double farAmplitude = decor.uniform(8, 20);
  const int farWaves = decor.range(1, 3);
  // The farthest range is mixed half with the sky's lower colour, so it looks hazy. The three
  // ranges go from back to front, at h - 20, h and h + 40, as each covers the foot of the one
  // behind.
  bd->add(kFarLayer, band::hills(rng.next(), h - 20, farAmplitude, farWaves, mix(land, mood.skyBottom, 0.5),
                                 mix(land, mood.skyBottom, 0.4)));
  bd->add(kFarLayer, band::hills(rng.next(), h, 9, 3, lighten(land, 0.05), darken(land, 0.2)));
  bd->add(kFarLayer, band::hills(rng.next(), h + 40, 8, 2, lighten(land, 0.1), darken(land, 0.25)));
  bd->add(kAirLayer, band::vignette(0.2));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  // The bands share their edges, so no height is left without a zone. With h at 200 they are 0 to
  // 186, 186 to 230 and 230 to 300.
  std::vector<Zone> zones = {
      zone(0, h - 14, kSky,
           {{Kind::Star, 1},
            {Kind::Planet, 1},
            {Kind::Rocket, 1},
            {Kind::Balloon, 0.12},
            {Kind::Owl, 1},
            {Kind::Cloud, 1},
            {Kind::Kite, 1}},
           26, 26),
      zone(h - 14, h + 30, kGround | kSky,
           {{Kind::House, 3},
            {Kind::Pine, 2},
            {Kind::Tree, 1},
            {Kind::Tent, 1},
            {Kind::Windmill, 0.5},
            {Kind::Lighthouse, 0.4}},
           12, 13),
      zone(h + 30, 300, kGround | kSky,
           {{Kind::Tent, 1.5},
            {Kind::Lantern, 2},
            {Kind::Owl, 2},
            {Kind::Fox, 0.68},
            {Kind::Rabbit, 1.5},
            {Kind::Pine, 1},
            {Kind::Bush, 1},
            {Kind::StreetLamp, 1},
            {Kind::Mushroom, 1},
            {Kind::Cat, 1}},
           20, 24),
  };
  // Entries of a braced list are evaluated in order, so the rng.range draws happen from top to
  // bottom; moving a rule changes the counts of the others. The moon is held to the upper sky,
  // from 22 to 90 when h is 200.
  std::vector<FillRule> fills = {
      scatter({{Kind::Moon}}, 40, 440, 22, h * 0.45, 1, 16, 16, 1.0),
      scatter({{Kind::Star, 3}, {Kind::Planet, 1}}, 0, 480, 10, h - 30, rng.range(12, 16), 20, 24, 1.0),
      scatter({{Kind::Rocket, 1}, {Kind::Balloon, 1}, {Kind::Cloud, 1.5}}, 0, 480, 20, h - 40, rng.range(2, 3), 16, 18,
              1.0),
      scatter({{Kind::House, 3}, {Kind::Pine, 2}, {Kind::Tree, 1}}, 0, 480, h - 10, h + 26, rng.range(9, 12), 11, 13,
              0.6),
      scatter({{Kind::Pine, 2}, {Kind::Tree, 1}}, -20, 500, h + 40, 270, rng.range(3, 5), 20, 24, 0.75),
      scatter({{Kind::Tent, 1},
               {Kind::Lantern, 2},
               {Kind::StreetLamp, 1},
               {Kind::Owl, 1},
               {Kind::Fox, 1},
               {Kind::Rabbit, 1},
               {Kind::Bush, 1.5},
               {Kind::Mushroom, 1.5}},
              0, 480, h + 36, 292, rng.range(9, 12), 20, 24, 0.8),
      loosely(scatter({{Kind::Firefly}}, 0, 480, h + 10, 290, rng.range(8, 12), 20, 24)),
  };
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  // Night colours stay bright enough to read: only a light tint.
  mood.tintAmount *= 0.6;
  // The land colour and base.light were taken before the tint was weakened, so the backdrop keeps
  // the full mood and just the composer gets the lighter one.
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 4, 40});
}

}  // namespace ts::levelgen::themes
