// A harbour: a town on the far shore, boats and a lighthouse, crates and barrels on the quay.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Texture.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

namespace {
// The quay from y down to the bottom edge: wooden planks, or dressed stone.
Painter quay(double y, Rgb wood, bool stone) {
  // Copies y, wood and stone into the painter, which runs after quay has returned. The light is
  // ignored, so the quay's shading is the same in any mood except through the colour passed in.
  return [=](cairo_t* cr, const Light&) {
    cairo_rectangle(cr, 0, y, 480, 296 - y);
    paint::fillLinear(cr, lighten(wood, 0.08), darken(wood, 0.12), 0, y, 0, 296);
    // The texture's seed is made from the position and colour, not drawn from a generator, so
    // painting the quay again gives the same boards or stones.
    if (stone)
      texture::courses(cr, 0, y + 2, 480, 296, wood, 30, 12, texture::seedOf(y, 3, wood));
    else
      texture::boards(cr, 0, y + 2, 480, 296, wood, 9, 0.08, texture::seedOf(y, 2, wood));
    // The edge is painted after the texture and ends where it begins: for y = 220 it covers 217 to
    // 222 and the texture starts at 222. It also reaches 3 above y, over the end of the water.
    cairo_rectangle(cr, 0, y - 3, 480, 5);
    paint::fillLinear(cr, lighten(wood, 0.15), darken(wood, 0.2), 0, y - 3, 0, y + 2);
    // Gives eight dark blocks, at x = 14, 76 and so on to 448. They start at y + 1 and so overlap
    // the edge by 1, which leaves no gap between them.
    for (double x = 14; x < 480; x += 62) {
      cairo_rectangle(cr, x, y + 1, 7, 9);
      paint::fill(cr, darken(wood, 0.35));
    }
  };
}
}  // namespace

// Builds the composer for a harbour from two levels: the horizon h, where the far shore lies, and
// quayY, where the water ends and the quay begins. The backdrop fills the space between them with
// water and hands the rest to the quay painter above. Zones and fill rules are tied to the same
// two levels, so boats stay on the water and crates on the quay. A change to either range must
// leave room for the water bands between them.
std::unique_ptr<Composer> harbour(const std::vector<Place>&, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {4, 2, 2.5, 2, 1.2, 0.5});
  // Layouts: a wide basin; a quay close up; a far horizon over a long basin.
  const double h = layout == 2 ? rng.uniform(60, 70) : rng.uniform(74, 98);
  // The tightest basin is in layout 1: h = 98 and quayY = 176 still leave the main water zone 112
  // to 170.
  const double quayY = layout == 1   ? rng.uniform(176, 196)
                       : layout == 2 ? rng.uniform(236, 248)
                                     : rng.uniform(206, 232);
  const Rgb sea = oneOf(rng, mood, {0x2E86B8, 0x2A7FA8, 0x3A8FC4, 0x2F7E9A});
  const Rgb wood = oneOf(rng, mood, {0xA57A52, 0x9A7050, 0xB08A60});

  auto bd = std::make_shared<LayeredBackdrop>();
  addSky(*bd, mood, h, rng);
  bd->add(kSkyLayer, band::hills(rng.next(), h - 8, 10, 2, mix(hex(0x6F9A6A), mood.haze, 0.55),
                                 mix(hex(0x6F9A6A), mood.haze, 0.45)));
  bd->add(kFarLayer, band::water(rng.next(), h + 4, quayY, mix(sea, mood.haze, 0.3), darken(sea, 0.15), {1, 1, 1}, 80));
  // Some quays of each layout are built of stone.
  Rng decor = rng.fork(0x9A1);
  // The wood colour was already drawn from rng, and the stone colour comes from decor only when
  // needed, so building in stone leaves later draws from rng alone.
  const bool stone = decor.chance(0.4);
  bd->add(kGroundLayer, quay(quayY, stone ? oneOf(decor, mood, {0xA8A398, 0x9C9A94, 0xB5A890}) : wood, stone));
  bd->add(kAirLayer, band::vignette(0.16));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  // The zones share their limits: h = 80 and quayY = 220 give 0 to 78, 78 to 94, 94 to 214 and 214
  // to 300. The middle two allow the water surface where the others allow sky or ground.
  std::vector<Zone> zones = {
      zone(0, h - 2, kSky, {{Kind::Gull, 1}, {Kind::Cloud, 1}, {Kind::Kite, 1}, {Kind::Balloon, 0.12}}, 22, 22),
      zone(h - 2, h + 14, kWaterSurface | kSky, {{Kind::Sailboat, 2}, {Kind::Buoy, 1}, {Kind::Gull, 1}}, 11, 12),
      zone(h + 14, quayY - 6, kWaterSurface | kSky,
           {{Kind::Sailboat, 3}, {Kind::Buoy, 2}, {Kind::Lifebuoy, 1}, {Kind::Duck, 1}, {Kind::Gull, 1}}, 14, 19),
      zone(quayY - 6, 300, kGround | kSky,
           {{Kind::Crate, 2},
            {Kind::Barrel, 2},
            {Kind::Anchor, 1.5},
            {Kind::Lifebuoy, 1.5},
            {Kind::Lantern, 1},
            {Kind::Cat, 1},
            {Kind::Bucket, 1},
            {Kind::Chest, 0.7},
            {Kind::Fish, 0.7},
            {Kind::Crab, 0.7}},
           21, 25),
  };
  // Houses keep to h - 15 to h - 9, around the far hills' base line at h - 8. Gulls may come down
  // to h + 20, over the water. Crates start at quayY + 4, clear of the quay's edge, which ends at
  // quayY + 2.
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 10, h - 28, rng.range(2, 4), 11, 14, 1.0),
      scatter({{Kind::Gull}}, 0, 480, 12, h + 20, rng.range(3, 5), 11, 14, 1.2),
      scatter({{Kind::House}}, 0, 480, h - 15, h - 9, rng.range(8, 11), 7, 8, 0.45),
      scatter({{Kind::Lighthouse}}, 10, 470, h - 20, h - 12, 1, 13, 14, 1.0),
      scatter({{Kind::Sailboat, 3}, {Kind::Buoy, 1.5}}, 0, 480, h + 12, quayY - 16, rng.range(7, 9), 11, 18, 0.7),
      scatter({{Kind::Duck}, {Kind::Lifebuoy}}, 0, 480, h + 30, quayY - 10, rng.range(2, 3), 16, 18, 0.9),
      scatter({{Kind::Crate, 3},
               {Kind::Barrel, 3},
               {Kind::Anchor, 1},
               {Kind::Lifebuoy, 1},
               {Kind::Lantern, 1},
               {Kind::Bucket, 1}},
              0, 480, quayY + 4, 292, rng.range(14, 17), 19, 24, 0.7),
      scatter({{Kind::Cat, 1}, {Kind::Fish, 1}, {Kind::Crab, 1}, {Kind::Chest, 0.5}}, 0, 480, quayY + 8, 290,
              rng.range(2, 4), 20, 24, 0.9),
  };
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  // Only h goes into the depth; the composer learns of the quay through the zones, the fill rules
  // and the backdrop.
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 3, 40});
}

}  // namespace ts::levelgen::themes
