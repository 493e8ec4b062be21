// A city street: a row of town houses with shops, the pavement with its
// lamps and benches, cars and a bus on the road.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Texture.h"
#include "tools/levelgen/themes/ThemeKit.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen::themes {

namespace {

// Builds a street picture from one shared plan. cityStreet rolls the bands and the houses from
// left to right, fits each house's window grid to a spot where it can, and sorts the spots on the
// facades into windows and balconies. The finished Street then goes to the painter, which draws
// it, and to CityComposer, which uses the same positions to choose what stands at a spot and to
// say what holds it. The plan must be complete before either draws or answers, and a changed
// measure must be changed for both.
struct Building {
  double x0, x1, top;
  Rgb wall, trim, awning;
  double pitchX, pitchY, gridX, gridY;  // window grid: a cell centre at (gridX, gridY)
  Item window;                          // how this building's windows look
};

// The bands run downwards in the order sidewalk, road, nearWalk. The ranges rolled in cityStreet
// keep that order: the road starts at 220 at the latest, the near pavement at 268 at the earliest.
struct Street {
  double sidewalk, road, nearWalk;  // tops of the bands
  std::vector<Building> buildings;
  std::vector<Item> windows;       // the facades' windows (objects of the picture too)
  std::vector<Place> windowSpots;  // spots that are one of the windows
  std::vector<Place> ledgeSpots;   // spots on a facade with a little balcony under them

  // Houses share their edges, so the half-open test gives an edge to the house on its right. Null
  // means x is outside the row. The pointer leads into the vector and holds as long as buildings
  // is not changed.
  const Building* at(double x) const {
    for (const auto& b : buildings)
      if (x >= b.x0 && x < b.x1) return &b;
    return nullptr;
  }
};

constexpr double kLedge = 14.5;  // a balcony's top below its spot

void drawFacade(cairo_t* cr, const Building& b, double ground, const Light& light) {
  using namespace paint;
  cairo_rectangle(cr, b.x0, b.top, b.x1 - b.x0, ground - b.top);
  fillLinear(cr, lighten(b.wall, 0.08), darken(b.wall, 0.1), b.x0, 0, b.x1, 0);
  // The cornice overhangs by 2 on either side and ends at top + 3, where the wall's texture
  // begins.
  cairo_rectangle(cr, b.x0 - 2, b.top - 4, b.x1 - b.x0 + 4, 7);
  fillLinear(cr, lighten(b.trim, 0.1), darken(b.trim, 0.2), 0, b.top - 4, 0, b.top + 3);
  // Brick or stone courses on some houses, smooth render on the others.
  const uint64_t own = texture::seedOf(b.x0, b.top, b.wall);
  // The remainder picks the finish: 0 is render, 1 small courses of 12 by 5, 2 larger ones of 20
  // by 8. The seed comes from the house's place and colour, so a repaint gives the same wall.
  if (own % 3 != 0)
    texture::courses(cr, b.x0, b.top + 3, b.x1, ground - 36, b.wall, own % 3 == 1 ? 12 : 20, own % 3 == 1 ? 5 : 8, own);
  else
    texture::mottle(cr, b.x0, b.top + 3, b.x1, ground - 36, b.wall, 6, 0.08, own);
  cairo_rectangle(cr, b.x1 - 3, b.top, 3, ground - b.top);
  fill(cr, darken(b.wall, 0.25), 0.6);
  // The shop on the ground floor: awning, window, door.
  const double shop = ground - 36;
  cairo_rectangle(cr, b.x0 + 6, shop + 10, b.x1 - b.x0 - 12, 26);
  fillLinear(cr, {0.55, 0.7, 0.8}, {0.3, 0.42, 0.55}, 0, shop + 10, 0, ground);
  // The glow is laid over the glass already painted, at 0.55, so the glass shading still shows
  // through.
  if (light.evening) {
    cairo_rectangle(cr, b.x0 + 6, shop + 10, b.x1 - b.x0 - 12, 26);
    fill(cr, light.glow, 0.55);
  }
  // Stripes are about 12 wide, and at least three. A house 80 wide gets 6, each (80 - 4) / 6 =
  // 12.7, so they fill the awning exactly.
  const int stripes = std::max(3, static_cast<int>((b.x1 - b.x0) / 12));
  const double sw = (b.x1 - b.x0 - 4) / stripes;
  for (int i = 0; i < stripes; ++i) {
    polygon(cr, {b.x0 + 2 + i * sw, shop, b.x0 + 2 + (i + 1) * sw, shop, b.x0 + 2 + (i + 1) * sw + 1, shop + 10,
                 b.x0 + 2 + i * sw + 1, shop + 10});
    fill(cr, i % 2 ? lighten(b.awning, 0.85) : b.awning);
  }
  cairo_rectangle(cr, b.x0 + 2, shop + 10, b.x1 - b.x0 - 4, 2);
  fill(cr, {0, 0, 0}, 0.15);
}

// The painter captures the shared pointer by value, which keeps the street alive for as long as
// the painter exists.
Painter streetPainter(std::shared_ptr<const Street> st) {
  return [st](cairo_t* cr, const Light& light) {
    for (const auto& b : st->buildings) drawFacade(cr, b, st->sidewalk, light);
    using namespace paint;
    // Balconies come after the houses, since they hang in front of them. The slab reaches 22 to
    // either side of its spot, the same reach that supportAt accepts.
    for (const auto& p : st->ledgeSpots) {
      const double y = p.y + kLedge;
      cairo_rectangle(cr, p.x - 22, y + 3, 44, 8);
      fill(cr, light.shadowColor, light.shadow * 0.5);
      roundRect(cr, p.x - 22, y, 44, 5, 1);
      fillLinear(cr, {0.92, 0.9, 0.88}, {0.66, 0.64, 0.62}, 0, y, 0, y + 5);
      for (double x = p.x - 18; x <= p.x + 18; x += 6) line(cr, x, y + 5, x, y + 13, 1.2, {0.3, 0.3, 0.34});
      line(cr, p.x - 21, y + 13, p.x + 21, y + 13, 1.4, {0.3, 0.3, 0.34});
    }
    cairo_rectangle(cr, 0, st->sidewalk, 480, st->road - st->sidewalk);
    fillLinear(cr, {0.82, 0.8, 0.78}, {0.72, 0.7, 0.68}, 0, st->sidewalk, 0, st->road);
    for (double x = 0; x < 480; x += 34) line(cr, x, st->sidewalk, x - 8, st->road, 0.7, {0.6, 0.58, 0.56}, 0.6);
    // The kerb covers the last 3 units of the pavement, and with them the ends of its joints.
    cairo_rectangle(cr, 0, st->road - 3, 480, 3);
    fill(cr, {0.6, 0.6, 0.62});
    cairo_rectangle(cr, 0, st->road, 480, st->nearWalk - st->road);
    fillLinear(cr, {0.36, 0.37, 0.4}, {0.28, 0.29, 0.32}, 0, st->road, 0, st->nearWalk);
    const double mid = (st->road + st->nearWalk) / 2;
    // Dashes 24 long on a step of 44 leave gaps of 20.
    for (double x = 10; x < 480; x += 44) {
      cairo_rectangle(cr, x, mid - 1.5, 24, 3);
      fill(cr, {0.95, 0.92, 0.75}, 0.85);
    }
    cairo_rectangle(cr, 0, st->nearWalk, 480, 296 - st->nearWalk);
    fillLinear(cr, {0.84, 0.82, 0.8}, {0.76, 0.74, 0.72}, 0, st->nearWalk, 0, 296);
    cairo_rectangle(cr, 0, st->nearWalk, 480, 3);
    fill(cr, {0.62, 0.62, 0.64});
  };
}

class CityComposer : public ZonedComposer {
 public:
  CityComposer(std::shared_ptr<const Street> st, Scene base, Mood mood, std::vector<Zone> zones,
               std::vector<FillRule> fills)
      : ZonedComposer(
            std::move(base), mood, std::move(zones), std::move(fills),
            [](Kind k, Rng& r) { return defaultColours(k, r); }, Depth{0, 10, 16}),
        st_(std::move(st)) {}

  // Works down the facade in order: spots at street level or beside the houses go to the zones,
  // those above or just under the roof get something that flies, a window spot gets its window,
  // and the rest a parasol. An empty result means that nothing suitable was found for this edit.
  std::optional<Item> anchor(Place p, EditKind edit, Rng& rng) const override {
    const Building* b = st_->at(p.x);
    if (p.y >= st_->sidewalk - 4 || !b) return ZonedComposer::anchor(p, edit, rng);
    if (p.y < b->top + 10)
      return pick({{Kind::Bird, 3}, {Kind::Balloon, 0.5}, {Kind::Kite, 1}, {Kind::Gull, 1.5}}, p, 13, edit, rng);
    // Window spots are matched within half a unit. If a window cannot show this edit, the search
    // carries on to the parasol.
    for (const auto& w : st_->windowSpots)
      if (std::hypot(w.x - p.x, w.y - p.y) < 0.5 && canShow(Kind::Window, edit)) {
        // A copy of the house's own window, so the anchor matches its neighbours in colour, size
        // and drawing order; the place and seed alone are new.
        Item it = b->window;
        it.x = p.x, it.y = p.y;
        it.seed = static_cast<uint32_t>(rng.next());
        return it;
      }
    // A balcony holds a parasol; the street's scale leaves pots and cats too small to see.
    // (A lantern would be a speck at this scale.)
    auto it = stagedAnchor({{Kind::Umbrella, 1}}, p, edit, -1, 17, rng);
    // The second try, when no staged parasol was found. Dividing by 0.93 gives a size of 15.6, of
    // which 0.93 is the 14.5 down to the ledge.
    if (!it) it = pick({{Kind::Umbrella, 1}}, p, kLedge / 0.93, edit, rng);
    // Set before heldBy is asked, so that it sees the parasol as a thing on a surface.
    if (it) it->flags |= kOnSurface;
    if (it && !heldBy(*it, *this)) return std::nullopt;  // off the ledge: another edit may fit
    return it;
  }

  // Balconies are looked up first and answer kSurface alone, in place of the wall behind them. For
  // a spot at y = 100 the ledge is at 114.5, and feet from 111.5 to 117.5 count as on it.
  uint16_t supportAt(double x, double y) const override {
    for (const auto& p : st_->ledgeSpots)
      if (std::abs(y - (p.y + kLedge)) <= 3 && std::abs(x - p.x) <= 22) return kSurface;
    return ZonedComposer::supportAt(x, y);
  }

  void fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const override {
    ZonedComposer::fill(items, anchors, rng);
    // The windows join after the base class has placed its things, so they are not in the list
    // while it works. They are copied, as the street is shared and constant.
    items.insert(items.end(), st_->windows.begin(), st_->windows.end());
  }

 private:
  // The list is taken by value because kinds that are ruled out are erased from it.
  std::optional<Item> pick(std::vector<KindChoice> kinds, Place p, double size, EditKind edit, Rng& rng) const {
    std::erase_if(kinds, [&](const KindChoice& c) { return ruledOut(c.kind); });  // no kite over the roofs at night
    const auto kind = pickKind(kinds, edit, rng);
    if (!kind) return std::nullopt;
    return make(*kind, p.x, p.y, size, -1, rng);
  }

  std::shared_ptr<const Street> st_;
};

}  // namespace

// The random draws are taken in a fixed order, so one state of rng gives one street. A draw added
// in the middle changes everything rolled after it.
std::unique_ptr<Composer> cityStreet(const std::vector<Place>& spots, int layout, Rng& rng) {
  const Mood mood = pickMood(rng, {5, 2, 2, 1.5, 1.5, 1});
  auto st = std::make_shared<Street>();
  st->sidewalk = rng.uniform(180, 196);
  st->road = st->sidewalk + rng.uniform(18, 24);
  st->nearWalk = rng.uniform(268, 276);
  const std::vector<uint32_t> walls = {0xE8B89A, 0xF2DDB0, 0xB9D3C8, 0xD9A0A0, 0xC8C0E0, 0xF0E6D8, 0xA8C4DE, 0xE6C27A};
  // Starting left of the picture lets its edge cut through a house. The loop then runs past 480,
  // so the row has no gap at either end; widths of 80 to 130 make four to seven houses.
  double x = rng.uniform(-30, -5);
  int index = 0;
  while (x < 480) {
    Building b;
    b.x0 = x;
    b.x1 = x + rng.uniform(80, 130);
    // Layouts: a mixed street; tall houses; low houses under a wide sky.
    b.top = layout == 1 ? rng.uniform(12, 40) : layout == 2 ? rng.uniform(70, 100) : rng.uniform(24, 72);
    b.wall = mood.apply(hex(walls[static_cast<size_t>(rng.range(0, static_cast<int>(walls.size()) - 1))]));
    b.trim = mood.apply(lighten(b.wall, 0.4));
    b.awning = mood.apply(rng.pick(brightColours()));
    b.pitchX = rng.uniform(28, 34);
    b.pitchY = rng.uniform(34, 40);
    b.gridX = b.x0 + b.pitchX * 0.8;
    b.gridY = b.top + 26;
    b.window.kind = Kind::Window;
    b.window.size = 12;
    b.window.variant = rng.range(0, 2);
    b.window.c1 = mood.apply(hex(0xF7F4EE));
    b.window.c2 = mood.apply(hex(0x7FB0D8));
    b.window.c3 = mood.apply(rng.pick(std::vector<Rgb>{hex(0x3F7F5A), hex(0x2D5F9A), hex(0xB8483B), hex(0xE9B44C)}));
    b.window.layer = kFarLayer;
    // One order number for each house, in the order they are built. It has to be set before the
    // window is copied, below and in anchor.
    b.window.order = 50000 + index++;
    // The first spot on this facade becomes one of its windows: the grid moves onto it.
    const double lastRow = st->sidewalk - 50;
    for (const auto& p : spots)
      if (p.x > b.x0 + 14 && p.x < b.x1 - 14 && p.y > b.top + 14 && p.y < lastRow) {
        // Steps back from the spot by whole pitches to the first column. With x0 = 100, pitch 30
        // and a spot at 175, floor(65 / 30) = 2, so the grid starts at 115 and its third column
        // falls on the spot.
        b.gridX = p.x - std::floor((p.x - b.x0 - 10) / b.pitchX) * b.pitchX;
        b.gridY = p.y - std::floor((p.y - b.top - 14) / b.pitchY) * b.pitchY;
        st->windowSpots.push_back(p);
        break;
      }
    // The facade's other spots get balconies. Comparing doubles exactly is right here, because the
    // window spots are unchanged copies of these same places. The height limits are those anchor
    // uses.
    for (const auto& p : spots)
      if (p.x >= b.x0 && p.x < b.x1 && p.y >= b.top + 10 && p.y < st->sidewalk - 4 &&
          std::none_of(st->windowSpots.begin(), st->windowSpots.end(),
                       [&](const Place& w) { return w.x == p.x && w.y == p.y; }))
        st->ledgeSpots.push_back(p);
    st->buildings.push_back(b);
    for (double wy = b.gridY; wy < lastRow + 1; wy += b.pitchY)
      for (double wx = b.gridX; wx < b.x1 - 10; wx += b.pitchX) {
        bool clear = true;
        // Windows keep more than 30 from the spots, those of other houses included. That leaves
        // out the window on the window spot too, which anchor supplies instead.
        for (const auto& p : spots) clear = clear && std::hypot(p.x - wx, p.y - wy) > 30;
        if (!clear) continue;
        Item w = b.window;
        w.x = wx, w.y = wy;
        // The chance is drawn only in a lit mood, so the later draws differ between lit and unlit
        // streets.
        if (mood.lit && rng.chance(0.6)) w.flags |= kLit;
        st->windows.push_back(w);
      }
    x = b.x1;
  }

  auto bd = std::make_shared<LayeredBackdrop>();
  addSky(*bd, mood, 80, rng);
  // The street is complete by now; the painter and the composer both get it as const.
  bd->add(kFarLayer, streetPainter(st));
  bd->add(kAirLayer, band::vignette(0.16));
  Scene base;
  base.backdrop = bd;
  base.light = mood.light;

  std::vector<Zone> zones = {
      zone(0, 30, kSky, {{Kind::Bird, 1}, {Kind::Balloon, 0.12}, {Kind::Cloud, 1}, {Kind::Kite, 1}, {Kind::Gull, 1}},
           22, 22),
      zone(30, st->sidewalk - 4, kWall | kSky,
           {{Kind::Lantern, 1.5}, {Kind::Bird, 1}, {Kind::Balloon, 0.1}, {Kind::Window, 2}}, 17, 17),
      zone(st->sidewalk - 4, st->road + 4, kGround | kSky,
           {{Kind::StreetLamp, 2},
            {Kind::Bench, 2},
            {Kind::Hydrant, 2},
            {Kind::Mailbox, 1.5},
            {Kind::TrashCan, 1.5},
            {Kind::Sign, 1},
            {Kind::Bicycle, 1.5},
            {Kind::PottedPlant, 1.5},
            {Kind::Cat, 1}},
           17, 19),
      zone(st->road + 4, st->nearWalk, kGround | kSky, {{Kind::Car, 4}, {Kind::Bus, 1}, {Kind::Bicycle, 1}}, 17, 20),
      zone(st->nearWalk, 300, kGround | kSky,
           {{Kind::Hydrant, 2},
            {Kind::TrashCan, 2},
            {Kind::Bench, 1},
            {Kind::PottedPlant, 2},
            {Kind::Cat, 1},
            {Kind::Bicycle, 1},
            {Kind::Mailbox, 1}},
           20, 22),
  };
  // A braced list is evaluated from first to last, so the counts drawn from rng keep their order.
  // Moving a rule changes which draw it gets.
  std::vector<FillRule> fills = {
      scatter({{Kind::Cloud}}, 0, 480, 6, 24, rng.range(1, 3), 11, 12, 1.0),
      scatter({{Kind::Bird}, {Kind::Balloon, 0.5}}, 0, 480, 8, 40, rng.range(1, 3), 11, 12, 1.2),
      scatter({{Kind::StreetLamp, 2},
               {Kind::Tree, 2},
               {Kind::Bench, 1.5},
               {Kind::Hydrant, 1},
               {Kind::Mailbox, 1},
               {Kind::TrashCan, 1},
               {Kind::PottedPlant, 2},
               {Kind::Bicycle, 1},
               {Kind::Sign, 1}},
              0, 480, st->sidewalk - 10, st->road - 8, rng.range(11, 14), 17, 19, 0.7),
      scatter({{Kind::Car, 4}, {Kind::Bus, 1}}, -10, 490, st->road + 14, st->nearWalk - 12, rng.range(4, 6), 18, 21,
              0.9),
      scatter({{Kind::PottedPlant, 2},
               {Kind::Hydrant, 1},
               {Kind::TrashCan, 1},
               {Kind::Bench, 1},
               {Kind::StreetLamp, 1},
               {Kind::Cat, 0.5}},
              0, 480, st->nearWalk + 8, 292, rng.range(5, 7), 20, 22, 0.8),
  };
  return std::make_unique<CityComposer>(st, base, mood, zones, fills);
}

}  // namespace ts::levelgen::themes
