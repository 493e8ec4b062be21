#include "tools/levelgen/themes/Shelves.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Staging.h"
#include "tools/levelgen/Texture.h"

namespace ts::levelgen::themes {

namespace {
// Standing objects put their base this far below their centre, in sizes.
constexpr double kBase = 0.93;
constexpr double kMinSize = 11, kMaxSize = 20.5;
constexpr double kMaxFillSize = 30;
constexpr double kGrowth = 4;  // a spot object may stand this much taller than its gap to the spot  // a shelf holds
                               // nothing taller than the gap to the next

bool onSofa(const std::vector<Shelf>& shelves, double x, double y) {
  for (const auto& s : shelves)
    if (s.style == ShelfStyle::Seat && x > s.x0 - 8 && x < s.x1 + 8 && y > s.y - 50 && y < s.y + 40) return true;
  return false;
}

bool nearGlass(const std::vector<std::array<double, 4>>& glass, double x, double y) {
  for (const auto& g : glass)
    if (x > g[0] - 16 && x < g[0] + g[2] + 16 && y > g[1] - 16 && y < g[1] + g[3] + 16) return true;
  return false;
}

// Whether a sofa's seat holds a thing centred at p (in front of its back).
bool seatHolds(const std::vector<Shelf>& shelves, const Place& p) {
  for (const auto& s : shelves) {
    const double size = (s.y - p.y) / kBase;
    if (s.style == ShelfStyle::Seat && p.x >= s.x0 && p.x <= s.x1 && size >= kMinSize && size <= kMaxSize) return true;
  }
  return false;
}
}  // namespace

void shelveUnheld(ShelfPlan& plan, const std::vector<Place>& spots, double floorY,
                  const std::vector<std::array<double, 4>>& glass, Rgb colour, Rng& rng) {
  for (size_t i = 0; i < spots.size(); ++i) {
    const Place& p = spots[i];
    if (plan.shelfOfSpot[i] >= 0 || p.y > floorY - 12) continue;
    const bool sofa = onSofa(plan.shelves, p.x, p.y);
    // (A thing centred on a shelf's edge, such as the counter's, hangs on nothing either.)
    bool onEdge = false;
    for (const auto& s : plan.shelves) {
      onEdge = onEdge || (std::abs(p.y - s.y) <= 2.5 && p.x >= s.x0 && p.x <= s.x1);
    }
    if (!(sofa && !seatHolds(plan.shelves, p)) && !nearGlass(glass, p.x, p.y) && !onEdge) continue;
    Shelf s;
    s.y = p.y + rng.uniform(15, 18) * kBase, s.colour = colour;
    s.style = sofa ? ShelfStyle::Table : ShelfStyle::Board;
    // (A little below the floor's edge, so that it stands in front of the sofa, not in it.)
    s.foot = std::max(s.y + 16, floorY + 6);
    s.x0 = p.x - rng.uniform(26, 34), s.x1 = p.x + rng.uniform(26, 34);
    plan.shelves.push_back(s);
    plan.shelfOfSpot[i] = static_cast<int>(plan.shelves.size()) - 1;
  }
}

ShelfPlan planShelves(const std::vector<Place>& spots, std::vector<Shelf> fixed, double yMin, double yMax,
                      double floorY, Rgb colour, bool fullWidth, Rng& rng) {
  ShelfPlan plan;
  plan.shelves = std::move(fixed);
  plan.shelfOfSpot.assign(spots.size(), -1);
  std::vector<size_t> order;
  for (size_t i = 0; i < spots.size(); ++i)
    if (spots[i].y <= floorY - 12) order.push_back(i);  // the others stand on the floor
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spots[a].y < spots[b].y; });
  // A little short is fine: the object then stands on the shelf's front edge.
  auto fits = [](const Shelf& s, const Place& p) {
    const double size = (s.y - p.y) / kBase;
    return size >= kMinSize - 2.5 && size <= kMaxSize;
  };
  // A shelf must not run through the object of a spot that stands elsewhere.
  auto crosses = [&](double y, double x0, double x1, const std::vector<size_t>& own) {
    for (size_t j = 0; j < spots.size(); ++j) {
      if (std::find(own.begin(), own.end(), j) != own.end() || spots[j].y > floorY - 12) continue;
      if (std::abs(spots[j].y - y) < 24 && spots[j].x > x0 - 25 && spots[j].x < x1 + 25) return true;
    }
    return false;
  };
  for (size_t k = 0; k < order.size();) {
    // Spots at nearly the same height share one shelf.
    std::vector<size_t> group = {order[k]};
    while (k + group.size() < order.size() && spots[order[k + group.size()]].y - spots[order[k]].y <= 7)
      group.push_back(order[k + group.size()]);
    k += group.size();
    double gx0 = 1e9, gx1 = -1e9;
    for (size_t i : group) gx0 = std::min(gx0, spots[i].x), gx1 = std::max(gx1, spots[i].x);
    int found = -1;
    for (size_t s = 0; s < plan.shelves.size() && found < 0; ++s) {
      bool all = true;
      for (size_t i : group) all = all && fits(plan.shelves[s], spots[i]);
      if (all) found = static_cast<int>(s);
    }
    if (found < 0) {
      // A long shelf if it crosses no other spot's object, else shorter ones.
      const double y = spots[group.front()].y + 18.5 * kBase;
      bool room = y >= yMin && y <= yMax;
      for (const auto& o : plan.shelves) room = room && std::abs(o.y - y) > 30;
      const double reach[] = {fullWidth ? 1000.0 : 220.0, 160, 110, 70, 40};
      for (double a : reach) {
        if (!room) break;
        Shelf s;
        s.y = y, s.colour = colour;
        s.x0 = a >= 1000 ? -10 : gx0 - a * rng.uniform(0.7, 1);
        s.x1 = a >= 1000 ? 490 : gx1 + a * rng.uniform(0.7, 1);
        if (crosses(y, s.x0, s.x1, group)) continue;
        plan.shelves.push_back(s);
        found = static_cast<int>(plan.shelves.size()) - 1;
        break;
      }
    }
    if (found < 0) continue;  // these hang on the wall
    Shelf& s = plan.shelves[static_cast<size_t>(found)];
    s.x0 = std::min(s.x0, gx0 - 45);
    s.x1 = std::max(s.x1, gx1 + 45);
    for (size_t i : group) plan.shelfOfSpot[i] = found;
  }
  // More shelves where the wall is bare, clear of every spot's object.
  for (double y = yMin + rng.uniform(0, 6); y <= yMax; y += 6) {
    bool room = true;
    for (const auto& o : plan.shelves) room = room && std::abs(o.y - y) > 42;
    if (!room) continue;
    for (int attempt = 0; attempt < 8; ++attempt) {
      Shelf s;
      s.y = y, s.colour = colour;
      const bool wide = fullWidth && attempt == 0;
      s.x0 = wide ? -10 : rng.uniform(-40, 300);
      s.x1 = wide ? 490 : std::min(500.0, s.x0 + rng.uniform(140, 420 - attempt * 30));
      if (crosses(y, s.x0, s.x1, {})) continue;
      plan.shelves.push_back(s);
      break;
    }
  }
  return plan;
}

std::optional<std::array<double, 4>> windowPlace(const ShelfPlan& plan, const std::vector<Place>& spots, double w,
                                                 double h, double x0, double x1, double y0, double y1, Rng& rng) {
  for (int attempt = 0; attempt < 24; ++attempt) {
    const double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1);
    bool clear = true;
    for (size_t i = 0; i < spots.size(); ++i)
      if (plan.shelfOfSpot[i] < 0 && spots[i].x > x - 40 && spots[i].x < x + w + 40 && spots[i].y > y - 40 &&
          spots[i].y < y + h + 40)
        clear = false;
    if (clear) return std::array<double, 4>{x, y, w, h};
  }
  return std::nullopt;
}

Painter shelfPainter(std::vector<Shelf> shelves) {
  return [shelves](cairo_t* cr, const Light& light) {
    using namespace paint;
    for (const auto& s : shelves) {
      const double w = s.x1 - s.x0;
      if (s.style == ShelfStyle::Counter) {
        cairo_rectangle(cr, s.x0, s.y + 8, w, 300 - s.y);
        fillLinear(cr, darken(s.colour, 0.15), darken(s.colour, 0.35), 0, s.y, 0, 296);
        // Cupboards of their own width, with a bar or a knob.
        const uint64_t own = texture::seedOf(s.y, s.x1, s.colour);
        const double door = 52 + static_cast<double>(own % 31), gap = 8 + static_cast<double>(own % 4);
        const bool knob = (own >> 8) % 2 == 0;
        for (double x = s.x0 + 8; x < s.x1; x += door + gap) {
          roundRect(cr, x, s.y + 16, door, 300 - s.y, 2);
          stroke(cr, darken(s.colour, 0.45), 1.2, 0.7);
          // The door's raised panel, lit along its top.
          roundRect(cr, x + 6, s.y + 22, door - 12, 300 - s.y, 1.5);
          stroke(cr, lighten(s.colour, 0.12), 0.8, 0.5);
          if (knob)
            circle(cr, x + door / 2, s.y + 25, 2.2);
          else
            roundRect(cr, x + door / 2 - 5, s.y + 24, 10, 3, 1.5);
          fill(cr, {0.85, 0.8, 0.7});
        }
        cairo_rectangle(cr, s.x0, s.y, w, 9);
        fillLinear(cr, s.top, darken(s.top, 0.18), 0, s.y, 0, s.y + 9);
        // Stone shows faint veins along it, wood its grain.
        const uint64_t topSeed = texture::seedOf(s.y, s.x0, s.colour);
        if (s.top.r > s.top.b + 0.15)
          texture::woodGrain(cr, s.x0, s.y + 1, s.x1, s.y + 8, s.top, topSeed);
        else
          texture::mottle(cr, s.x0, s.y, s.x1, s.y + 9, darken(s.top, 0.1), static_cast<int>(w / 40), 0.16, topSeed);
        cairo_rectangle(cr, s.x0, s.y + 9, w, 6);
        fill(cr, {0, 0, 0}, light.shadow * 0.6);
      } else if (s.style == ShelfStyle::Seat) {
        roundRect(cr, s.x0, s.y - 48, w, 60, 12);
        fillLinear(cr, lighten(s.colour, 0.12), darken(s.colour, 0.12), 0, s.y - 48, 0, s.y + 10);
        roundRect(cr, s.x0 + 6, s.y - 2, w - 12, 40, 8);
        fillLinear(cr, lighten(s.colour, 0.2), darken(s.colour, 0.2), 0, s.y - 2, 0, s.y + 38);
        for (double x : {s.x0 - 8, s.x1 - 22}) {
          roundRect(cr, x, s.y - 26, 30, 64, 10);
          fillLinear(cr, lighten(s.colour, 0.1), darken(s.colour, 0.25), x, 0, x + 30, 0);
        }
        for (double x = s.x0 + w / 3; x < s.x1 - 30; x += w / 3)
          line(cr, x, s.y + 2, x, s.y + 34, 1, darken(s.colour, 0.3), 0.5);
      } else if (s.style == ShelfStyle::Table) {
        // A low table standing on the floor in front of the sofa.
        const double legs = std::max(s.y + 16, s.foot);
        cairo_rectangle(cr, s.x0 + 4, legs - 1, w - 8, 3);
        fill(cr, light.shadowColor, light.shadow);
        for (double x : {s.x0 + 4, s.x1 - 8}) {
          cairo_rectangle(cr, x, s.y + 3, 4, legs - s.y - 3);
          fill(cr, darken(s.colour, 0.3));
        }
        roundRect(cr, s.x0, s.y - 1, w, 5, 1.5);
        fillLinear(cr, lighten(s.colour, 0.2), darken(s.colour, 0.15), 0, s.y - 1, 0, s.y + 4);
        texture::woodGrain(cr, s.x0 + 1, s.y, s.x1 - 1, s.y + 4, s.colour, texture::seedOf(s.y, s.x0, s.colour));
      } else {
        cairo_rectangle(cr, s.x0, s.y + 5, w, 10);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, s.y + 5, 0, s.y + 15);
        cairo_pattern_add_color_stop_rgba(p, 0, light.shadowColor.r, light.shadowColor.g, light.shadowColor.b,
                                          light.shadow);
        cairo_pattern_add_color_stop_rgba(p, 1, light.shadowColor.r, light.shadowColor.g, light.shadowColor.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, s.x0, s.y - 1, w, 3);
        fill(cr, lighten(s.colour, 0.25));
        cairo_rectangle(cr, s.x0, s.y + 2, w, 4);
        fillLinear(cr, s.colour, darken(s.colour, 0.25), 0, s.y + 2, 0, s.y + 6);
        texture::woodGrain(cr, s.x0, s.y + 2, s.x1, s.y + 6, s.colour, texture::seedOf(s.y, s.x0, s.colour));
        for (double x : {s.x0 + 14, s.x1 - 20}) {
          polygon(cr, {x, s.y + 6, x + 6, s.y + 6, x + 6, s.y + 14});
          fill(cr, darken(s.colour, 0.3));
        }
      }
    }
  };
}

ShelfComposer::ShelfComposer(ShelfPlan plan, std::vector<Place> spots, double floorY, std::vector<KindChoice> standing,
                             std::vector<KindChoice> onWall, std::vector<KindChoice> onSeat, Scene base, Mood mood,
                             std::vector<Zone> floorZones, std::vector<FillRule> fills, ColourFn colours, Depth depth)
    : ZonedComposer(std::move(base), mood, std::move(floorZones), std::move(fills), std::move(colours), depth),
      plan_(std::move(plan)),
      spots_(std::move(spots)),
      floorY_(floorY),
      standing_(std::move(standing)),
      onWall_(std::move(onWall)),
      onSeat_(std::move(onSeat)) {}

void ShelfComposer::substitute(const std::vector<std::pair<Kind, Kind>>& swaps) {
  ZonedComposer::substitute(swaps);
  swapKinds(standing_, swaps), swapKinds(onWall_, swaps), swapKinds(onSeat_, swaps);
}

bool ShelfComposer::onCounterFront(double x, double y) const {
  for (const auto& s : plan_.shelves)
    if (s.style == ShelfStyle::Counter && x >= s.x0 && x <= s.x1 && y > s.y + 2.5 && y < floorY_) return true;
  return false;
}

uint16_t ShelfComposer::supportAt(double x, double y) const {
  for (const auto& s : plan_.shelves)
    if (std::abs(y - s.y) <= 2.5 && x >= s.x0 && x <= s.x1) return kSurface;
  if (y >= floorY_) return kFloor;
  // The cupboards under a counter hold nothing on their doors.
  if (onCounterFront(x, y)) return 0;
  // A sofa covers the wall behind it: nothing hangs on its back or its front.
  for (const auto& s : plan_.shelves)
    if (s.style == ShelfStyle::Seat && x > s.x0 - 8 && x < s.x1 + 8 && y > s.y - 50 && y < s.y + 40) return 0;
  // Things hung near a window would hang on its glass or frame.
  for (const auto& g : glass_)
    if (x > g[0] - 16 && x < g[0] + g[2] + 16 && y > g[1] - 16 && y < g[1] + g[3] + 16) return 0;
  return kWall;
}

std::optional<Item> ShelfComposer::anchor(Place p, EditKind edit, Rng& rng) const {
  if (p.y > floorY_ - 12) return ZonedComposer::anchor(p, edit, rng);
  int shelf = -1;
  for (size_t i = 0; i < spots_.size(); ++i)
    if (std::hypot(spots_[i].x - p.x, spots_[i].y - p.y) < 0.5) shelf = plan_.shelfOfSpot[i];
  // In front of the cupboards: something standing on the floor, never a thing hung on their doors.
  if (shelf < 0 && onCounterFront(p.x, p.y)) return ZonedComposer::anchor(p, edit, rng);
  if (shelf < 0) {
    if (auto it = stagedAnchor(onWall_, p, edit, kGroundLayer, 17, rng)) return it;
    // In front of a sofa's back: something sitting on its seat, if the gap suits one.
    for (size_t i = 0; i < plan_.shelves.size() && !onSeat_.empty(); ++i) {
      const Shelf& s = plan_.shelves[i];
      const double size = (s.y - p.y) / kBase;
      if (s.style != ShelfStyle::Seat || p.x < s.x0 || p.x > s.x1 || size < kMinSize || size > kMaxSize) continue;
      const auto kind = pickKind(onSeat_, edit, rng);
      if (!kind) break;
      Item it = make(*kind, p.x, s.y - size * kBase, size, kGroundLayer, rng);
      it.flags |= kOnSurface;
      return it;
    }
    // Nothing of the wall fits here: another edit may find one; a thing that
    // comes or goes takes the wall's own kind at the usual size (the report counts it).
    if (edit != EditKind::Missing && edit != EditKind::Added) return std::nullopt;
    const auto kind = pickKind(onWall_, edit, rng);
    if (!kind) return std::nullopt;
    return make(*kind, p.x, p.y, std::clamp(17 * kindInfo(*kind).scale, 13.0, 19.0), kGroundLayer, rng);
  }
  // Standing on the shelf under the spot: the gap sets its size, bigger in
  // the first levels and smaller in the last (its centre then a little above
  // or below the spot, well inside the tap circle).
  const Shelf& s = plan_.shelves[static_cast<size_t>(shelf)];
  const auto& kinds = s.style == ShelfStyle::Seat && !onSeat_.empty() ? onSeat_ : standing_;
  const double gap = std::clamp((s.y - p.y) / kBase, kMinSize, kMaxSize);
  const double lo = std::min(gap, kMinSize - 2 * progress_),
               hi = std::min(gap + kGrowth, spotMaxSize(edit, progress_) - 0.5);
  const double size = lo + (hi - lo) * anchorSizeShare(edit, progress_, rng);
  // (Never smaller than the kind shows the edit fairly, when the gap allows it.)
  // (A detail: in the shape of the kind that shows one on the smallest object.)
  auto sizedFor = [&](Kind k) {
    return std::max(size, edit == EditKind::Detail ? leastDetailSizeOfSomeShape(k) : leastFairSize(k, edit));
  };
  std::vector<KindChoice> fitting, allowed;
  for (const auto& c : kinds)
    if (pairAllowed(c.kind, edit)) allowed.push_back(c);
  for (const auto& c : allowed) {
    const double usual = usualSize(c.kind, kSurface, s.y, *this), sized = sizedFor(c.kind);
    if (sized <= std::max(size, hi) && sized >= usual * kScaleLow * 1.02 &&
        sized <= usual * std::min(kScaleHigh * 0.98, kAnchorOverUsual))
      fitting.push_back(c);
  }
  auto kind = pickKind(fitting, edit, rng);
  // None of its size shows this edit: another edit may find one; only a
  // thing that comes or goes takes the nearest miss (the report counts it).
  if (!kind && !fitting.empty()) return std::nullopt;
  const double sized = kind ? sizedFor(*kind) : size;
  if (!kind) kind = pickKind(allowed, edit, rng);
  if (!kind) return std::nullopt;
  Item it = make(*kind, p.x, s.y - sized * kBase, sized, kGroundLayer, rng);
  if (edit == EditKind::Detail) showsDetailAt(it, rng);
  it.flags |= kOnSurface;
  return it;
}

void ShelfComposer::fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const {
  Placer placer(anchors);
  // Objects along every shelf, shoulder to shoulder.
  for (const auto& s : plan_.shelves) {
    const auto& kinds = s.style == ShelfStyle::Seat && !onSeat_.empty() ? onSeat_ : standing_;
    double x = std::max(0.0, s.x0) + rng.uniform(4, 20);
    while (x < std::min(480.0, s.x1) - 8) {
      const auto kind = pickKind(kinds, EditKind::Missing, rng);
      if (!kind) break;
      const double size = std::min(kMaxFillSize, usualSize(*kind, kSurface, s.y, *this) * rng.uniform(0.85, 1.15));
      const double cx = x + size, cy = s.y - size * kBase;
      Item it = make(*kind, cx, cy, size, kGroundLayer, rng);
      if (cx + size * 0.6 < std::min(480.0, s.x1) && !placer.full(*kind) && placer.clear(cx, cy, size, 0.8, false) &&
          inScale(it, *this) && rng.chance(std::min(1.0, 0.75 * density()))) {
        it.flags |= kOnSurface;
        items.push_back(it);
        placer.count(*kind);
        placer.take(cx, cy, size);
        x += size * 2 + rng.uniform(1, 9);
      } else {
        x += 6;
      }
    }
  }
  ZonedComposer::fillWith(items, placer, rng);
}

}  // namespace ts::levelgen::themes
