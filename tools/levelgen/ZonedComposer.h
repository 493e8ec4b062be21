// The usual way to compose a picture: horizontal zones say which objects may
// stand at a difference's place there (and how big, nearer is bigger), and
// fill rules scatter the rest of the detail.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/Mood.h"
#include "tools/levelgen/Staging.h"
#include "tools/levelgen/Theme.h"

namespace ts::levelgen {

struct KindChoice {
  Kind kind;
  double weight = 1;
};

// A kind that can show the edit, by weight; nothing when none can.
// A detail's object takes one of its kind's shapes that shows a detail fairly
// at its size, when its own does not (see leastDetailSize).
void showsDetailAt(Item& item, Rng& rng);
std::optional<Kind> pickKind(const std::vector<KindChoice>& choices, EditKind edit, Rng& rng);

// Where a kind is drawn unless told otherwise: sky things behind the land,
// flying things in front of it, the rest sorted on the ground.
int defaultLayer(Kind k);

struct Colours {
  Rgb c1, c2, c3;
};
using ColourFn = std::function<Colours(Kind, Rng&)>;

struct Zone {
  double y0 = 0, y1 = 296;  // a place with y0 <= y < y1 belongs here
  uint16_t support = 0;     // what the picture offers there (Support bits)
  std::vector<KindChoice> kinds;
  double sizeTop = 16, sizeBottom = 18;  // anchor size at y0 and at y1
  int layer = -1;                        // -1: the kind's own layer
};

struct FillRule {
  std::vector<KindChoice> kinds;
  double x0 = -10, x1 = 490, y0 = 0, y1 = 296;  // where centres may fall
  int count = 10;
  double sizeTop = 14, sizeBottom = 18;
  int layer = -1;                // -1: the kind's own layer
  double maxSize = 46;           // nearer ones than this are left out (world-sized kinds)
  double spacing = 0.8;          // neighbours keep this share of their summed sizes apart
  bool loose = false;            // small detail: may overlap other objects, not anchors
  bool row = false;              // `count` objects of one kind side by side on one line
  double ring = 0;               // metres: the first kind in the middle, `count` of the others round it
  bool onMiddle = false;         // the others stand on the middle one (a picnic on its cloth)
  std::vector<double> surfaces;  // when set, objects stand on one of these lines
};

// A zone, and a fill rule over the box x0..x1, y0..y1 (the other fields keep
// their defaults until set).
// The sizes only matter for sky things; the others take their size in the world.
Zone zone(double y0, double y1, uint16_t support, std::vector<KindChoice> kinds, double sizeTop = 18,
          double sizeBottom = 18);
FillRule scatter(std::vector<KindChoice> kinds, double x0, double x1, double y0, double y1, int count, double sizeTop,
                 double sizeBottom, double spacing = 0.8);
inline FillRule loosely(FillRule f) {
  f.loose = true;
  return f;
}
inline FillRule inRow(FillRule f) {
  f.row = true;
  return f;
}
// A group gathered round one thing (a camp round its lantern, a ring of
// mushrooms), `metres` across its middle, rather than scattered.
inline FillRule around(FillRule f, double metres) {
  f.ring = metres;
  return f;
}

// Things set out on one flat thing (a basket and plates on a picnic cloth),
// within `metres` of its middle.
inline FillRule spreadOn(FillRule f, double metres) {
  f.ring = metres, f.onMiddle = true;
  return f;
}

// Keeps scattered objects from covering the anchors and from piling up.
class Placer {
 public:
  explicit Placer(const std::vector<Item>& anchors);
  bool clear(double x, double y, double r, double spacing, bool loose) const;
  void take(double x, double y, double r) { discs_.push_back({x, y, r, false}); }
  // Whether the picture already shows as many of kind k as a scene may (one
  // moon, two clocks a room); `count` notes one more.
  bool full(Kind k) const;
  void count(Kind k) { ++shown_[static_cast<size_t>(k)]; }

 private:
  struct Disc {
    double x, y, r;
    bool anchor;
  };
  std::vector<Disc> discs_;
  std::vector<int> shown_ = std::vector<int>(static_cast<size_t>(Kind::Count), 0);
};

// The picture's scale: pixels per metre from `far` at the horizon (and
// above it) to `near` at the bottom edge.
struct Depth {
  double horizon = 0, far = 100, near = 100;
  double at(double y) const;
};

// Spot objects stay inside the tap area and big enough to see. The first
// levels show their differences on bigger things (a near tree, a boat in the
// foreground), up to kFirstAnchorMaxSize; the last ones on small things.
inline constexpr double kAnchorMinSize = 12.5, kAnchorMaxSize = 21, kFirstAnchorMaxSize = 26;
// ... and the last ones this much smaller still (most in the last sixty levels).
inline constexpr double kLateShrink = 2.7;
// A spot object is at most this many times its kind's usual size where it
// stands: a giant among its neighbours of the kind would give it away.
inline constexpr double kAnchorOverUsual = 1.4;
// The largest a spot object may be at progress t (0 first level, 1 last).
double anchorMaxSize(double t);
// The last levels' detail edits keep to smaller things than other edits (by
// this much more at the last level): only a change bold for its object's size
// (a cow lying down, a candle more) shows fairly there, and the places whose
// things are too big for one take a recolour, mirror or resize instead.
inline constexpr double kLateDetailShrink = 1.5;
// The largest a spot object showing `edit` may be at progress t.
double spotMaxSize(EditKind edit, double t);
// The least a spot object may be at progress t.
double anchorMinSize(double t);
// Where a level's spot object falls between the least and the largest size
// its place allows (0..1): high early, low late. The least size is never
// below the one at which its kind shows the edit fairly (see leastFairSize).
double anchorSizeShare(EditKind edit, double t, Rng& rng);
// How much a level favours a kind whose spot objects may reach `largest`
// there: big things early, small things late.
double sizeFavour(double largest, double t);
// How much a level favours a kind that shows the edit fairly from the size
// `least` on: late levels those whose change is bold for their size (a cow
// lying down rather than a fox's brush gone), so that they can be small.
double boldFavour(double least, double t);
// Filling objects smaller than this are specks, left out.
inline constexpr double kMinFillSize = 4;

class ZonedComposer : public Composer {
 public:
  ZonedComposer(Scene base, Mood mood, std::vector<Zone> zones, std::vector<FillRule> fills, ColourFn colours,
                Depth depth, uint8_t itemFlags = 0);

  Scene base() const override { return base_; }
  std::optional<Item> anchor(Place p, EditKind edit, Rng& rng) const override;
  void fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const override;
  std::vector<Rgb> recolours(const Item& item, Rng& rng) const override;
  std::vector<Rgb> naturalColours(Kind k) const override;
  uint16_t supportAt(double x, double y) const override;
  double pixelsPerMetre(double y) const override { return depth_.at(y); }
  int layout() const override { return layout_; }
  void setLayout(int layout) override { layout_ = layout; }
  void substitute(const std::vector<std::pair<Kind, Kind>>& swaps) override;
  // A stream through the picture: no ground holds anything on it.
  void setStream(const band::TrailCourse& course) { stream_ = course; }
  // More or fewer of the fill rules' objects (the levels grow busier).
  void setProgress(double t, uint64_t seed) override;
  double density() const { return density_; }
  // Whether this picture lets kind k show the edit (a few pairs that would
  // otherwise recur across the pack are let through in some pictures only).
  bool pairAllowed(Kind k, EditKind edit) const;

  // An object of one of `kinds` centred on p, held there and sized as its kind
  // is at that depth (and within the tap area's sizes); nothing when none fits.
  // With `air` false, things that would only fly there are not offered.
  std::optional<Item> stagedAnchor(const std::vector<KindChoice>& kinds, Place p, EditKind edit, int layer,
                                   double skySize, Rng& rng, bool air = true) const;
  // The swaps applied to one list of kinds.
  static void swapKinds(std::vector<KindChoice>& kinds, const std::vector<std::pair<Kind, Kind>>& swaps);
  // Every kind the picture's zones name, for places whose zone has none that fits.
  std::vector<KindChoice> allZoneKinds() const;

  // An object of kind k in this picture's colours and light (layer -1: the kind's own).
  Item make(Kind k, double x, double y, double size, int layer, Rng& rng) const;
  const Mood& mood() const { return mood_; }

 protected:
  // The fill rules' objects, kept clear by `placer`.
  void fillWith(std::vector<Item>& items, Placer& placer, Rng& rng) const;
  void fillRule(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const;
  void fillRow(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const;
  void fillRing(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const;
  // One fill object of kind k at (x, y) when it fits there and is clear of the others.
  bool placeFill(const FillRule& rule, Kind k, double x, double y, std::vector<Item>& items, Placer& placer, Rng& rng,
                 bool keepClear = true) const;
  // The size of kind k centred at (x, y) where it is held, or 0 when nothing holds it there.
  double fillSize(Kind k, double x, double y, double skySize, Rng& rng) const;
  const Zone& zoneAt(double y) const;
  // Whether the picture's hour or season rules kind k out (no kites or bees
  // at night, no leafy trees in the snow).
  bool ruledOut(Kind k) const;
  // Leaves out the kinds that the picture's hour or season rules out.
  void keepToSeason();
  double density_ = 1, progress_ = 0;
  std::vector<double> favour_;    // per kind: how much this picture favours it at the spots
  std::vector<bool> detailTurn_;  // per kind: whether it may show a detail edit here
  std::vector<bool> pairTurn_;    // per common (kind, edit) pair: whether it may be shown here

 private:
  Scene base_;
  Mood mood_;
  std::vector<Zone> zones_;
  std::vector<FillRule> fills_;
  ColourFn colours_;
  Depth depth_;
  uint8_t itemFlags_;
  int layout_ = 0;
  std::optional<band::TrailCourse> stream_;
};

}  // namespace ts::levelgen
