#include "tools/levelgen/ZonedComposer.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Staging.h"

namespace ts::levelgen {

namespace {
// The kinds that show an edit best (a balloon's stripes, a fox turned round)
// are found at many places of many themes: each picture lets them show it
// only by this chance, so that the pack does not keep asking for the same
// difference.
struct CommonPair {
  Kind kind;
  EditKind edit;
  double share;
};
constexpr CommonPair kCommonPairs[] = {
    {Kind::Fox, EditKind::Mirror, 0.5},        {Kind::Balloon, EditKind::Detail, 0.15},
    {Kind::Butterfly, EditKind::Detail, 0.45}, {Kind::Plate, EditKind::Detail, 0.45},
    {Kind::Kite, EditKind::Detail, 0.15},      {Kind::Frame, EditKind::Detail, 0.35},
    {Kind::Bird, EditKind::Detail, 0.4},       {Kind::Tent, EditKind::Detail, 0.5},
    {Kind::Cat, EditKind::Detail, 0.75},       {Kind::Barrel, EditKind::Detail, 0.8},
    {Kind::Fish, EditKind::Detail, 0.8},       {Kind::Bush, EditKind::Detail, 0.3},
    {Kind::Cloud, EditKind::Detail, 0.4},      {Kind::Tree, EditKind::Detail, 0.6},
    {Kind::Balloon, EditKind::Recolour, 0.5},  {Kind::Ball, EditKind::Detail, 0.65},
    {Kind::Turtle, EditKind::Detail, 0.7},     {Kind::Birdhouse, EditKind::Detail, 0.45},
    {Kind::Clock, EditKind::Detail, 0.75},     {Kind::Kite, EditKind::Mirror, 0.6},
    {Kind::Balloon, EditKind::Shape, 0.9},
};
}  // namespace

namespace {
// A ring on the ground seen from the picture's height: this much as deep as it is wide.
constexpr double kRingFlatness = 0.35;
// How far up from its middle a flat thing's load stands, in its half sizes.
constexpr double kOnMiddleRise = 0.15;
// Levels before this progress may take a whole object of another zone's kind,
// weighed this much against the zone's own.
constexpr double kEarlyAnyKind = 0.3, kOtherZoneWeight = 0.3;
}  // namespace

double anchorMaxSize(double t) {
  const double early = (1 - t) * (1 - t);
  return kAnchorMaxSize + (kFirstAnchorMaxSize - kAnchorMaxSize) * early - kLateShrink * std::pow(t, 6);
}

double spotMaxSize(EditKind edit, double t) {
  // (The last levels' details keep to small things whose change is bold for their size.)
  return anchorMaxSize(t) - (edit == EditKind::Detail ? kLateDetailShrink * std::pow(t, 6) : 0.0);
}

double anchorMinSize(double t) { return kAnchorMinSize - 3.5 * t; }

double anchorSizeShare(EditKind edit, double t, Rng& rng) {
  // (Its least size already keeps a detail's object big enough to show it;
  // the first levels still show their details on big things.)
  if (edit == EditKind::Detail) return rng.uniform(0.75 - 0.75 * t * t, 1.0 - 0.8 * t * t);
  return rng.uniform(0.9 - 0.9 * t, 1.0 - 0.8 * t);
}

double sizeFavour(double largest, double t) {
  return std::pow(std::clamp(largest / kAnchorMaxSize, 0.4, 1.5), 7 - 9 * t);
}

double boldFavour(double least, double t) { return std::pow(std::clamp(least / kAnchorMaxSize, 0.4, 1.5), -4 * t); }

void showsDetailAt(Item& item, Rng& rng) {
  if (leastDetailSize(item.kind, item.variant) <= item.size) return;
  std::vector<int> fair;
  for (int v = 0; v < kindInfo(item.kind).variants; ++v)
    if (leastDetailSize(item.kind, v) <= item.size) fair.push_back(v);
  if (!fair.empty()) item.variant = rng.pick(fair);
}

std::optional<Kind> pickKind(const std::vector<KindChoice>& choices, EditKind edit, Rng& rng) {
  std::vector<double> weights;
  double total = 0;
  for (const auto& c : choices) weights.push_back(canShow(c.kind, edit) ? c.weight : 0), total += weights.back();
  if (total <= 0) return std::nullopt;
  return choices[rng.weighted(weights)].kind;
}

int defaultLayer(Kind k) {
  switch (k) {
    case Kind::Cloud:
    case Kind::Sun:
    case Kind::Moon:
    case Kind::Star:
    case Kind::Planet: return kSkyLayer;
    case Kind::Bird:
    case Kind::Gull:
    case Kind::Butterfly:
    case Kind::Bee:
    case Kind::Balloon:
    case Kind::Kite:
    case Kind::Bubbles:
    case Kind::Snowflake:
    case Kind::Firefly:
    case Kind::Rocket: return kAirLayer;
    default: return kGroundLayer;
  }
}

Zone zone(double y0, double y1, uint16_t support, std::vector<KindChoice> kinds, double sizeTop, double sizeBottom) {
  Zone z;
  z.y0 = y0, z.y1 = y1, z.support = support, z.kinds = std::move(kinds), z.sizeTop = sizeTop, z.sizeBottom = sizeBottom;
  return z;
}

namespace {
constexpr double kOutdoorHaze = 0.3;  // at the horizon; spots there still show
}  // namespace

double Depth::at(double y) const {
  if (y <= horizon) return far;
  return far + (near - far) * std::min(1.0, (y - horizon) / std::max(1.0, 296 - horizon));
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
  // Room for the anchor to grow when it is the one resized, and for whatever
  // the spot holds if its edit is drawn again: nothing else covers a spot.
  for (const auto& a : anchors) discs_.push_back({a.x, a.y, std::max(a.size * 1.35, 22.0), true}), count(a.kind);
}

bool Placer::full(Kind k) const {
  const int cap = sceneCap(k);
  return cap > 0 && shown_[static_cast<size_t>(k)] >= cap;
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
                             ColourFn colours, Depth depth, uint8_t itemFlags)
    : base_(std::move(base)),
      mood_(mood),
      zones_(std::move(zones)),
      fills_(std::move(fills)),
      colours_(std::move(colours)),
      depth_(depth),
      itemFlags_(itemFlags) {
  // Outdoors, far things fade into the air by their depth (rooms are too small for haze).
  if (depth.horizon > 0 && depth.far < depth.near * 0.5)
    base_.light.hazeAmount = kOutdoorHaze, base_.light.horizonY = depth.horizon;
  keepToSeason();
}

bool ZonedComposer::ruledOut(Kind k) const {
  return (mood_.moon && daytimeOnly(k)) || ((itemFlags_ & kSnowy) && !inSnow(k));
}

void ZonedComposer::keepToSeason() {
  auto ruledOut = [&](const KindChoice& c) { return this->ruledOut(c.kind); };
  for (auto& z : zones_) std::erase_if(z.kinds, ruledOut);
  for (auto& f : fills_) {
    // A group without its middle is no group (no picnic without its cloth).
    if (f.ring > 0 && !f.kinds.empty() && ruledOut(f.kinds.front())) f.kinds.clear();
    std::erase_if(f.kinds, ruledOut);
  }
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

void ZonedComposer::swapKinds(std::vector<KindChoice>& kinds, const std::vector<std::pair<Kind, Kind>>& swaps) {
  for (auto& c : kinds)
    for (const auto& [from, to] : swaps)
      if (c.kind == from) {
        c.kind = to;
        break;
      }
}

void ZonedComposer::substitute(const std::vector<std::pair<Kind, Kind>>& swaps) {
  for (auto& z : zones_) swapKinds(z.kinds, swaps);
  for (auto& f : fills_) swapKinds(f.kinds, swaps);
  keepToSeason();
}

void ZonedComposer::setProgress(double t, uint64_t seed) {
  density_ = 0.75 + 2.4 * t - 0.15 * t * t, progress_ = t;
  // Each picture favours some of its kinds at the spots, so that the same
  // difference does not come back level after level.
  // (Each kind draws from its own stream: a kind added to the list changes no other kind's turns.)
  favour_.resize(static_cast<size_t>(Kind::Count));
  detailTurn_.resize(favour_.size());
  for (size_t k = 0; k < favour_.size(); ++k) {
    Rng own(mixSeed(seed, k));
    favour_[k] = own.chance(0.7) ? 0.04 : own.uniform(0.4, 1.6);
    // Most kinds may show a detail edit in this picture, not all: details spread over many kinds.
    detailTurn_[k] = own.chance(0.95);
  }
  Rng r(seed);
  pairTurn_.clear();
  for (const auto& p : kCommonPairs) pairTurn_.push_back(r.chance(p.share));
}

bool ZonedComposer::pairAllowed(Kind k, EditKind edit) const {
  for (size_t i = 0; i < pairTurn_.size(); ++i)
    if (kCommonPairs[i].kind == k && kCommonPairs[i].edit == edit) return pairTurn_[i];
  return true;
}

const Zone& ZonedComposer::zoneAt(double y) const {
  for (const auto& z : zones_)
    if (y >= z.y0 && y < z.y1) return z;
  return y < zones_.front().y0 ? zones_.front() : zones_.back();
}

uint16_t ZonedComposer::supportAt(double x, double y) const {
  const uint16_t s = zoneAt(y).support;
  return stream_ && stream_->covers(x, y, 6) ? s & ~kGround : s;
}

std::vector<KindChoice> ZonedComposer::allZoneKinds() const {
  std::vector<KindChoice> all;
  for (const auto& z : zones_) all.insert(all.end(), z.kinds.begin(), z.kinds.end());
  return all;
}

std::optional<Item> ZonedComposer::stagedAnchor(const std::vector<KindChoice>& kinds, Place p, EditKind edit, int layer,
                                                double skySize, Rng& rng, bool air) const {
  struct Fit {
    Kind kind;
    double lo, hi, usual;
  };
  std::vector<Fit> fits;
  std::vector<double> weights;
  for (const auto& c : kinds) {
    // (A kind of no weight is one the picture does not offer now: no stars by day.)
    if (c.weight <= 0 || !canShow(c.kind, edit)) continue;
    if (edit == EditKind::Detail && !detailTurn_.empty() && !detailTurn_[static_cast<size_t>(c.kind)]) continue;
    if (!pairAllowed(c.kind, edit)) continue;
    Item probe;
    probe.kind = c.kind, probe.x = p.x, probe.y = p.y;
    // The size decides where a standing thing's base is: settle it in two rounds.
    probe.size = std::clamp(usualSize(c.kind, kGround, p.y, *this), kAnchorMinSize, kAnchorMaxSize);
    const uint16_t s0 = heldBy(probe, *this);
    if (!s0) continue;
    double usual = s0 == kSky || traits(c.kind).metres <= 0 ? skySize * kindInfo(c.kind).scale
                                                            : usualSize(c.kind, s0, holdY(probe, s0), *this);
    probe.size = std::clamp(usual, kAnchorMinSize, kAnchorMaxSize);
    const uint16_t s = heldBy(probe, *this);
    if (!s || (!air && s == kSky)) continue;
    const auto range = sizeRange(probe, *this);
    if (!range) continue;
    // Late levels hide their differences on smaller things.
    // (Never smaller than its kind shows the edit fairly: a detail on its own,
    // a mirror or a recolour of a small thing measured once per kind.)
    const double need = edit == EditKind::Detail ? leastDetailSizeOfSomeShape(c.kind) : leastFairSize(c.kind, edit);
    const double lo = std::max({anchorMinSize(progress_), range->first * 1.04, need}),
                 hi0 = std::min(spotMaxSize(edit, progress_), range->second * 0.96);
    if (s != kSky && traits(c.kind).metres > 0) usual = usualSize(c.kind, s, holdY(probe, s), *this);
    // (No bigger than its neighbours of the kind may be: a giant among them would give it away.)
    const double hi = s != kSky && traits(c.kind).metres > 0 ? std::min(hi0, usual * kAnchorOverUsual) : hi0;
    if (lo > hi) continue;
    const double w = c.weight * (favour_.empty() ? 1 : favour_[static_cast<size_t>(c.kind)]) *
                     boldFavour(need, progress_) *
                     (edit == EditKind::Detail ? detailAppeal(c.kind) : sizeFavour(hi, progress_));
    fits.push_back({c.kind, lo, hi, usual});
    weights.push_back(w);
  }
  if (fits.empty()) return std::nullopt;
  const Fit* f = &fits[rng.weighted(weights)];
  // Big in the first levels, smaller (and subtler) later, always within the kind's range.
  const double size = f->lo + (f->hi - f->lo) * anchorSizeShare(edit, progress_, rng);
  Item it = make(f->kind, p.x, p.y, size, layer, rng);
  if (edit == EditKind::Detail) showsDetailAt(it, rng);
  if (heldBy(it, *this) & kStandingSupports) it.flags |= kOnSurface;
  // Sizing changed the base a little: a thing that lost its footing is not offered.
  if (!heldBy(it, *this) || !inScale(it, *this)) return std::nullopt;
  return it;
}

std::optional<Item> ZonedComposer::anchor(Place p, EditKind edit, Rng& rng) const {
  const Zone& z = zoneAt(p.y);
  const double t = std::clamp((p.y - z.y0) / std::max(1.0, z.y1 - z.y0), 0.0, 1.0);
  const double skySize = z.sizeTop + (z.sizeBottom - z.sizeTop) * t;
  // The first levels' things that come and go are big: any kind of the
  // picture that stands here, at its size here, may be the one (a tree of the
  // far row brought to the front), the zone's own more readily.
  if (progress_ < kEarlyAnyKind && (edit == EditKind::Missing || edit == EditKind::Added)) {
    std::vector<KindChoice> kinds = z.kinds;
    for (KindChoice c : allZoneKinds()) c.weight *= kOtherZoneWeight, kinds.push_back(c);
    if (auto it = stagedAnchor(kinds, p, edit, z.layer, skySize, rng, z.support == kSky)) return it;
  }
  if (auto it = stagedAnchor(z.kinds, p, edit, z.layer, skySize, rng)) return it;
  // Nothing of this zone fits here: another kind of the picture that does.
  if (auto it = stagedAnchor(allZoneKinds(), p, edit, -1, skySize, rng, z.support == kSky)) return it;
  // Still nothing: another edit may find a kind here; an object that comes or
  // goes takes the zone's own kind at the tap area's size (the report counts it).
  if (edit != EditKind::Missing && edit != EditKind::Added) return std::nullopt;
  // The kind of the picture that may be biggest here, at the largest size it may take.
  std::optional<Item> best;
  for (const auto& c : allZoneKinds()) {
    Item probe;
    probe.kind = c.kind, probe.x = p.x, probe.y = p.y;
    probe.size = std::clamp(skySize, kAnchorMinSize, kAnchorMaxSize);
    for (int round = 0; round < 3; ++round) {
      const auto range = sizeRange(probe, *this);
      if (!range) break;
      probe.size = std::clamp(probe.size, range->first * 1.04, std::min(kAnchorMaxSize, range->second * 0.96));
    }
    if (!heldBy(probe, *this) || !inScale(probe, *this)) continue;
    if (!best || probe.size > best->size) best = probe;
  }
  if (!best) {
    const auto kind = pickKind(z.kinds, edit, rng);
    if (!kind) return std::nullopt;
    return make(*kind, p.x, p.y, std::clamp(skySize, kAnchorMinSize, kAnchorMaxSize), z.layer, rng);
  }
  Item it = make(best->kind, p.x, p.y, best->size, -1, rng);
  if (heldBy(it, *this) & kStandingSupports) it.flags |= kOnSurface;
  return it;
}

std::vector<Rgb> ZonedComposer::naturalColours(Kind k) const {
  // The colour table lists a few colours per kind: enough draws find them all.
  Rng r(mixSeed(0x5EED, static_cast<uint64_t>(k)));
  std::vector<Rgb> out;
  for (int i = 0; i < 96; ++i) {
    const Rgb c = mood_.apply(colours_(k, r).c1);
    if (std::none_of(out.begin(), out.end(), [&](const Rgb& o) { return o == c; })) out.push_back(c);
  }
  return out;
}

std::vector<Rgb> ZonedComposer::recolours(const Item& item, Rng& rng) const {
  // Only the kind's own natural colours: a pumpkin is never blue.
  std::vector<Rgb> out = naturalColours(item.kind);
  rng.shuffle(out);
  return out;
}

double ZonedComposer::fillSize(Kind k, double x, double y, double skySize, Rng& rng) const {
  Item probe;
  probe.kind = k, probe.x = x, probe.y = y;
  probe.size = std::max(2.0, usualSize(k, kGround, y, *this));
  uint16_t s = heldBy(probe, *this);
  if (!s) return 0;
  probe.size =
      s == kSky || traits(k).metres <= 0 ? skySize * kindInfo(k).scale : usualSize(k, s, holdY(probe, s), *this);
  probe.size *= rng.uniform(0.85, 1.15);
  // (A flying creature over far ground keeps to the smaller size it has there.)
  if (s == kSky && traits(k).metres > 0) probe.size = std::min(probe.size, skyMaxSize(k) * flyerDepth(y, *this) * 0.97);
  s = heldBy(probe, *this);
  if (!s || !inScale(probe, *this)) return 0;
  return probe.size;
}

void ZonedComposer::fillRow(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const {
  // A run of objects side by side along one line (a fence).
  const auto kind = pickKind(rule.kinds, EditKind::Missing, rng);
  if (!kind) return;
  const double y = rng.uniform(rule.y0, rule.y1);
  const double t = std::clamp((y - rule.y0) / std::max(1.0, rule.y1 - rule.y0), 0.0, 1.0);
  const double size = fillSize(*kind, 240, y, rule.sizeTop + (rule.sizeBottom - rule.sizeTop) * t, rng);
  if (size < 3 || size > rule.maxSize) return;
  const int count = std::max(1, static_cast<int>(std::lround(rule.count * density_)));
  double x = rng.uniform(rule.x0, std::max(rule.x0, rule.x1 - size * 1.9 * count));
  const Item first = make(*kind, x, y, size, rule.layer, rng);
  for (int n = 0; n < count; ++n, x += size * 1.9) {
    if (!placer.clear(x, y, size, 0.3, false)) continue;
    if (placer.full(*kind)) break;
    Item it = first;
    it.x = x;
    it.seed = static_cast<uint32_t>(rng.next());
    if (!heldBy(it, *this)) continue;  // (a window's glass holds no picture)
    items.push_back(it);
    placer.count(*kind);
    placer.take(x, y, size * 0.6);
  }
}

bool ZonedComposer::placeFill(const FillRule& rule, Kind k, double x, double y, std::vector<Item>& items,
                              Placer& placer, Rng& rng, bool keepClear) const {
  if (placer.full(k)) return false;
  const double t = std::clamp((y - rule.y0) / std::max(1.0, rule.y1 - rule.y0), 0.0, 1.0);
  const double size = fillSize(k, x, y, rule.sizeTop + (rule.sizeBottom - rule.sizeTop) * t, rng);
  if (size < kMinFillSize || size > rule.maxSize) return false;
  Item probe;
  probe.kind = k, probe.x = x, probe.y = y, probe.size = size;
  if (cutByFrame(probe) || !placer.clear(x, y, size, rule.spacing, rule.loose)) return false;
  Item it = make(k, x, y, size, rule.layer, rng);
  if (heldBy(it, *this) & kStandingSupports) it.flags |= kOnSurface;
  items.push_back(it);
  placer.count(k);
  if (!rule.loose && keepClear) placer.take(x, y, size);
  return true;
}

void ZonedComposer::fillRing(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const {
  // The middle first, then the others round it on a ring seen in depth (a
  // flat ellipse), evenly spaced with a little play.
  if (rule.kinds.size() < 2) return;
  const std::vector<KindChoice> others(rule.kinds.begin() + 1, rule.kinds.end());
  const int count = std::max(2, static_cast<int>(std::lround(rule.count * std::sqrt(density_))));
  for (int attempt = 0; attempt < 12; ++attempt) {
    const double cx = rng.uniform(rule.x0, rule.x1), cy = rng.uniform(rule.y0, rule.y1);
    // (What stands on the middle one may cover it: it is kept clear only after them.)
    if (!placeFill(rule, rule.kinds.front().kind, cx, cy, items, placer, rng, !rule.onMiddle)) continue;
    const Item middle = items.back();
    if (rule.onMiddle) items.back().depth = middle.y - middle.size;  // it lies flat, under what stands on it
    const double r = rule.ring / 2 * pixelsPerMetre(cy);
    // (Things on the middle one stand back from its near edge, their feet on it.)
    const double ringY = rule.onMiddle ? cy - kOnMiddleRise * middle.size : cy;
    const double start = rng.uniform(0, 6.2832);
    for (int n = 0; n < count; ++n) {
      const auto kind = pickKind(others, EditKind::Missing, rng);
      if (!kind) return;
      const double a = start + 6.2832 * (n + rng.uniform(-0.15, 0.15)) / count;
      const double x = cx + r * std::cos(a), y = ringY + r * kRingFlatness * std::sin(a);
      placeFill(rule, *kind, x, y, items, placer, rng);
    }
    if (rule.onMiddle) placer.take(middle.x, middle.y, middle.size);
    return;
  }
}

void ZonedComposer::fillRule(const FillRule& rule, std::vector<Item>& items, Placer& placer, Rng& rng) const {
  if (rule.row) return fillRow(rule, items, placer, rng);
  if (rule.ring > 0) return fillRing(rule, items, placer, rng);
  const int count = static_cast<int>(std::lround(rule.count * (rule.loose ? 1.0 : density_)));
  for (int n = 0; n < count; ++n) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      const auto kind = pickKind(rule.kinds, EditKind::Missing, rng);
      if (!kind) return;
      if (placer.full(*kind)) continue;
      const double x = rng.uniform(rule.x0, rule.x1);
      double y = rng.uniform(rule.y0, rule.y1);
      const double t = std::clamp((y - rule.y0) / std::max(1.0, rule.y1 - rule.y0), 0.0, 1.0);
      const double skySize = (rule.sizeTop + (rule.sizeBottom - rule.sizeTop) * t) * rng.uniform(0.85, 1.15);
      if (!rule.surfaces.empty()) {
        // Stands on one of the lines: its size first, then its centre above the line.
        const double line = rng.pick(rule.surfaces);
        const double usual = usualSize(*kind, kSurface, line, *this) * rng.uniform(0.85, 1.15);
        y = line - usual * 0.93;
      }
      const double size = fillSize(*kind, x, y, skySize, rng);
      if (size < kMinFillSize || size > rule.maxSize) continue;
      Item probe;
      probe.kind = *kind, probe.x = x, probe.y = y, probe.size = size;
      if (cutByFrame(probe)) continue;
      if (!placer.clear(x, y, size, rule.spacing, rule.loose)) continue;
      Item it = make(*kind, x, y, size, rule.layer, rng);
      if (heldBy(it, *this) & kStandingSupports) it.flags |= kOnSurface;
      items.push_back(it);
      placer.count(*kind);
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
