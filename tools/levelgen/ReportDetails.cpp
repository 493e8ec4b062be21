/*
 * Adds the goals on detail edits and on how varied the drawings are. addDetailGoals tallies the
 * levels' Detail edits by type and by (kind, detail) pair, then asks kindInfo, detailLook and
 * their like about the kinds themselves, and appends four goals to the caller's list.
 */
#include "tools/levelgen/ReportDetails.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "tools/levelgen/DefaultColours.h"
#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {

namespace {

std::string percentOf(double share) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f %%", share * 100);
  return b;
}

// One variant that covers the face is enough to count the pair. The look is asked for at
// kAnchorMaxSize alone.
bool coversFaceInSomeShape(Kind k, Detail d) {
  for (int v = 0; v < kindInfo(k).variants; ++v)
    if (detailLook(k, d, v, kAnchorMaxSize).coversFace()) return true;
  return false;
}

}  // namespace

int kindDrawings(Kind k) { return kindInfo(k).variants * colourways(k); }

std::vector<Kind> mostUsedKinds(const std::vector<LevelStats>& levels) {
  std::map<Kind, int> uses;
  for (const auto& l : levels)
    for (const auto& d : l.differences) ++uses[d.kind];
  std::vector<std::pair<int, Kind>> order;
  // The negated count puts the largest first in an ascending sort; kinds with equal counts follow
  // in enum order, so the result is the same on each run.
  for (const auto& [k, n] : uses) order.push_back({-n, k});
  std::sort(order.begin(), order.end());
  std::vector<Kind> kinds;
  for (const auto& [n, k] : order) kinds.push_back(k);
  return kinds;
}

void addDetailGoals(const std::vector<LevelStats>& levels, std::vector<Goal>& goals) {
  std::map<Detail, int> byType;
  std::set<std::pair<Kind, Detail>> shown;
  int details = 0;
  for (const auto& l : levels)
    for (const auto& d : l.differences)
      if (d.edit == EditKind::Detail) ++details, ++byType[d.detail], shown.insert({d.kind, d.detail});
  std::pair<Detail, int> top{Detail::Part, 0};
  for (const auto& p : byType)
    if (p.second > top.second) top = p;
  const double topShare = details ? double(top.second) / details : 0;
  // Without detail edits the share is 0, but details > 0 keeps the goal unmet.
  goals.push_back({std::string("largest detail type: ") + detailName(top.first), percentOf(topShare),
                   "<= " + percentOf(kMaxDetailTypeShare), details > 0 && topShare <= kMaxDetailTypeShare});

  int several = 0;
  // Runs over the whole enum, not the kinds in use, so this goal does not depend on the levels.
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) several += detailTypesOf(static_cast<Kind>(k)) >= 2;
  goals.push_back({"kinds with two or more detail types", std::to_string(several),
                   ">= " + std::to_string(kMinKindsWithTwoDetailTypes), several >= kMinKindsWithTwoDetailTypes});

  int covering = 0;
  for (const auto& [kind, detail] : shown) covering += coversFaceInSomeShape(kind, detail);
  goals.push_back({"(kind, detail) pairs covering a face", std::to_string(covering), "0", covering == 0});

  const auto kinds = mostUsedKinds(levels);
  // 1000 is only a start for the minimum; with no kinds in use the figure is 0 and the goal fails.
  int fewest = kinds.empty() ? 0 : 1000;
  std::string fewestKind;
  for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(kMostUsedKinds); ++i)
    if (kindDrawings(kinds[i]) < fewest) fewest = kindDrawings(kinds[i]), fewestKind = kindInfo(kinds[i]).name;
  goals.push_back({"fewest drawings of the " + std::to_string(kMostUsedKinds) + " most used kinds: " + fewestKind,
                   std::to_string(fewest), ">= " + std::to_string(kMinDrawings), fewest >= kMinDrawings});
}

}  // namespace ts::levelgen
