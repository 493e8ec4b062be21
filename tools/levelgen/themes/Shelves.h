// Indoor pictures built on shelves: the shelves are laid out so that every
// difference's place has a shelf (or the counter, or a sofa seat) just below
// it for its object to stand on; places with none get a thing on the wall.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen::themes {

enum class ShelfStyle { Board, Counter, Seat, Table };

struct Shelf {
  double y = 0, x0 = 0, x1 = 480;  // the top surface and its extent
  ShelfStyle style = ShelfStyle::Board;
  Rgb colour;
  Rgb top = {0.95, 0.94, 0.92};  // a counter's worktop
  double foot = 0;               // a table's legs stand on the floor here
};

struct ShelfPlan {
  std::vector<Shelf> shelves;
  std::vector<int> shelfOfSpot;  // per spot: index into shelves, or -1 (on the wall)
};

// Lays out shelves between yMin and yMax around the given ones (a counter, a
// seat), so that spots above `floorY` stand on one where they can.
ShelfPlan planShelves(const std::vector<Place>& spots, std::vector<Shelf> fixed, double yMin, double yMax,
                      double floorY, Rgb colour, bool fullWidth, Rng& rng);

// A place for a window of w x h on the wall between x0..x1, y0..y1 that keeps
// clear of the spots hung on the wall (a picture never hangs on glass);
// nothing when there is none.
std::optional<std::array<double, 4>> windowPlace(const ShelfPlan& plan, const std::vector<Place>& spots, double w,
                                                 double h, double x0, double x1, double y0, double y1, Rng& rng);

// Spots that would hang where nothing can hang (on a sofa, on window glass)
// and that no seat holds get a support of their own: a low table in front of
// a sofa, a small shelf elsewhere. `glass` as in ShelfComposer::setGlass.
void shelveUnheld(ShelfPlan& plan, const std::vector<Place>& spots, double floorY,
                  const std::vector<std::array<double, 4>>& glass, Rgb colour, Rng& rng);

// Draws the shelves of the plan, each in its style.
Painter shelfPainter(std::vector<Shelf> shelves);

class ShelfComposer : public ZonedComposer {
 public:
  ShelfComposer(ShelfPlan plan, std::vector<Place> spots, double floorY, std::vector<KindChoice> standing,
                std::vector<KindChoice> onWall, std::vector<KindChoice> onSeat, Scene base, Mood mood,
                std::vector<Zone> floorZones, std::vector<FillRule> fills, ColourFn colours, Depth depth);
  // Window glass (x, y, w, h): nothing hangs there.
  void setGlass(std::vector<std::array<double, 4>> glass) { glass_ = std::move(glass); }

  std::optional<Item> anchor(Place p, EditKind edit, Rng& rng) const override;
  void fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const override;
  uint16_t supportAt(double x, double y) const override;
  void substitute(const std::vector<std::pair<Kind, Kind>>& swaps) override;

 private:
  // Whether (x, y) lies on the cupboard doors under a counter's top.
  bool onCounterFront(double x, double y) const;
  ShelfPlan plan_;
  std::vector<Place> spots_;
  double floorY_;
  std::vector<KindChoice> standing_, onWall_, onSeat_;
  std::vector<std::array<double, 4>> glass_;
};

}  // namespace ts::levelgen::themes
