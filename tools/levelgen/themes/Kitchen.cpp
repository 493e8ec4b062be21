// A kitchen: tiled wall, open shelves of jars and pots, a counter with the
// kettle and the fruit bowl, cupboards below.
#include <algorithm>
#include <utility>

#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/themes/Rooms.h"
#include "tools/levelgen/themes/Shelves.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Builds the composer for a kitchen around a counter, whose height sets the floor, the tiles and
// the hanging space. A shelf plan is made from the given spots and the counter, then recoloured,
// and completed once the place of a window is known. Only then is it painted and passed to the
// composer, so picture and placement use the same shelves. The furnishing draws from decor, apart
// from the base colours and measures taken from rng.
std::unique_ptr<Composer> kitchen(const std::vector<Place>& spots, int layout, Rng& rng) {
  Mood mood = makeMood(MoodKind::Day);
  // The daylight mood is fixed, not drawn, and its shadows are replaced with a brown of strength
  // 0.3. This has to come before the light is copied into the scene below.
  mood.light.shadowColor = hex(0x3A2A20);
  mood.light.shadow = 0.3;
  const Rgb wallC = rng.pick(std::vector<Rgb>{hex(0xF4EBDD), hex(0xE3EEF0), hex(0xF6E3D3), hex(0xE9F0E0)});
  const Rgb tileC = rng.pick(std::vector<Rgb>{hex(0xCFE3EA), hex(0xF2F2F2), hex(0xD9E8D2), hex(0xF0D9C8)});
  const Rgb wood = rng.pick(std::vector<Rgb>{hex(0xB9895A), hex(0xA8784E), hex(0xC89C6C), hex(0x8FB0C8)});
  const Rgb cupboard = rng.pick(std::vector<Rgb>{hex(0x7FA8B8), hex(0xC8A47A), hex(0x9BB88A), hex(0xE0D2B8)});
  // Layouts: a counter with a window; a high counter under a tiled wall; a low counter, open wall.
  const double counter = layout == 1   ? rng.uniform(206, 222)
                         : layout == 2 ? rng.uniform(246, 256)
                                       : rng.uniform(226, 244);

  Shelf top;
  // The counter runs from -10 to 490, so its ends lie outside the 480-wide picture.
  top.y = counter, top.x0 = -10, top.x1 = 490, top.style = ShelfStyle::Counter, top.colour = cupboard;
  // The highest counter value, 256, puts the floor at 292, so the cap of 300 takes effect only if
  // the ranges above are raised beyond 264.
  const double floorY = std::min(300.0, counter + 36);
  ShelfPlan plan = planShelves(spots, {top}, 44, floorY - 16, floorY, wood, false, rng);
  for (auto& s : plan.shelves)
    if (s.y > counter + 4) s.colour = darken(cupboard, 0.2);

  // The kitchen's furnishing, so that kitchens of one layout differ: the paint
  // or paper of the wall, the tiles, the cupboards, the floor.
  Rng decor = rng.fork(0xD3C0);
  // Half the time the colour already drawn from rng is kept; otherwise decor picks another. The
  // tiles below work the same way.
  const Rgb wallPaint =
      decor.chance(0.5)
          ? wallC
          : decor.pick(std::vector<Rgb>{hex(0xD5E0C8), hex(0xCCDAE6), hex(0xF3E3B6), hex(0xEFCFC0), hex(0xE2E0DA)});
  const Rgb tiles =
      decor.chance(0.5)
          ? tileC
          : decor.pick(std::vector<Rgb>{hex(0xA9CFCB), hex(0xF7F3E8), hex(0xB7CCE0), hex(0xEBD9A8), hex(0xD6E6D2)});
  // An entry listed twice is twice as likely: Plain has two of six places, a third of the picks.
  // The lists below use this too, with Subway at two of four and the cupboard colour at two of
  // nine.
  const WallPattern upper =
      decor.pick(std::vector<WallPattern>{WallPattern::Plain, WallPattern::Plain, WallPattern::Stripes,
                                          WallPattern::Dots, WallPattern::Beadboard, WallPattern::Diamonds});
  const WallPattern lower = decor.pick(
      std::vector<WallPattern>{WallPattern::Tiles, WallPattern::Subway, WallPattern::Subway, WallPattern::Mosaic});
  const Rgb doors = decor.pick(std::vector<Rgb>{cupboard, cupboard, hex(0x4A6A86), hex(0x9A4A44), hex(0x6E8B6B),
                                                hex(0xB9895A), hex(0xEDE6D6), hex(0xC8A47A), hex(0x9BB88A)});
  const Rgb worktop =
      decor.pick(std::vector<Rgb>{hex(0xF2F0EB), hex(0xF2F0EB), hex(0xC8965E), hex(0x6A7078), hex(0xE6DCC8)});
  // The order of the two tests matters, as a counter-style shelf under the worktop level meets
  // both and must end up with the darker colour. With the counter at 230, shelves below 234 are
  // darkened and the counter itself is not.
  for (auto& s : plan.shelves) {
    if (s.style == ShelfStyle::Counter) s.colour = doors, s.top = worktop;
    if (s.y > counter + 4) s.colour = darken(doors, 0.2);
  }

  auto bd = std::make_shared<LayeredBackdrop>();
  bd->add(kSkyLayer, wall(0, counter, wallPaint, darken(wallPaint, 0.2), upper, rng.next()));
  // Tiles are added after the painted wall and cover its lower part. Layout 1 tiles higher: a
  // counter at 210 and a draw of 130 put the top at 80, where the other layouts stay within 90 of
  // the counter.
  const double tilesTop = counter - (layout == 1 ? rng.uniform(120, 150) : rng.uniform(60, 90));
  bd->add(kSkyLayer, wall(tilesTop, counter, tiles, darken(tiles, 0.25), lower, rng.next()));
  std::vector<std::array<double, 4>> glass;
  // Without a window of its own the room is lit from one out of sight, on either side.
  bd->lightFrom(decor.chance(0.5) ? 40 : 440);
  if (layout == 0) {
    const double ww = rng.uniform(90, 120), wh = rng.uniform(60, 80);
    // A window is not certain even in layout 0, since the search may find no place. Then glass
    // stays empty and the light set above remains. If one is found, the light moves to its middle:
    // x = 100 and a width of 100 give 150.
    if (const auto g = windowPlace(plan, spots, ww, wh, 40, 330, 26, 50, rng)) {
      glass.push_back(*g);
      bd->lightFrom((*g)[0] + ww / 2);
      bd->add(kSkyLayer, roomWindow((*g)[0], (*g)[1], ww, wh, hex(0x7EC0EE), rng.pick(brightColours()), false));
    }
  }
  // Needs the window's place, so it comes after the search, and before shelfPainter, which must be
  // given the finished shelves.
  shelveUnheld(plan, spots, floorY, glass, wood, rng);
  bd->add(kFarLayer, shelfPainter(plan.shelves));
  // Drawn from rng even when decor chooses tiles instead, so the counts of the fill rules stay the
  // same.
  const Rgb boards = rng.pick(std::vector<Rgb>{hex(0xC8A27A), hex(0xB0B8C0), hex(0xD8C8B0)});
  if (decor.chance(0.45)) {
    const auto pair = decor.pick(std::vector<std::pair<Rgb, Rgb>>{
        {hex(0xF2F0EA), hex(0x3A3A44)}, {hex(0xE8DCC8), hex(0xB8643C)}, {hex(0xF2F2F2), hex(0x6C8EBF)}});
    bd->add(kFarLayer, floorTiles(floorY, pair.first, pair.second, decor.chance(0.7)));
  } else {
    bd->add(kFarLayer, floorBoards(floorY, boards, {}, false));
  }
  bd->add(kAirLayer, band::vignette(0.15));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  std::vector<KindChoice> standing = {
      {Kind::Jar, 3},      {Kind::Bottle, 2},    {Kind::Pot, 1.5},   {Kind::Kettle, 1.2}, {Kind::Cup, 2},
      {Kind::Plate, 1.2},  {Kind::FruitBowl, 1}, {Kind::Fruit, 1.5}, {Kind::Cake, 0.8},   {Kind::PottedPlant, 1},
      {Kind::Candle, 0.5}, {Kind::Pan, 0.7},     {Kind::Books, 0.5}};
  std::vector<KindChoice> onWall = {{Kind::Clock, 1}, {Kind::Frame, 1.5}, {Kind::Plate, 1}};
  // A rack of plates in a row high on the wall, then the rest hung around it.
  std::vector<FillRule> fills = {
      inRow(scatter({{Kind::Plate}}, 10, 300, 20, std::max(24.0, counter - 120), rng.range(3, 4), 14, 15)),
      scatter({{Kind::Clock, 1}, {Kind::Frame, 1.5}, {Kind::Plate, 1}, {Kind::Pan, 1}}, 10, 470, 20, counter - 26,
              rng.range(8, 11), 14, 17, 0.85),
  };
  std::vector<Zone> floor = {zone(
      floorY - 12, 300, kFloor,
      {{Kind::Cat, 2}, {Kind::PottedPlant, 2}, {Kind::Bucket, 1}, {Kind::Pot, 1}, {Kind::Ball, 0.5}, {Kind::Crate, 1}},
      22, 24)};
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  // Added before the composer is built from the list, and drawn last, after the counts of the wall
  // rules.
  fills.push_back(scatter({{Kind::Cat, 1}, {Kind::PottedPlant, 2}, {Kind::Crate, 1}, {Kind::Bucket, 1}}, 0, 480,
                          floorY + 4, 294, rng.range(2, 4), 22, 24, 0.9));
  auto composer = std::make_unique<ShelfComposer>(plan, spots, floorY, standing, onWall, std::vector<KindChoice>{},
                                                  base, mood, floor, fills, colours, Depth{0, 140, 140});
  // Passes on the same window areas the shelves were planned around; the list is empty when the
  // room has no window.
  composer->setGlass(glass);
  return composer;
}

}  // namespace ts::levelgen::themes
