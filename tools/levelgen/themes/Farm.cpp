// A meadow farm: rolling hills under an open sky, a barn, animals and hay.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Landmarks.h"
#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Builds the composer for a meadow farm by fixing a mood and a horizon h, then measuring the
// hills, trail and placement ranges from h. The backdrop is stacked from far to near, and the
// zones and fill rules reuse the same h, so things stand on the ground painted for them. Main
// choices are drawn from rng in a fixed sequence and optional scenery from the forked decor, so a
// draw added to rng changes what comes after it. The list of places is not used.
std::unique_ptr<Composer> farm(const std::vector<Place>&, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {5, 2, 2.5, 1.5, 0.6, 0});
  // Layouts: a meadow with a trail; a high meadow without one; a low horizon under a big sky.
  const double h = layout == 1 ? rng.uniform(72, 90) : layout == 2 ? rng.uniform(126, 142) : rng.uniform(94, 124);
  const Rgb grass = mood.apply(rng.pick(std::vector<Rgb>{hex(0x8CC152), hex(0x7DB84A), hex(0x9CCB5B), hex(0xA7C957)}));
  const Rgb field = mood.apply(rng.pick(std::vector<Rgb>{hex(0xE3C567), hex(0xC9D86A), hex(0xD8B45A), hex(0xB5CF6B)}));
  // Drawn even for layout 1, which has no trail to colour, so that the draws after it do not
  // depend on the layout.
  const Rgb dirt = mood.apply(rng.pick(std::vector<Rgb>{hex(0xD9B98A), hex(0xCFAE7E), hex(0xE0C59A)}));

  auto bd = std::make_shared<LayeredBackdrop>();
  // The gradient runs 30 past the horizon because the hills painted over it rise and fall: with h
  // = 100 the sky reaches 130, while the far hills are based at 84 and the field at 97.
  bd->add(kSkyLayer, band::gradient(0, h + 30, mood.skyTop, mood.skyBottom));
  if (mood.stars) bd->add(kSkyLayer, band::stars(rng.next(), 60, h, {1, 1, 0.95}));
  // One x serves both the disc and the light, so shading agrees with the sun or moon in the
  // picture. The height scales with the horizon: h = 100 gives 25 to 60, which keeps the disc in
  // the sky.
  const double sunX = rng.uniform(40, 440);
  const double sunY = rng.uniform(h * 0.25, h * 0.6);
  bd->add(kSkyLayer, band::sunDisc(sunX, sunY, mood.moon ? 11 : 14, mood.sunColor, mood.moon));
  bd->lightFrom(sunX);
  addMountains(*bd, mood, h - 10, rng);
  // Distance is shown by haze: these hills take 0.6 and 0.45 of it, the field 0.25 and 0.1, and
  // the near meadow none. Keep the shares falling from far to near.
  bd->add(kFarLayer, band::hills(rng.next(), h - 16, 12, 2, mix(grass, mood.haze, 0.6), mix(grass, mood.haze, 0.45)));
  // Farms of one layout differ: a far barn or windmill over the hills, a field ploughed or not.
  Rng decor = rng.fork(0xFA53);
  if (decor.chance(0.55)) {
    const bool windmill = decor.chance(0.45);
    // The two values are drawn left to right, x first. A windmill is a quarter taller, so 20
    // becomes 25. Its foot at h + 2 is below the field's base line at h - 3, and the field is
    // added afterwards to cover it.
    const double x = decor.uniform(30, 450), height = decor.uniform(17, 24) * (windmill ? 1.25 : 1);
    bd->add(kFarLayer, band::farSilhouette(x, h + 2, height, windmill, mix(darken(grass, 0.5), mood.haze, 0.5)));
  }
  // Taken before the choice between furrows and plain hills, so either branch uses the same seed
  // and rng moves on by one draw in both.
  const uint64_t fieldSeed = rng.next();
  const Rgb fieldTop = mix(field, mood.haze, 0.25), fieldBottom = mix(field, mood.haze, 0.1);
  if (decor.chance(0.5))
    bd->add(kFarLayer, band::furrowedHills(fieldSeed, h - 3, 8, 3, fieldTop, fieldBottom, darken(field, 0.22)));
  else
    bd->add(kFarLayer, band::hills(fieldSeed, h - 3, 8, 3, fieldTop, fieldBottom));
  bd->add(kFarLayer, band::hills(rng.next(), h + 14, 6, 2, lighten(grass, 0.08), darken(grass, 0.14)));
  // The trail's course and seed are drawn for each layout, though layout 1 paints no trail;
  // otherwise the flecks and counts below would shift with the layout. The lower end may leave the
  // 480-wide picture, as 120 - 140 gives -20.
  const double trailX = rng.uniform(120, 360);
  const double trailBottom = trailX + rng.uniform(-140, 140);
  const uint64_t trailSeed = rng.next();
  if (layout != 1)
    bd->add(kFarLayer, band::trail(trailSeed, h + 16, trailX, trailBottom, 8, 70, dirt, darken(dirt, 0.15)));
  bd->add(kGroundLayer, band::flecks(rng.next(), h + 24, 296, 90, darken(grass, 0.22), 0.35, 4));
  bd->add(kAirLayer, band::vignette(0.16));

  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  const double g = h + 12;  // where the near meadow starts
  // Each zone starts where the one above ends, leaving no gap or overlap. With h = 100, g is 112
  // and the zones are 0 to 94, 94 to 142 and 142 to 300.
  std::vector<Zone> zones = {
      zone(0, h - 6, kSky,
           {{Kind::Bird, 1}, {Kind::Cloud, 1}, {Kind::Balloon, 0.12}, {Kind::Kite, 1}, {Kind::Butterfly, 0.4}}, 22, 22),
      zone(h - 6, g + 30, kGround | kSky,
           {{Kind::Tree, 2},
            {Kind::Sheep, 2},
            {Kind::Cow, 1.5},
            {Kind::HayBale, 1.5},
            {Kind::House, 1},
            {Kind::Bush, 1.5},
            {Kind::Windmill, 0.7},
            {Kind::Pine, 0.7}},
           12, 14),
      zone(g + 30, 300, kGround | kSky,
           {{Kind::Cow, 2},
            {Kind::Sheep, 2},
            {Kind::Chicken, 2},
            {Kind::HayBale, 1.5},
            {Kind::Pumpkin, 1.5},
            {Kind::Flower, 1.5},
            {Kind::Tulip, 1},
            {Kind::Bush, 1},
            {Kind::Duck, 1},
            {Kind::Rabbit, 1},
            {Kind::Birdhouse, 0.7},
            {Kind::Mushroom, 0.5}},
           17, 22),
  };
  // A braced list is evaluated in order and each entry makes at most one draw, so the counts do
  // not depend on the compiler. The two fence rows keep apart, at g + 14 to g + 50 and from g +
  // 60. The picnic's chance is drawn after these counts and so leaves them alone.
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 14, h - 36, rng.range(3, 5), 12, 15, 1.0),
      scatter({{Kind::Bird}}, 0, 480, 15, h - 30, rng.range(2, 4), 10, 12, 1.2),
      scatter({{Kind::Tree, 3}, {Kind::Pine, 1.5}, {Kind::Bush, 1}}, 0, 480, h - 12, h + 4, rng.range(10, 14), 8, 10,
              0.55),
      scatter({{Kind::Barn, 2}, {Kind::Silo, 1}, {Kind::Windmill, 1}, {Kind::House, 1.5}}, 20, 460, h, h + 18,
              rng.range(2, 3), 16, 19, 0.7),
      inRow(scatter({{Kind::Fence}}, 0, 480, g + 14, g + 50, rng.range(4, 7), 13, 15)),
      inRow(scatter({{Kind::Fence}}, 0, 480, g + 60, 240, rng.range(3, 5), 16, 18)),
      scatter({{Kind::Cow, 2}, {Kind::Sheep, 3}, {Kind::Chicken, 2}, {Kind::Duck, 1}}, 0, 480, g + 8, 280,
              rng.range(9, 12), 12, 19, 0.75),
      scatter({{Kind::HayBale, 2}, {Kind::Pumpkin, 2}, {Kind::Bush, 2}, {Kind::Tree, 1.5}, {Kind::Rock, 1}}, 0, 480,
              g + 5, 285, rng.range(8, 11), 12, 20, 0.75),
      scatter({{Kind::Flower, 3}, {Kind::Tulip, 2}, {Kind::Mushroom, 1}, {Kind::Butterfly, 1}}, 0, 480, g + 40, 292,
              rng.range(10, 14), 12, 15, 0.7),
      loosely(scatter({{Kind::Grass}}, 0, 480, g + 10, 296, 26, 11, 15)),
  };
  // Some days a picnic in the meadow: a cloth with a basket and plates on it.
  if (rng.chance(0.5))
    fills.insert(fills.begin() + 1,
                 spreadOn(scatter({{Kind::PicnicCloth}, {Kind::Basket, 1}, {Kind::Plate, 1.2}, {Kind::FruitBowl, 1}},
                                  40, 440, g + 60, 268, 3, 18, 22),
                          0.8));
  // Captures nothing and draws from the generator it is given, so it holds no reference to this
  // function's locals once they are gone.
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  return std::make_unique<ZonedComposer>(base, mood, zones, fills, colours, Depth{h, 4, 40});
}

}  // namespace ts::levelgen::themes
