// Builds one level: its spots, its theme's picture with an object at every
// spot, the five edits, and both copies drawn and checked for fairness. A weak
// or spilling edit is drawn again until every difference passes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/DifferenceMeter.h"
#include "tools/levelgen/Edit.h"
#include "tools/levelgen/Image.h"
#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/Scene.h"
#include "tools/levelgen/SpotPlanner.h"

namespace ts::levelgen {

class Theme;

struct BuiltDifference {
  EditKind edit = EditKind::Missing;
  Detail detail = Detail::Part;  // which detail, for a detail edit
  Kind kind = Kind::Rock;
  int tries = 0;              // how many edits were drawn before this one passed
  bool naturalColour = true;  // a recolour keeps to its kind's own colours
  double size = 0;            // the changed object's half-extent in copy pixels
};

// How a level's objects are staged, for the report.
struct Staged {
  int offSupport = 0;            // objects that nothing holds where they are drawn
  std::vector<Kind> unheld;      // ... their kinds
  std::vector<Kind> outOfScale;  // objects too big or too small for their kind there
  int cutByFrame = 0;            // animals whose drawing the picture's edge cuts
  int shadowAmiss = 0;           // standing objects without a contact shadow, or shadows under things that do not stand
  int outOfSeason = 0;           // things out of their hour or season (a kite at night, a leafy tree in the snow)
};

struct BuiltLevel {
  int level = 0;
  std::string theme;
  LevelSpots spots;
  std::array<BuiltDifference, kDifferences> differences;
  Scene top, bottom;  // the copies as objects (before the bottom copy is masked)
  Image topImage, bottomImage;
  PairScore score;      // as the pack test measures it
  int objects = 0;      // objects in the top copy, small grass tufts aside
  int layout = 0;       // which of its theme's layouts
  Staged staged;        // over both copies
  int offCircle = 0;    // changed objects whose centre lies outside their tap circle, in either copy
  int cutAtCircle = 0;  // differences whose glow or shadow reaches past their tap circle, cut off there
};

// The level's place on the difficulty curve: 0 at level 1, 1 at the last level.
double levelProgress(int level);
// Strong pixels a difference of the level aims at (gentle early, subtle late).
int targetStrong(int level);

// The areas of a level's differences in copy pixels (one, or two for a moved object).
std::vector<std::vector<Circle>> differenceAreas(const LevelSpots& spots, int radius);

struct ThemeChoice {
  const Theme* theme = nullptr;
  int layout = 0;
};
// Every run of as many levels as there are themes shows each theme once; a
// theme's showings go round its layouts, so no layout serves more than
// ceil(levels / themes / layouts) levels.
ThemeChoice themeFor(int level, uint64_t seed);
BuiltLevel buildLevel(int level, uint64_t seed);

// Draws a scene at the given size (the copy scaled to fit).
Image renderImage(const Scene& scene, int width, int height);
// Draws the scene again inside the boxes (x, y, w, h in copy pixels) of a full-size copy.
void redrawBoxes(Image& img, const Scene& scene, const std::vector<std::array<int, 4>>& boxes);

}  // namespace ts::levelgen
