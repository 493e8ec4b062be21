#include "tools/levelgen/ZonedComposer.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/ObjectCatalog.h"

namespace ts::levelgen {

std::optional<Kind> pickKind(const std::vector<KindChoice>& choices, EditKind edit, Rng& rng) {
  double total = 0;
  for (const auto& c : choices)
    if (canShow(c.kind, edit)) total += c.weight;
  if (total <= 0) return std::nullopt;
  double r = rng.uniform(0, total);
  for (const auto& c : choices) {
    if (!canShow(c.kind, edit)) continue;
    if (r < c.weight) return c.kind;
    r -= c.weight;
  }
  for (auto it = choices.rbegin(); it != choices.rend(); ++it)
    if (canShow(it->kind, edit)) return it->kind;
  return std::nullopt;
}

int defaultLayer(Kind k) {
  switch (k) {
    case Kind::Cloud: case Kind::Sun: case Kind::Moon: case Kind::Star: case Kind::Planet:
      return kSkyLayer;
    case Kind::Bird: case Kind::Gull: case Kind::Butterfly: case Kind::Bee: case Kind::Balloon: case Kind::Kite:
    case Kind::Bubbles: case Kind::Snowflake: case Kind::Firefly: case Kind::Rocket:
      return kAirLayer;
    default:
      return kGroundLayer;
  }
}

Zone zone(double y0, double y1, std::vector<KindChoice> kinds, double sizeTop, double sizeBottom) {
  Zone z;
  z.y0 = y0, z.y1 = y1, z.kinds = std::move(kinds), z.sizeTop = sizeTop, z.sizeBottom = sizeBottom;
  return z;
}

FillRule scatter(std::vector<KindChoice> kinds, double x0, double x1, double y0, double y1, int count, double sizeTop,
                 double sizeBottom, double spacing) {
  FillRule f;
  f.kinds = std::move(kinds);
  f.x0 = x0, f.x1 = x1, f.y0 = y0, f.y1 = y1, f.count = count;
  f.sizeTop = sizeTop, f.sizeBottom = sizeBottom, f.spacing = spacing;
  return f;
}

Placer::Placer(const std::vector<Item>& anchors) {
  // Room for the anchor to grow when it is the one resized.
  for (const auto& a : anchors) discs_.push_back({a.x, a.y, a.size * 1.35, true});
}

bool Placer::clear(double x, double y, double r, double spacing, bool loose) const {
  for (const auto& d : discs_) {
    const double dist = std::hypot(x - d.x, y - d.y);
    if (d.anchor) {
      if (dist < (d.r + r) * (loose ? 0.7 : 0.92)) return false;
    } else if (!loose && dist < (d.r + r) * spacing) {
      return false;
    }
  }
  return true;
}

ZonedComposer::ZonedComposer(Scene base, Mood mood, std::vector<Zone> zones, std::vector<FillRule> fills,
                             ColourFn colours, std::vector<Rgb> palette, uint8_t itemFlags)
    : base_(std::move(base)),
      mood_(mood),
      zones_(std::move(zones)),
      fills_(std::move(fills)),
      colours_(std::move(colours)),
      palette_(std::move(palette)),
      itemFlags_(itemFlags) {
  for (auto& c : palette_) c = mood_.apply(c);
}

Item ZonedComposer::make(Kind k, double x, double y, double size, int layer, Rng& rng) const {
  Item it;
  it.kind = k;
  it.x = x, it.y = y, it.size = size;
  const Colours c = colours_(k, rng);
  it.c1 = mood_.apply(c.c1), it.c2 = mood_.apply(c.c2), it.c3 = mood_.apply(c.c3);
  const KindInfo& info = kindInfo(k);
  it.variant = rng.range(0, info.variants - 1);
  it.mirrored = info.asymmetric && rng.chance(0.5);
  it.seed = static_cast<uint32_t>(rng.next());
  it.layer = layer >= 0 ? layer : defaultLayer(k);
  it.depth = y + size;
  if (mood_.lit) it.flags |= kLit;
  it.flags |= itemFlags_;
  return it;
}

std::optional<Item> ZonedComposer::anchor(Place p, EditKind edit, Rng& rng) const {
  const Zone* zone = &zones_.back();
  for (const auto& z : zones_)
    if (p.y >= z.y0 && p.y < z.y1) {
      zone = &z;
      break;
    }
  const auto kind = pickKind(zone->kinds, edit, rng);
  if (!kind) return std::nullopt;
  const double t = std::clamp((p.y - zone->y0) / std::max(1.0, zone->y1 - zone->y0), 0.0, 1.0);
  const double natural = (zone->sizeTop + (zone->sizeBottom - zone->sizeTop) * t) * kindInfo(*kind).scale;
  // Small enough to stay inside the tap area, big enough to see the change.
  const double size = std::clamp(natural * rng.uniform(0.92, 1.08), 12.0, 21.0);
  return make(*kind, p.x, p.y, size, zone->layer, rng);
}

std::vector<Rgb> ZonedComposer::recolours(const Item& item, Rng& rng) const {
  std::vector<Rgb> out;
  for (int i = 0; i < 10; ++i) out.push_back(mood_.apply(colours_(item.kind, rng).c1));
  // The builder takes the first far enough; the natural ones come first.
  std::vector<Rgb> extra = palette_;
  rng.shuffle(extra);
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

void ZonedComposer::fillRule(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const {
  if (rule.row) {
    // A run of objects side by side along one line (a fence).
    const auto kind = pickKind(rule.kinds, EditKind::Missing, rng);
    if (!kind) return;
    const double y = rng.uniform(rule.y0, rule.y1);
    const double t = std::clamp((y - rule.y0) / std::max(1.0, rule.y1 - rule.y0), 0.0, 1.0);
    const double size = (rule.sizeTop + (rule.sizeBottom - rule.sizeTop) * t) * kindInfo(*kind).scale;
    double x = rng.uniform(rule.x0, std::max(rule.x0, rule.x1 - size * 1.9 * rule.count));
    const Item first = make(*kind, x, y, size, rule.layer, rng);
    for (int n = 0; n < rule.count; ++n, x += size * 1.9) {
      if (!placer.clear(x, y, size, 0.3, false)) continue;
      Item it = first;
      it.x = x;
      it.seed = static_cast<uint32_t>(rng.next());
      items.push_back(it);
      placer.take(x, y, size * 0.6);
    }
    return;
  }
  for (int n = 0; n < rule.count; ++n) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      const auto kind = pickKind(rule.kinds, EditKind::Missing, rng);
      if (!kind) return;
      const double x = rng.uniform(rule.x0, rule.x1);
      double y = rng.uniform(rule.y0, rule.y1);
      const double t = std::clamp((y - rule.y0) / std::max(1.0, rule.y1 - rule.y0), 0.0, 1.0);
      const double size =
          (rule.sizeTop + (rule.sizeBottom - rule.sizeTop) * t) * kindInfo(*kind).scale * rng.uniform(0.85, 1.15);
      if (!rule.surfaces.empty()) y = rng.pick(rule.surfaces) - size * 0.93;
      if (!placer.clear(x, y, size, rule.spacing, rule.loose)) continue;
      Item it = make(*kind, x, y, size, rule.layer, rng);
      if (!rule.surfaces.empty()) it.flags |= kOnSurface;
      items.push_back(it);
      if (!rule.loose) placer.take(x, y, size);
      break;
    }
  }
}

void ZonedComposer::fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const {
  Placer placer(anchors);
  fillWith(items, placer, rng);
}

void ZonedComposer::fillWith(std::vector<Item>& items, Placer& placer, Rng& rng) const {
  for (const auto& rule : fills_) fillRule(rule, items, placer, rng);
}

}  // namespace ts::levelgen
