// A living room: wallpaper, a window, bookshelves and pictures, a sofa with
// cushions, a rug on the wooden floor.
#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/themes/Rooms.h"
#include "tools/levelgen/themes/Shelves.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

// Builds the room from the sofa outward: its seat goes into the shelf plan first, the window is
// then fitted around the spots no shelf took, and leftovers near the sofa get furniture of their
// own. Each step reads what the one before decided, and all draw from the same rng, so moving a
// draw changes the rest of the room.
std::unique_ptr<Composer> livingRoom(const std::vector<Place>& spots, int layout, Rng& rng) {
  const bool evening = rng.chance(0.35);
  Mood mood = makeMood(MoodKind::Day);
  // The evening tint goes in before the first mood.apply, because paper, wood and sofa are
  // computed once below and not revisited.
  if (evening) mood.tint = hex(0xFFD9B0), mood.tintAmount = 0.35, mood.lit = true, mood.light.evening = true;
  mood.light.shadowColor = hex(0x3A2A30);
  const Rgb paper =
      mood.apply(rng.pick(std::vector<Rgb>{hex(0xEAD9C6), hex(0xD8E4E0), hex(0xE8D0D8), hex(0xDCD8EC), hex(0xF0E4C8)}));
  const WallPattern pattern =
      rng.pick(std::vector<WallPattern>{WallPattern::Stripes, WallPattern::Dots, WallPattern::Plain});
  const Rgb wood = mood.apply(rng.pick(std::vector<Rgb>{hex(0xB98A5E), hex(0xA0704A), hex(0xC89A6A)}));
  const Rgb sofa =
      mood.apply(rng.pick(std::vector<Rgb>{hex(0x4F7FA8), hex(0x8A5A8A), hex(0x5A9A7A), hex(0xC8704A), hex(0x9A9AA8)}));
  const double floorY = rng.uniform(246, 262);
  // y grows downwards, so the seat lies 22 to 30 above the floor line, somewhere between 216 and
  // 240.
  const double seatY = floorY - rng.uniform(22, 30);
  // Layouts: the sofa on the left, on the right, or in the middle.
  const double sofaX = layout == 0 ? rng.uniform(-20, 40) : layout == 1 ? rng.uniform(200, 250) : rng.uniform(90, 140);

  // To the planner the sofa is one more shelf. Passed as the single fixed one, it keeps index 0,
  // which the loop below relies on.
  Shelf seat;
  seat.y = seatY, seat.x0 = sofaX, seat.x1 = sofaX + rng.uniform(200, 260), seat.style = ShelfStyle::Seat,
  seat.colour = sofa;
  // The sofa holds only the spots in front of it; others around it get shelves or the floor.
  ShelfPlan plan = planShelves(spots, {seat}, 40, seatY - 56, floorY, darken(wood, 0.05), false, rng);
  // Spots within 20 of the sofa's ends are released again: with a seat from 0 to 220, only x from
  // 20 to 200 stays. The local seat still has the ends drawn above, while planShelves may have
  // stretched its own copy.
  for (size_t i = 0; i < spots.size(); ++i)
    if (plan.shelfOfSpot[i] == 0 && (spots[i].x < seat.x0 + 20 || spots[i].x > seat.x1 - 20)) plan.shelfOfSpot[i] = -1;

  // The room's furnishing, so that rooms of one layout differ: the paper's
  // pattern and a panelled dado under a rail on some walls.
  Rng decor = rng.fork(0x11F1);
  const WallPattern paperPattern =
      decor.chance(0.4) ? decor.pick(std::vector<WallPattern>{WallPattern::Diamonds, WallPattern::Beadboard}) : pattern;
  auto bd = std::make_shared<LayeredBackdrop>();
  bd->add(kSkyLayer, wall(0, floorY, paper, darken(paper, 0.3), paperPattern, rng.next()));
  if (decor.chance(0.4)) {
    // The rail lies 52 to 70 above the floor and the sofa's back reaches 70 to 78, so the rail
    // passes behind the sofa and never shows above it.
    const double rail = floorY - decor.uniform(52, 70);
    const Rgb dado = decor.chance(0.5)
                         ? lighten(paper, 0.35)
                         : mood.apply(decor.pick(std::vector<Rgb>{hex(0x7F9A8A), hex(0x8A9AB8), hex(0xB89A7A)}));
    // Must be painted after the full wall, whose opaque fill would otherwise cover it.
    bd->add(kSkyLayer, wall(rail, floorY, dado, darken(dado, 0.25), WallPattern::Beadboard, decor.next()));
    bd->add(kSkyLayer, [=](cairo_t* cr, const Light&) {
      cairo_rectangle(cr, 0, rail - 3, 480, 5);
      paint::fillLinear(cr, lighten(dado, 0.3), darken(dado, 0.2), 0, rail - 3, 0, rail + 2);
    });
  }
  const double ww = rng.uniform(80, 110), wh = rng.uniform(70, 90);
  std::vector<std::array<double, 4>> glass;
  // Needs the finished plan, since it avoids just the spots without a shelf. If all its tries
  // fail, the room has no window and glass stays empty.
  if (const auto g = windowPlace(plan, spots, ww, wh, 30, 340, 24, 44, rng)) {
    glass.push_back(*g);
    // Light comes from the middle of the glass: a window at x 100 and 90 wide gives 145.
    bd->lightFrom((*g)[0] + ww / 2);
    bd->add(kSkyLayer, roomWindow((*g)[0], (*g)[1], ww, wh, hex(0x86C6EE), rng.pick(brightColours()), evening));
  }
  // Adds to plan.shelves, so it has to come before shelfPainter and the composer take their
  // copies. The window already keeps 40 clear of unheld spots, so what gets furniture here is
  // beside or before the sofa, or centred on a shelf's edge.
  shelveUnheld(plan, spots, floorY, glass, darken(wood, 0.05), rng);
  const Rgb rug = mood.apply(rng.pick(brightColours()));
  const bool withRug = rng.chance(0.7);
  bd->add(kSkyLayer, floorBoards(floorY, wood, rug, withRug, decor.chance(0.5)));
  bd->add(kFarLayer, shelfPainter(plan.shelves));
  bd->add(kAirLayer, band::vignette(0.18));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  std::vector<KindChoice> standing = {
      {Kind::Books, 3}, {Kind::Vase, 2},  {Kind::PottedPlant, 1.5}, {Kind::Candle, 1.2}, {Kind::Clock, 0.8},
      {Kind::Lamp, 1},  {Kind::Frame, 1}, {Kind::Cup, 1},           {Kind::Teddy, 0.5},  {Kind::Bottle, 0.5}};
  std::vector<KindChoice> onWall = {{Kind::Frame, 3}, {Kind::Clock, 0.6}};
  // Used instead of the standing list on the Seat shelf; boards and low tables still take the
  // standing kinds.
  std::vector<KindChoice> onSeat = {{Kind::Cushion, 4}, {Kind::Cat, 1.5}, {Kind::Teddy, 1}, {Kind::Books, 0.5}};
  // The floor starts at floorY - 12, the same limit planShelves and ShelfComposer::anchor use to
  // tell floor spots from wall spots. Change them together.
  std::vector<Zone> floor = {zone(floorY - 12, 300, kFloor,
                                  {{Kind::PottedPlant, 2},
                                   {Kind::Lamp, 1.5},
                                   {Kind::Cat, 1.5},
                                   {Kind::Ball, 1},
                                   {Kind::Books, 1},
                                   {Kind::Vase, 1},
                                   {Kind::Teddy, 1},
                                   {Kind::Duck, 0.5}},
                                  20, 24)};
  // A gallery of pictures hung in a line, then the rest around it.
  std::vector<FillRule> fills = {
      inRow(scatter({{Kind::Frame}}, 10, 300, 24, std::max(30.0, seatY - 90), 3, 14, 16)),
      scatter({{Kind::Frame, 3}, {Kind::Clock, 0.6}}, 10, 470, 20, seatY - 50, rng.range(5, 7), 14, 17, 0.85),
      scatter({{Kind::PottedPlant, 2},
               {Kind::Lamp, 1.5},
               {Kind::Cat, 0.7},
               {Kind::Ball, 0.7},
               {Kind::Books, 1},
               {Kind::Vase, 1},
               {Kind::Duck, 0.5},
               {Kind::Teddy, 0.5}},
              0, 480, floorY + 6, 290, rng.range(13, 15), 19, 23, 0.6),
  };
  auto colours = [](Kind k, Rng& r) { return defaultColours(k, r); };
  auto composer = std::make_unique<ShelfComposer>(plan, spots, floorY, standing, onWall, onSeat, base, mood, floor,
                                                  fills, colours, Depth{0, 110, 110});
  // Within 16 of this glass supportAt reports no support, which keeps hung things off the window
  // and its curtains.
  composer->setGlass(glass);
  return composer;
}

}  // namespace ts::levelgen::themes
