#include "tools/levelgen/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

#include "tools/levelgen/ColorVision.h"
#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Staging.h"
#include "tools/levelgen/Theme.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {

namespace {

// Edits are judged a little inside the tap area and a little above the bar, so
// that the masked copy passes with room to spare.
constexpr int kEditRadius = kTapRadius - 1;
constexpr int kWantedStrong = kMinStrongPixels + 5;
constexpr int kMaxSpill = 8;        // changed pixels allowed outside an edit's area
constexpr double kSpillDeltaE = 6;  // ... counting changes at least this visible
// A faint change (a lamp's glow, a shadow) that runs past the edit's area is
// cut there by the mask: a seam of more than kMaxSeam pixels at kSeamDeltaE
// just outside the area shows as a circle.
constexpr double kSeamDeltaE = 2;
constexpr int kSeamWidth = 3;
constexpr int kMaxSeam = 10;
// A spilling place's next objects are this much smaller (in small steps, so
// that the first levels' big things stay about as big as their tap area allows).
constexpr double kSpillShrink = 0.94;
constexpr double kLeastSeamShrink = 0.6;  // ... mended by shrinking the object this far
constexpr int kSeamPatience = 150;        // ... or by other objects over this many draws
// Late levels take a change this many times the bar's strong pixels as subtle
// enough, the last ones (from this progress on) one closer to the bar, down to
// the last level's: a plainer one of theirs is sized anew smaller.
constexpr double kSubtlestFair = 1.4, kSubtlerFrom = 0.8, kSubtlestFairLast = 1.2;
// A draw sized anew aims this much above the least strong pixels it needs, at most this many times.
constexpr double kRefitMargin = 1.12;
constexpr int kMaxRefits = 2;
constexpr double kShrinkFrom = 0.4;   // levels from this progress on shrink too plain a draw
constexpr int kDetailLooks = 6;       // draws of a kind's detail before the boldest is taken
constexpr int kPatientTries = 8;      // tries of the planned kind of edit before another kind is drawn
constexpr int kDesperateTries = 40;   // ... and before any edit at all will do
constexpr int kRepeatPatience = 120;  // tries of one draw before a repeated change will do
constexpr int kLastResortTries = 200;
constexpr int kGiveUpTries = 600;
constexpr int kRepeatLooks = 4;         // draws of a try before it gives up on avoiding a repeated change
constexpr int kMaxSameKind = 2;         // differences of one kind in a level
constexpr uint64_t kNewSpotsSalt = 12;  // draws of a level's picture before it takes new spots
constexpr uint64_t kRepeatSalt = 40;    // ... and before it may repeat a change

uint32_t packRgb(Rgb c) {
  auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// The colour distance as the least of the three kinds of vision.
double worstDeltaE(Rgb a, Rgb b) {
  double worst = 1e9;
  for (Vision v : kVisions) worst = std::min(worst, deltaE(toLab(packRgb(a), v), toLab(packRgb(b), v)));
  return worst;
}

double subtlestFair(double t) {
  return kSubtlestFair -
         (kSubtlestFair - kSubtlestFairLast) * std::clamp((t - kSubtlerFrom) / (1 - kSubtlerFrom), 0.0, 1.0);
}

struct Slot {
  EditKind edit = EditKind::Missing;
  Detail detail = Detail::Part;
  std::optional<Item> top, bottom;
  int tries = 0;
  int faint = 0;  // draws measured too faint for the bar or for the level's curve
  double shrink = 1;
  int refits = 0;     // times this draw was sized anew (see refit)
  int seamDraws = 0;  // draws measured with a seam at their circle
};

// One of the details the kind's drawing can change, changed: one of its
// scene's season that shows fairly at the object's size (drawn again a few
// times by the kind's own odds), or else the one that shows fairly on the
// smallest object.
bool applyDetail(Slot& slot, const Item& item, Item& other, Rng& rng) {
  if (!pickDetail(item.kind, rng, slot.detail)) return false;
  auto least = [&](Detail d) {
    return detailInSeason(item.kind, d, item.flags) ? leastFairSize(item.kind, d, item.variant)
                                                    : std::numeric_limits<double>::infinity();
  };
  for (int look = 1; look < kDetailLooks && least(slot.detail) > item.size; ++look)
    pickDetail(item.kind, rng, slot.detail);
  if (least(slot.detail) > item.size)
    for (int d = 0; d < kDetailKinds; ++d)
      if (least(static_cast<Detail>(d)) < least(slot.detail)) slot.detail = static_cast<Detail>(d);
  if (!detailInSeason(item.kind, slot.detail, item.flags)) return false;  // (none of its season shows here)
  changeDetail(other, slot.detail);
  return true;
}

// Each kind of edit's share of a level's differences: whole objects come and
// go in the first levels, details, mirrors and recolours take over later.
double editWeight(EditKind e, double t) {
  switch (e) {
    case EditKind::Missing:
    case EditKind::Added: return 0.3 + 3.6 * (1 - t);
    case EditKind::Recolour: return 1 + 4 * t;
    case EditKind::Resize: return 1.0 - 0.5 * t;
    case EditKind::Shape: return 1.0 - 0.6 * t;
    case EditKind::Mirror: return 0.6 + 4 * t;
    case EditKind::Detail: return 40.0 + 80 * t;
    case EditKind::Move: return 0;
  }
  return 0;
}

// A thing resized on its base stands higher or lower in one copy: on open
// ground (not on a shelf's line) both copies step half of that back, so that
// neither sits far from the spot. They keep one base line.
void shareSpot(Item& item, Item& other, const Composer& composer) {
  if (!(heldBy(item, composer) & (kGround | kFloor))) return;
  const double back = (other.y - item.y) / 2;
  Item a = item, b = other;
  a.y += back, b.y -= back;
  for (Item* it : {&a, &b}) {
    if (!(heldBy(*it, composer) & (kGround | kFloor)) || !inScale(*it, composer)) return;
    it->depth = it->y + it->size;
  }
  item = a, other = b;
}

// A spot object sized anew: on open ground about a point `onBase` of the way
// from its centre to its base, so that it stays near its spot (its base
// moves, still on the ground); elsewhere (a shelf's line) on its base.
void resizeAtSpot(Item& it, double size, const Composer& composer, double onBase) {
  Item based = it;
  resizeOnBase(based, size, composer);
  Item moved = based;
  moved.y = it.y + (based.y - it.y) * onBase, moved.depth = moved.y + size;
  const uint16_t open = kGround | kFloor;
  const bool stays = (heldBy(it, composer) & open) && (heldBy(moved, composer) & open) && inScale(moved, composer);
  it = stays ? moved : based;
}

// The before and after of one edit; false when the object cannot show it.
bool applyEdit(Slot& slot, Item item, const SpotPair& spot, const Composer& composer, Rng& rng) {
  Item other = item;
  switch (slot.edit) {
    case EditKind::Missing: slot.top = item, slot.bottom.reset(); return true;
    case EditKind::Added: slot.top.reset(), slot.bottom = item; return true;
    case EditKind::Recolour: {
      std::vector<Rgb> far;
      for (const Rgb& c : composer.recolours(item, rng))
        if (worstDeltaE(c, item.c1) >= kFarRecolour) far.push_back(c);
      if (far.empty()) return false;
      other.c1 = far.front();
      break;
    }
    case EditKind::Resize: {
      // Bigger or smaller, within what its kind may measure there.
      const auto range = sizeRange(item, composer);
      if (!range) return false;
      // (Standing things keep their base: the change stays near the spot.)
      const double up = std::min({item.size * 1.4, item.size + 6, 22.0, range->second});
      const double down = std::max({item.size * 0.7, item.size - 6, range->first});
      const bool grow = up / item.size > item.size / down || (rng.chance(0.5) && up / item.size > 1.3);
      resizeOnBase(other, grow ? up : down, composer);
      if (std::max(other.size, item.size) / std::min(other.size, item.size) < kLeastResize) return false;
      if (!inScale(other, composer)) return false;  // (its base moved it to where it is smaller)
      shareSpot(item, other, composer);
      break;
    }
    case EditKind::Shape: {
      const int n = kindInfo(item.kind).variants;
      if (n < 2) return false;
      other.variant = (item.variant + rng.range(1, n - 1)) % n;
      break;
    }
    case EditKind::Mirror:
      if (!kindInfo(item.kind).asymmetric) return false;
      other.mirrored = !item.mirrored;
      break;
    case EditKind::Detail:
      if (!applyDetail(slot, item, other, rng)) return false;
      break;
    case EditKind::Move:
      other.x = spot.bottomX;
      other.y = spot.bottomCopyY();
      other.depth = other.y + other.size;
      // The object must find a hold at its new place too, at its kind's size there.
      if (!heldBy(other, composer) || !inScale(other, composer)) return false;
      slot.top = item, slot.bottom = other;
      return true;
  }
  if (rng.chance(0.5)) std::swap(item, other);
  slot.top = item, slot.bottom = other;
  return true;
}

class Builder {
 public:
  // `salt` 0 is the level's own draw; another salt draws it anew (see buildLevel).
  Builder(int level, uint64_t seed, uint64_t salt)
      : level_(level), root_(mixSeed(mixSeed(seed, static_cast<uint64_t>(level)), salt)) {
    // The spots are the level's for its first salts; a level that keeps
    // failing (two places on a far shore where only small things fit) takes
    // new spots, and only past that may it repeat a change.
    const uint64_t spotDraw = salt < kNewSpotsSalt ? 1 : 1 + salt;
    Rng spotRng = Rng(mixSeed(seed, static_cast<uint64_t>(level))).fork(spotDraw);
    mayRepeat_ = salt >= kRepeatSalt;
    spots_ = planSpots(level, spotRng);
    const ThemeChoice choice = themeFor(level, seed);
    theme_ = choice.theme;
    std::vector<Place> places;
    for (const auto& s : spots_) {
      places.push_back({double(s.topX), double(s.topCopyY())});
      if (s.moved()) places.push_back({double(s.bottomX), double(s.bottomCopyY())});
    }
    Rng themeRng = root_.fork(2);
    composer_ = theme_->compose(places, choice.layout, themeRng);
    composer_->setProgress(levelProgress(level), root_.fork(5).next());
  }

  // Nothing when some place finds no fair edit at all.
  std::optional<BuiltLevel> build() {
    planEdits();
    for (int d = 0; d < kDifferences; ++d)
      if (!makeEdit(d)) return std::nullopt;
    std::vector<Item> anchors;
    for (const auto& s : slots_) {
      if (s.top) anchors.push_back(*s.top);
      if (s.bottom) anchors.push_back(*s.bottom);
    }
    Rng fillRng = root_.fork(4);
    composer_->fill(fillers_, anchors, fillRng);
    for (size_t i = 0; i < fillers_.size(); ++i) fillers_[i].order = static_cast<int>(i);
    // Whatever stands casts a contact shadow (a fence's row, a plate whose base meets a shelf).
    for (auto& it : fillers_)
      if (heldBy(it, *composer_) & kStandingSupports) it.flags |= kOnSurface;

    const auto areas = differenceAreas(spots_, kEditRadius);
    BuiltLevel out = draw();
    for (;;) {
      std::array<int, kDifferences> strong{}, spill{};
      measure(out, areas, strong, spill);
      const auto seam = seams(out, areas);
      std::vector<int> redo;
      for (int d = 0; d < kDifferences; ++d) {
        Slot& s = slots_[d];
        // A seam is mended by a smaller object, or another one; one that
        // many draws do not mend is left (the report counts it).
        const bool seamy = seam[d] > kMaxSeam && s.seamDraws < kSeamPatience;
        s.seamDraws += seamy;
        const bool spills = spill[d] > kMaxSpill || seamy;
        if (strong[d] >= kWantedStrong && !spills && onCurve(strong[d], s.tries, s.edit)) continue;
        if (!spills && refit(d, strong[d])) {
          redo.push_back(d);
          continue;
        }
        if (spill[d] > kMaxSpill || (seamy && s.shrink > kLeastSeamShrink)) s.shrink *= kSpillShrink;
        if (strong[d] < kWantedStrong || strong[d] < 0.65 * targetStrong(level_)) ++s.faint;
        if (!makeEdit(d)) return std::nullopt;
        redo.push_back(d);
      }
      if (redo.empty()) return finish(std::move(out));
      redraw(out, redo, areas);
    }
  }

 private:
  void planEdits() {
    Rng r = root_.fork(3);
    for (auto& s : slots_) s.edit = EditKind::Move;  // not drawn yet
    for (int d = 0; d < kDifferences; ++d)
      if (!spots_[d].moved()) slots_[d].edit = drawEdit(r, d, false);
  }

  // Details may take three of a level's differences, other edits two.
  static int maxPerLevel(EditKind e) { return e == EditKind::Detail ? 3 : 2; }
  // A level mixes at least this many kinds of edit.
  static constexpr int kLeastEditKinds = 3;

  // Whether the difference would make the level repeat itself: the same
  // change twice (a second missing jellyfish, another lifebuoy's stripes), a
  // third difference on one kind, or a kind that comes in one place and goes
  // in another (which reads as one move counted twice).
  bool repeatsAnother(int d) const {
    const Slot& s = slots_[d];
    const Kind k = kindOf(s);
    int sameKind = 1;
    for (int o = 0; o < kDifferences; ++o) {
      const Slot& x = slots_[o];
      if (o == d || kindOf(x) != k) continue;
      ++sameKind;
      if (x.edit == s.edit && (s.edit != EditKind::Detail || x.detail == s.detail)) return true;
      if ((x.edit == EditKind::Added && s.edit == EditKind::Missing) ||
          (x.edit == EditKind::Missing && s.edit == EditKind::Added))
        return true;
    }
    return sameKind > kMaxSameKind;
  }

  static Kind kindOf(const Slot& s) { return s.top ? s.top->kind : s.bottom ? s.bottom->kind : Kind::Count; }

  // How many other differences of the level show edit e.
  int others(int d, EditKind e) const {
    int n = 0;
    for (int o = 0; o < kDifferences; ++o) n += o != d && slots_[o].edit == e;
    return n;
  }

  // Whether difference d could still take edit e with the level mixing
  // kLeastEditKinds kinds: those of the others, e, and one for each
  // difference not planned yet.
  bool keepsTheMix(int d, EditKind e) const {
    std::set<EditKind> kinds{e};
    int open = 0;
    for (int o = 0; o < kDifferences; ++o) {
      if (o == d) continue;
      if (slots_[o].edit == EditKind::Move && !spots_[o].moved())
        ++open;
      else
        kinds.insert(slots_[o].edit);
    }
    return static_cast<int>(kinds.size()) + open >= kLeastEditKinds;
  }

  // An edit kind by the level's weights (or all alike), within maxPerLevel,
  // so that every level mixes at least kLeastEditKinds kinds.
  EditKind drawEdit(Rng& r, int d, bool alike) const {
    const double t = levelProgress(level_);
    std::vector<double> w(kPlainEditKinds);
    // (Where the others leave no edit that keeps the mix, the mix gives way.)
    for (bool mix : {true, false}) {
      double total = 0;
      for (int k = 0; k < kPlainEditKinds; ++k) {
        const auto e = static_cast<EditKind>(k);
        // (Late levels keep whole objects rare even when any edit will do,
        // and resize a thing, which any thing allows, less readily.)
        const double any = e == EditKind::Missing || e == EditKind::Added ? 0.02 + (1 - t) * (1 - t)
                           : e == EditKind::Resize                        ? 1 - 0.6 * t
                                                                          : 1;
        const bool allowed = others(d, e) < maxPerLevel(e) && (!mix || keepsTheMix(d, e));
        w[k] = !allowed ? 0 : alike ? any : editWeight(e, t);
        total += w[k];
      }
      if (total > 0) break;
    }
    return static_cast<EditKind>(r.weighted(w));
  }

  // The strong pixels the level wants of a difference of this edit: fewer
  // than `low` is too faint for its place on the curve, more than `high` too plain.
  struct Window {
    double low, high;
  };
  Window curveWindow(EditKind edit) const {
    const double t = levelProgress(level_);
    const int target = targetStrong(level_);
    // A detail is subtle by nature: only too plain a one is drawn again (later,
    // less plain still); in the first levels one as plain as a small object will do.
    const double low = edit == EditKind::Detail ? std::min(0.8 * std::pow(1 - t, 1.2), 270.0 / target) : 0.65;
    const double high = edit == EditKind::Detail ? 1.6 - 0.5 * t : 1.15 - 0.2 * t;
    // Late the curve asks for subtler than the bar allows: a change about as
    // subtle as fairness allows will do. (A whole object that comes or goes
    // stays too plain for the last levels: they look for another edit.)
    const bool whole = edit == EditKind::Missing || edit == EditKind::Added;
    return {target * low, whole ? target * high : std::max(target * high, subtlestFair(t) * kWantedStrong)};
  }

  // Whether a fair difference is about as plain as the level wants.
  bool onCurve(int strong, int tries, EditKind edit) const {
    // Patience runs out after some tries. A whole object that comes or goes is
    // as plain as a difference gets: late levels look much longer for
    // something subtler before they take one; early levels look longer for a
    // plain enough one, late ones for a subtle enough one.
    const double t = levelProgress(level_);
    const Window w = curveWindow(edit);
    const bool whole = edit == EditKind::Missing || edit == EditKind::Added;
    const bool weak = strong < w.low;
    const bool plain = strong > w.high;
    const int patience = 16 + (whole ? static_cast<int>(150 * t) : 0) +
                         (weak ? static_cast<int>(40 * std::max(0.0, 1 - 1.2 * t)) : 0) +
                         (plain ? static_cast<int>(30 * t) : 0);
    if (tries > patience) return true;
    return !weak && !plain;
  }

  // A draw that missed the level's window by its size alone is sized anew,
  // the same object with the same change, rather than drawn again: its strong
  // pixels grow about with the square of its size. A faint one grows (early
  // levels keep their big things), a plain one of the later levels shrinks
  // to about the least size that still shows fairly. It stays within its
  // kind's sizes where it stands, and no bigger than a spot object may be.
  bool refit(int d, int strong) {
    Slot& s = slots_[d];
    if (s.refits >= kMaxRefits || s.edit == EditKind::Move || strong <= 0) return false;
    const double t = levelProgress(level_);
    const Window w = curveWindow(s.edit);
    const double fair = std::max<double>(kWantedStrong, w.low) * kRefitMargin;
    const bool faint = strong < std::max<double>(kWantedStrong, w.low);
    if (!faint && (t < kShrinkFrom || w.high < fair)) return false;
    const Item& ref = s.top ? *s.top : *s.bottom;
    const uint16_t held = heldBy(ref, *composer_);
    const auto range = sizeRange(ref, *composer_);
    if (!range) return false;
    double most = std::min(range->second * 0.98, spotMaxSize(s.edit, t));
    if (held != kSky && traits(ref.kind).metres > 0)
      most = std::min(most, usualSize(ref.kind, held, holdY(ref, held), *composer_) * kAnchorOverUsual);
    const double least = std::max(range->first * 1.02, anchorMinSize(t));
    const double wanted = std::clamp(ref.size * std::sqrt(fair / strong), least, std::max(least, most));
    // (Growing, never smaller; shrinking, never bigger.)
    if (faint ? wanted < ref.size + 0.3 : wanted > ref.size - 0.3) return false;
    const double scale = wanted / ref.size;
    Slot trial = s;
    for (auto* copy : {&trial.top, &trial.bottom}) {
      if (!*copy) continue;
      Item& it = **copy;
      const uint16_t was = heldBy(it, *composer_);
      // (A resized object's two copies keep their one base line.)
      resizeAtSpot(it, it.size * scale, *composer_, s.edit == EditKind::Resize ? 1 : 0.5);
      if (heldBy(it, *composer_) != was || !inScale(it, *composer_) || cutByFrame(it)) return false;
      if (std::hypot(it.x - spots_[d].topX, it.y - spots_[d].topCopyY()) > kNearSpot) return false;
    }
    s = trial;
    ++s.refits, ++s.tries;
    return true;
  }

  bool makeEdit(int d) {
    Slot& s = slots_[d];
    const EditKind planned = s.edit;
    for (int fresh = 1;; ++fresh) {
      Rng r = root_.fork(1000 + 97 * d + s.tries);
      if (++s.tries > kGiveUpTries) return false;
      // After a few weak tries the difference may change its kind of edit,
      // preferably to one that no other difference of the level shows.
      if (planned != EditKind::Move && s.tries > kPatientTries) s.edit = drawEdit(r, d, s.tries > kDesperateTries);
      // A change that repeats another (see repeatsAnother) is looked for
      // anew, and taken only when this draw's patience runs out.
      for (int look = 1; look <= kRepeatLooks; ++look) {
        if (!tryEdit(d, planned, r)) break;
        if (!repeatsAnother(d) || (mayRepeat_ && fresh > kRepeatPatience)) return true;
      }
    }
  }

  // One draw of the difference's object and its edit; false when none fits.
  bool tryEdit(int d, EditKind planned, Rng& r) {
    Slot& s = slots_[d];
    const SpotPair& spot = spots_[d];
    auto item = composer_->anchor({double(spot.topX), double(spot.topCopyY())}, s.edit, r);
    s.refits = 0;
    if (!item) {
      // No object of the planned edit fits here: any edit will do.
      if (s.tries > kPatientTries && planned != EditKind::Move) s.edit = drawEdit(r, d, true);
      return false;
    }
    // A spilling place takes a smaller object, never one smaller than its kind may be there.
    if (s.shrink < 1) {
      const auto range = sizeRange(*item, *composer_);
      // (Halfway on its base: a glow cut at the circle moves inwards too.)
      resizeAtSpot(*item, std::max({9.0, range ? range->first : 0.0, item->size * s.shrink}), *composer_, 0.5);
    }
    // The last resort of a place where nothing passes: a plain object, big, that comes or goes.
    if (s.tries > kLastResortTries && s.shrink >= 1 && planned != EditKind::Move) {
      // (Coming or going alike, so that no one of them recurs across the pack.)
      const bool addRoom = others(d, EditKind::Added) < 2, goRoom = others(d, EditKind::Missing) < 2;
      s.edit = addRoom && (!goRoom || r.chance(0.5)) ? EditKind::Added : EditKind::Missing;
      growWithin(*item, 20.0);
      item->layer = kAirLayer;  // in front of whatever hides the place
    }
    // A place whose objects stay too faint gets a bigger one, as big as its kind may be there.
    // (It grows about its base, so its centre stays near the spot.) One that
    // was only too plain for the level keeps the small objects of its level.
    if (s.tries > kDesperateTries && s.faint > 0 && s.shrink >= 1) growWithin(*item, 18.0);
    if (!keepInFrame(*item, spot.topX, spot.topCopyY())) return false;
    item->depth = item->y + item->size;
    item->order = 100000 + d;
    // A place's fallback object at the tap area's size, or one shrunk to keep
    // its edit inside the area, may be out of its kind's sizes there: it is not taken.
    if (!inScale(*item, *composer_) || overCap(d, item->kind)) return false;
    if (!applyEdit(s, *item, spot, *composer_, r)) return false;
    // A moved animal stays inside the picture at its new place too, a grown one as well.
    if (s.edit == EditKind::Move && !keepInFrame(*s.bottom, spot.bottomX, spot.bottomCopyY())) return false;
    return !(s.top && cutByFrame(*s.top)) && !(s.bottom && cutByFrame(*s.bottom));
  }

  // Whether the picture already shows as many of the kind as a scene may
  // (the filling was laid out for the spots' earlier objects).
  bool overCap(int d, Kind k) const {
    const int cap = sceneCap(k);
    if (cap == 0) return false;
    int n =
        static_cast<int>(std::count_if(fillers_.begin(), fillers_.end(), [&](const Item& it) { return it.kind == k; }));
    for (int o = 0; o < kDifferences; ++o) n += o != d && kindOf(slots_[o]) == k;
    return n >= cap;
  }

  // An animal at the picture's edge steps inside it, as far as its tap circle
  // allows and its support holds it; false when it cannot.
  bool keepInFrame(Item& item, int x, int y) const {
    const auto [dx, dy] = intoFrame(item);
    if (dx == 0 && dy == 0) return true;
    if (std::hypot(item.x + dx - x, item.y + dy - y) > kTapRadius - 4) return false;
    item.x += dx, item.y += dy;
    return heldBy(item, *composer_) && inScale(item, *composer_);
  }

  // Towards `wanted` (at most 5 px more than a spot object's least size), but never past its kind's size there.
  // A grown thing may reach down to another support, one that wants it
  // smaller (a big bird over far fields would sit there): then it grows less.
  void growWithin(Item& item, double wanted) const {
    double size = std::clamp(wanted, item.size, std::max(item.size, anchorMinSize(levelProgress(level_))) + 5);
    if (const auto range = sizeRange(item, *composer_)) size = std::min(size, std::max(item.size, range->second));
    for (; size > item.size; size -= 1) {
      Item grown = item;
      resizeAtSpot(grown, size, *composer_, 0);
      if (inScale(grown, *composer_) || !inScale(item, *composer_)) {
        item = grown;
        return;
      }
    }
  }

  Scene copy(bool top) const {
    Scene s = composer_->base();
    s.items = fillers_;
    for (const auto& slot : slots_) {
      const auto& it = top ? slot.top : slot.bottom;
      if (it) s.items.push_back(*it);
    }
    // What floats stirs the water about it (see groundShadow).
    for (auto& it : s.items)
      if (heldBy(it, *composer_) == kWaterSurface) it.flags |= kAfloat;
    return s;
  }

  BuiltLevel draw() const {
    BuiltLevel out;
    out.level = level_;
    out.theme = theme_->name();
    out.spots = spots_;
    out.top = copy(true);
    out.bottom = copy(false);
    out.topImage = renderImage(out.top, kCopyWidth, kCopyHeight);
    out.bottomImage = renderImage(out.bottom, kCopyWidth, kCopyHeight);
    return out;
  }

  // Draws both copies again, but only around the differences that changed:
  // nothing else of the picture depends on them.
  void redraw(BuiltLevel& out, const std::vector<int>& changed, const std::vector<std::vector<Circle>>& areas) const {
    out.top = copy(true);
    out.bottom = copy(false);
    std::vector<std::array<int, 4>> boxes;
    for (int d : changed)
      for (const auto& c : areas[d]) {
        const int m = c.r + 30;  // the edit's area and the ring where spill is looked for
        boxes.push_back({c.x - m, c.y - m, 2 * m, 2 * m});
      }
    redrawBoxes(out.topImage, out.top, boxes);
    redrawBoxes(out.bottomImage, out.bottom, boxes);
  }

  void measure(const BuiltLevel& out, const std::vector<std::vector<Circle>>& areas,
               std::array<int, kDifferences>& strong, std::array<int, kDifferences>& spill) const {
    for (int d = 0; d < kDifferences; ++d) {
      strong[d] = 1 << 30;
      for (const auto& c : areas[d])
        for (Vision v : kVisions)
          strong[d] = std::min(strong[d], strongPixels(out.topImage, out.bottomImage, c, v, kMinDeltaE));
    }
    // A visible change outside every area belongs to the nearest difference.
    const Image& a = out.topImage;
    const Image& b = out.bottomImage;
    LabCache lab(Vision::Normal);
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const uint32_t p = a.at(x, y), q = b.at(x, y);
        if (p == q) continue;
        int nearest = 0;
        double best = 1e18;
        bool inside = false;
        for (int d = 0; d < kDifferences; ++d)
          for (const auto& c : areas[d]) {
            inside = inside || c.contains(x, y);
            const double dist = std::hypot(x - c.x, y - c.y);
            if (dist < best) best = dist, nearest = d;
          }
        if (inside) continue;
        if (deltaE(lab(p), lab(q)) >= kSpillDeltaE) ++spill[nearest];
      }
  }

  BuiltLevel finish(BuiltLevel out) const {
    for (int seam : seams(out, differenceAreas(spots_, kEditRadius))) out.cutAtCircle += seam > kMaxSeam;
    // Outside the edits' areas the bottom copy is the top copy, pixel for pixel.
    std::vector<Circle> all;
    for (const auto& circles : differenceAreas(spots_, kEditRadius))
      all.insert(all.end(), circles.begin(), circles.end());
    Image masked = out.topImage;
    for (int y = 0; y < masked.height(); ++y)
      for (int x = 0; x < masked.width(); ++x)
        if (std::any_of(all.begin(), all.end(), [&](const Circle& c) { return c.contains(x, y); }))
          masked.set(x, y, out.bottomImage.at(x, y));
    out.bottomImage = std::move(masked);
    out.score = scorePair(out.topImage, out.bottomImage, differenceAreas(spots_, kTapRadius), kMinDeltaE);
    for (int d = 0; d < kDifferences; ++d) {
      const Slot& s = slots_[d];
      out.differences[d].edit = s.edit;
      out.differences[d].kind = (s.top ? *s.top : *s.bottom).kind;
      out.differences[d].tries = s.tries;
      out.differences[d].detail = s.detail;
      out.differences[d].size = (s.top ? *s.top : *s.bottom).size;
      out.offCircle += offCircle(s.top, spots_[d].topX, spots_[d].topCopyY()) +
                       offCircle(s.bottom, spots_[d].bottomX, spots_[d].bottomCopyY());
      if (s.edit == EditKind::Recolour) {
        const Item& a = *s.top;
        const Item& b = *s.bottom;
        const auto natural = composer_->naturalColours(a.kind);
        auto has = [&](const Rgb& c) { return std::find(natural.begin(), natural.end(), c) != natural.end(); };
        out.differences[d].naturalColour = has(a.c1) && has(b.c1);
      }
    }
    out.layout = composer_->layout();
    out.staged = stage();
    out.objects = static_cast<int>(std::count_if(out.top.items.begin(), out.top.items.end(),
                                                 [](const Item& it) { return it.kind != Kind::Grass; }));
    return out;
  }

  static bool inAnyArea(const std::vector<std::vector<Circle>>& areas, int x, int y) {
    for (const auto& circles : areas)
      for (const auto& c : circles)
        if (c.contains(x, y)) return true;
    return false;
  }

  // The differences whose faint changes run on past their area, where the mask would cut them.
  std::array<int, kDifferences> seams(const BuiltLevel& out, const std::vector<std::vector<Circle>>& areas) const {
    const Image& a = out.topImage;
    const Image& b = out.bottomImage;
    LabCache lab(Vision::Normal);
    std::array<int, kDifferences> cut{};
    for (int d = 0; d < kDifferences; ++d) {
      int& seam = cut[static_cast<size_t>(d)];
      for (const auto& c : areas[static_cast<size_t>(d)])
        for (int y = c.y - c.r - kSeamWidth; y <= c.y + c.r + kSeamWidth; ++y)
          for (int x = c.x - c.r - kSeamWidth; x <= c.x + c.r + kSeamWidth; ++x) {
            if (x < 0 || y < 0 || x >= a.width() || y >= a.height()) continue;
            const double dist = std::hypot(x - c.x, y - c.y);
            if (dist <= c.r || dist > c.r + kSeamWidth || a.at(x, y) == b.at(x, y)) continue;
            // (Inside another area, such as a moved object's other place, the change is shown, not cut.)
            if (inAnyArea(areas, x, y)) continue;
            if (deltaE(lab(a.at(x, y)), lab(b.at(x, y))) >= kSeamDeltaE) ++seam;
          }
    }
    return cut;
  }

  // Whether a changed object stands away from its tap circle, so that a tap on it would miss.
  static int offCircle(const std::optional<Item>& it, int x, int y) {
    return it && std::hypot(it->x - x, it->y - y) > kTapRadius ? 1 : 0;
  }

  // Every object of both copies checked against its support and its size.
  Staged stage() const {
    Staged st;
    const Light light = composer_->base().light;
    auto check = [&](const Item& it) {
      st.cutByFrame += cutByFrame(it);
      // (An evening light is a dusk or a night sky.)
      st.outOfSeason += (light.evening && daytimeOnly(it.kind)) || ((it.flags & kSnowy) && !inSnow(it.kind)) ||
                        (wearsAccessory(it) && !detailInSeason(it.kind, Detail::Accessory, it.flags));
      // Only what stands casts a contact shadow (see drawItem).
      st.shadowAmiss += ((heldBy(it, *composer_) & kStandingSupports) != 0) != ((it.flags & kOnSurface) != 0);
      if (!heldBy(it, *composer_))
        ++st.offSupport, st.unheld.push_back(it.kind);
      else if (!inScale(it, *composer_))
        st.outOfScale.push_back(it.kind);
    };
    for (const auto& it : fillers_) check(it);
    for (const auto& s : slots_) {
      if (s.top) check(*s.top);
      if (s.bottom) check(*s.bottom);
    }
    return st;
  }

  int level_;
  bool mayRepeat_ = false;
  Rng root_;
  LevelSpots spots_;
  const Theme* theme_ = nullptr;
  std::unique_ptr<Composer> composer_;
  std::array<Slot, kDifferences> slots_;
  std::vector<Item> fillers_;
};

}  // namespace

double levelProgress(int level) { return std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0); }

int targetStrong(int level) { return static_cast<int>(std::lround(650 - 505 * levelProgress(level))); }

std::vector<std::vector<Circle>> differenceAreas(const LevelSpots& spots, int radius) {
  std::vector<std::vector<Circle>> areas;
  for (const auto& s : spots) {
    std::vector<Circle> circles = {{s.topX, s.topCopyY(), radius}};
    if (s.moved()) circles.push_back({s.bottomX, s.bottomCopyY(), radius});
    areas.push_back(circles);
  }
  return areas;
}

ThemeChoice themeFor(int level, uint64_t seed) {
  // Every run of as many levels as there are themes shows each theme once, in
  // a shuffled order; a run never starts with the theme the run before ended on
  // (only its first two swap, so its own last theme stays put).
  const auto& themes = allThemes();
  const int n = static_cast<int>(themes.size());
  auto shuffled = [&](int block) {
    std::vector<const Theme*> o = themes;
    Rng r(mixSeed(seed, 7000 + static_cast<uint64_t>(block)));
    r.shuffle(o);
    return o;
  };
  const int block = (level - 1) / n;
  std::vector<const Theme*> order = shuffled(block);
  if (block > 0 && order.front() == shuffled(block - 1).back()) std::swap(order[0], order[1]);
  const Theme* theme = order[static_cast<size_t>((level - 1) % n)];
  return {theme, block % theme->layouts()};
}

BuiltLevel buildLevel(int level, uint64_t seed) {
  // A level whose picture leaves some place without a fair edit is drawn anew
  // from another salt (see Builder); the first salts almost always pass.
  for (uint64_t salt = 0;; ++salt) {
    if (auto built = Builder(level, seed, salt).build()) return std::move(*built);
    if (salt > 50) {
      std::fprintf(stderr, "levelgen: level %d: no picture with five fair differences\n", level);
      std::abort();
    }
  }
}

namespace {
bool touchesBoxes(const Item& it, const std::vector<std::array<int, 4>>& boxes) {
  const double reach = drawingReach(it);
  return std::any_of(boxes.begin(), boxes.end(), [&](const std::array<int, 4>& b) {
    return it.x + reach > b[0] && it.x - reach < b[0] + b[2] && it.y + reach > b[1] && it.y - reach < b[1] + b[3];
  });
}
}  // namespace

void redrawBoxes(Image& img, const Scene& whole, const std::vector<std::array<int, 4>>& boxes) {
  // Objects far from every box paint nothing there: they are left out.
  Scene scene = whole;
  std::erase_if(scene.items, [&](const Item& it) { return !touchesBoxes(it, boxes); });
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width(), img.height());
  cairo_t* cr = cairo_create(surface);
  for (const auto& b : boxes) cairo_rectangle(cr, b[0], b[1], b[2], b[3]);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  renderScene(cr, scene);
  cairo_destroy(cr);
  for (const auto& b : boxes) img.copyRect(surface, b[0], b[1], b[2], b[3]);
  cairo_surface_destroy(surface);
}

Image renderImage(const Scene& scene, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, double(width) / kCopyWidth, double(height) / kCopyHeight);
  renderScene(cr, scene);
  cairo_destroy(cr);
  Image img = Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

}  // namespace ts::levelgen
