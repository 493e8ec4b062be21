// A toy shelf: long wooden shelves of blocks, balls, robots and trains in a
// child's room, with kites and balloons on the starry wall.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/themes/Rooms.h"
#include "tools/levelgen/themes/Shelves.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Plans the shelves first, then gives the same plan to the painter and to the composer, so the
// drawn boards and the surfaces objects stand on agree. A change to the plan must come before both
// uses.
std::unique_ptr<Composer> toyShelf(const std::vector<Place>& spots, int layout, Rng& rng) {
  Mood mood = makeMood(MoodKind::Day);
  mood.light.shadowColor = hex(0x2A2040);
  const Rgb paper =
      rng.pick(std::vector<Rgb>{hex(0xCFE4F4), hex(0xF4DCE6), hex(0xE0F0D8), hex(0xF6EBC8), hex(0xDCD6F0)});
  const Rgb wood = rng.pick(std::vector<Rgb>{hex(0xE0B07A), hex(0xD09A68), hex(0xF0F0F0), hex(0x9CC8E0)});
  // Layouts: full-width shelves under bunting; short shelves on a patterned wall; shelves low under a frieze.
  ShelfPlan plan = planShelves(spots, {}, layout == 2 ? 70 : 40, 310, 400, wood, layout != 1, rng);

  auto bd = std::make_shared<LayeredBackdrop>();
  // This ink suits the paper colour only; it is drawn even when another paint replaces the paper
  // below, which keeps the later draws from rng in step.
  const Rgb ink = rng.pick(std::vector<Rgb>{hex(0xFFFFFF), darken(paper, 0.3)});
  WallPattern pattern = layout == 0 ? WallPattern::Stars : layout == 1 ? WallPattern::Dots : WallPattern::Stripes;
  // Some nurseries of each layout are papered otherwise.
  Rng decor = rng.fork(0x70F5);
  // Pattern and paint are drawn from the fork, so changing these choices does not shift the main
  // sequence.
  if (decor.chance(0.45))
    pattern = layout == 0 ? WallPattern::Diamonds : layout == 1 ? WallPattern::Beadboard : WallPattern::Dots;
  const Rgb paint = decor.chance(0.5) ? paper
                                      : decor.pick(std::vector<Rgb>{hex(0xCDEBE0), hex(0xF8D9C4), hex(0xF9EDB0),
                                                                    hex(0xD4E2F8), hex(0xE9D4F0), hex(0xF0F0EA)});
  // None of the alternative paints equals a paper colour, so this comparison tells which branch
  // was taken. A replaced paper gets a pattern in a darker shade of its own paint.
  bd->add(kSkyLayer, wall(0, 296, paint, paint == paper ? ink : darken(paint, 0.3), pattern, rng.next()));
  // Seed and height are drawn even for layout 1, which hangs no bunting, so that skipping it does
  // not shift later draws.
  const uint64_t buntingSeed = rng.next();
  const double buntingY = rng.uniform(4, 10);
  // Layout 2 hangs it 24 lower, at 28 to 34 instead of 4 to 10; its shelves start at 70 rather
  // than 40.
  if (layout != 1) bd->add(kSkyLayer, bunting(buntingSeed, layout == 2 ? buntingY + 24 : buntingY, brightColours()));
  bd->add(kFarLayer, shelfPainter(plan.shelves));
  bd->lightFrom(decor.chance(0.5) ? 40 : 440);  // a window out of sight, on either side
  bd->add(kAirLayer, band::vignette(0.15));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  std::vector<KindChoice> standing = {{Kind::Block, 3},     {Kind::Ball, 2},    {Kind::Teddy, 1.5}, {Kind::ToyCar, 2},
                                      {Kind::Top, 1.5},     {Kind::Robot, 1.5}, {Kind::Drum, 1.2},  {Kind::Train, 1.5},
                                      {Kind::Rings, 1.2},   {Kind::Dice, 1.5},  {Kind::Books, 1},   {Kind::Duck, 1},
                                      {Kind::Present, 0.8}, {Kind::Rocket, 0.8}};
  std::vector<KindChoice> onWall = {{Kind::Clock, 1}, {Kind::Frame, 1.5}};
  std::vector<FillRule> fills = {
      scatter({{Kind::Balloon, 2}, {Kind::Kite, 1}, {Kind::Star, 1}}, 10, 470, 22, 280, rng.range(5, 7), 15, 17, 0.9),
  };
  // The floor zone covers the whole height and reuses the shelf toys.
  std::vector<Zone> floor = {zone(0, 300, kFloor, standing, 16, 16)};
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  // The floor height of 400 must match the one given to planShelves. It lies below the zone's end
  // at 300, so spots within the zone count as above the floor. The list for seats is empty because
  // no fixed seat went into the plan.
  return std::make_unique<ShelfComposer>(plan, spots, 400, standing, onWall, std::vector<KindChoice>{}, base, mood,
                                         floor, fills, colours, Depth{0, 180, 180});
}

}  // namespace ts::levelgen::themes
