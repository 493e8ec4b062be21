// The generator's report over the levels it drew: staging, sizes, the kinds
// of differences, variety and the difficulty curve, band by band, with the
// goals each figure should meet. The pack test reads the same figures back.
#pragma once
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/LevelBuilder.h"

namespace ts::levelgen {

struct DifferenceStats {
  Kind kind = Kind::Rock;
  EditKind edit = EditKind::Missing;
  Detail detail = Detail::Part;
  int strong = 0;  // the weakest of its areas and visions
  bool naturalColour = true;
  double size = 0;  // the changed object's half-extent in copy pixels
};

struct LevelStats {
  int level = 0;
  std::string theme;
  int layout = 0;
  int objects = 0;
  int offSupport = 0;
  int offCircle = 0;   // changed objects standing away from their tap circle
  int cutByFrame = 0;  // animals cut by the picture's edge
  int shadowAmiss = 0;
  int outOfSeason =
      0;  // things out of their hour or season      // standing objects without a contact shadow, shadows under others
  int cutAtCircle = 0;      // differences whose glow or shadow the tap circle cuts
  bool tellingRow = false;  // spots of the game's design, not placed by the generator
  int edgeSpots = 0;        // tap centres nearer the picture's edge than a tap radius
  int overlaps = 0;         // pairs of tap circles that overlap
  std::vector<Kind> unheld, outOfScale;
  std::vector<DifferenceStats> differences;
};

LevelStats statsOf(const BuiltLevel& level);

inline constexpr int kBandLevels = 30;

struct BandFigures {
  int first = 0, last = 0;
  double medianStrong = 0, medianObjects = 0;
  double wholeShare = 0;   // missing and added objects, of the band's differences
  double subtleShare = 0;  // details, mirrors and recolours
  double detailShare = 0;
  double medianLevelStrong = 0;  // the median over the band's levels of each level's median
  double medianSize = 0;         // the changed objects' half-extent
};
std::vector<BandFigures> bandFigures(const std::vector<LevelStats>& levels);

struct Goal {
  std::string name, value, target;
  bool met = false;
};
std::vector<Goal> goals(const std::vector<LevelStats>& levels);

// The whole report: goals, bands, then one "diff" line per difference
// (level, theme, layout, objects, difference, kind, edit, detail, strong
// pixels, natural colour) and one "stage" line per level.
std::string reportText(const std::vector<LevelStats>& levels);
// Reads back the per-difference and per-level lines of a report.
std::vector<LevelStats> parseReport(const std::string& text);

// A small chart of the bands' median strong pixels and object counts.
Image bandChart(const std::vector<BandFigures>& bands);

}  // namespace ts::levelgen
