// The usual way to compose a picture: horizontal zones say which objects may
// stand at a difference's place there (and how big, nearer is bigger), and
// fill rules scatter the rest of the detail.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "tools/levelgen/Mood.h"
#include "tools/levelgen/Theme.h"

namespace ts::levelgen {

struct KindChoice {
  Kind kind;
  double weight = 1;
};

// A kind that can show the edit, by weight; nothing when none can.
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
  double spacing = 0.8;          // neighbours keep this share of their summed sizes apart
  bool loose = false;            // small detail: may overlap other objects, not anchors
  bool row = false;              // `count` objects of one kind side by side on one line
  std::vector<double> surfaces;  // when set, objects stand on one of these lines
};

// A zone, and a fill rule over the box x0..x1, y0..y1 (the other fields keep
// their defaults until set).
Zone zone(double y0, double y1, std::vector<KindChoice> kinds, double sizeTop, double sizeBottom);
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

// Keeps scattered objects from covering the anchors and from piling up.
class Placer {
 public:
  explicit Placer(const std::vector<Item>& anchors);
  bool clear(double x, double y, double r, double spacing, bool loose) const;
  void take(double x, double y, double r) { discs_.push_back({x, y, r, false}); }

 private:
  struct Disc {
    double x, y, r;
    bool anchor;
  };
  std::vector<Disc> discs_;
};

class ZonedComposer : public Composer {
 public:
  ZonedComposer(Scene base, Mood mood, std::vector<Zone> zones, std::vector<FillRule> fills, ColourFn colours,
                std::vector<Rgb> palette, uint8_t itemFlags = 0);

  Scene base() const override { return base_; }
  std::optional<Item> anchor(Place p, EditKind edit, Rng& rng) const override;
  void fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const override;
  std::vector<Rgb> recolours(const Item& item, Rng& rng) const override;

  // An object of kind k in this picture's colours and light (layer -1: the kind's own).
  Item make(Kind k, double x, double y, double size, int layer, Rng& rng) const;
  const Mood& mood() const { return mood_; }

 protected:
  // The fill rules' objects, kept clear by `placer`.
  void fillWith(std::vector<Item>& items, Placer& placer, Rng& rng) const;
  void fillRule(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const;

 private:
  Scene base_;
  Mood mood_;
  std::vector<Zone> zones_;
  std::vector<FillRule> fills_;
  ColourFn colours_;
  std::vector<Rgb> palette_;
  uint8_t itemFlags_;
};

}  // namespace ts::levelgen
