/*
 * Turns built levels into figures, judges them against targets and writes them out. statsOf boils
 * a BuiltLevel down to a LevelStats, and the steps after it work on those alone. bandFigures
 * condenses them into runs of kBandLevels levels, goals sets these and whole-pack totals against
 * limits, and reportText prints goals, bands and raw lines as tab-separated text. parseReport
 * rebuilds LevelStats from the raw lines, so its field indexes and the column order in reportText
 * have to change together. bandChart draws the bands with cairo.
 */
#include "tools/levelgen/Report.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/ReportDetails.h"
#include "tools/levelgen/SpotPlanner.h"

namespace ts::levelgen {

namespace {

// Takes its own copy, since it sorts. An even count gives the mean of the middle two, so {1, 3, 5,
// 9} gives 4; an empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// For display only: the goals compare the unrounded share, so 0.3996 prints as 40.0 % and still
// misses a target of 0.40.
std::string percent(double share) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f %%", share * 100);
  return b;
}

bool isSubtle(EditKind e) { return e == EditKind::Detail || e == EditKind::Mirror || e == EditKind::Recolour; }
bool isWhole(EditKind e) { return e == EditKind::Missing || e == EditKind::Added; }

// Inverts a name function by trying the values 0 to count - 1, so the enum has to be numbered from
// 0 without gaps. name is a std::string, so == compares text, not pointers. out is written only on
// a match.
template <class T, class NameFn>
bool byName(const std::string& name, int count, NameFn fn, T& out) {
  for (int i = 0; i < count; ++i)
    if (name == fn(static_cast<T>(i))) return out = static_cast<T>(i), true;
  return false;
}

// Empty fields in the middle stay, so column numbers hold; a tab at the very end adds no field,
// and an empty line gives none.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> f;
  std::stringstream ss(line);
  for (std::string part; std::getline(ss, part, '\t');) f.push_back(part);
  return f;
}

// Takes plain digits only; a sign, a space or an empty text gives -1. Nine digits reach 999999999
// at most, which fits a 32-bit int, so std::stoi cannot throw.
int number(const std::string& s) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(s);
}

const char* kindName(Kind k) { return kindInfo(k).name; }

// Tap centres too near the edge and overlapping tap circles, in each copy.
void placeSpots(const LevelSpots& spots, LevelStats& s) {
  // The two copies are measured apart, so one spot can count twice, once in each copy.
  for (bool top : {true, false}) {
    std::vector<std::pair<int, int>> centres;
    for (const auto& p : spots)
      centres.push_back(top ? std::pair{p.topX, p.topCopyY()} : std::pair{p.bottomX, p.bottomCopyY()});
    for (size_t i = 0; i < centres.size(); ++i) {
      const auto [x, y] = centres[i];
      s.edgeSpots += std::min({x, y, kCopyWidth - x, kCopyHeight - y}) < kTapRadius;
      // Starting at i + 1 takes each pair once; circles that only touch, at exactly two radii, do
      // not overlap.
      for (size_t j = i + 1; j < centres.size(); ++j)
        s.overlaps += std::hypot(x - centres[j].first, y - centres[j].second) < 2 * kTapRadius;
    }
  }
}

}  // namespace

LevelStats statsOf(const BuiltLevel& level) {
  LevelStats s;
  s.level = level.level, s.theme = level.theme, s.layout = level.layout, s.objects = level.objects;
  s.offSupport = level.staged.offSupport, s.outOfScale = level.staged.outOfScale, s.unheld = level.staged.unheld;
  s.offCircle = level.offCircle, s.tellingRow = hasFixedRow(level.level), s.cutByFrame = level.staged.cutByFrame;
  s.shadowAmiss = level.staged.shadowAmiss, s.outOfSeason = level.staged.outOfSeason;
  s.cutAtCircle = level.cutAtCircle;
  placeSpots(level.spots, s);
  // The order is kept, as reportText numbers the differences by it. detail is copied whatever the
  // edit, so look at edit before using it.
  for (int d = 0; d < kDifferences; ++d) {
    const BuiltDifference& b = level.differences[d];
    s.differences.push_back({b.kind, b.edit, b.detail, level.score.differences[d].weakest(), b.naturalColour, b.size});
  }
  return s;
}

namespace {

// Levels that show a third difference of one kind, a kind that comes in one
// place and goes in another, and the same change (kind, edit, detail) twice.
std::array<int, 3> repetition(const std::vector<LevelStats>& levels) {
  // Each slot counts levels, not differences: a level adds at most 1 to each, however often it
  // repeats itself.
  std::array<int, 3> n{};
  for (const auto& l : levels) {
    std::map<Kind, int> perKind;
    std::map<Kind, int> comings;  // bit 1 added, bit 2 missing
    std::set<std::tuple<Kind, EditKind, int>> changes;
    bool again = false;
    for (const auto& d : l.differences) {
      ++perKind[d.kind];
      if (d.edit == EditKind::Added) comings[d.kind] |= 1;
      if (d.edit == EditKind::Missing) comings[d.kind] |= 2;
      // detail means something only for a Detail edit; -1 for the rest keeps a leftover value from
      // telling two equal recolours of one kind apart.
      const int detail = d.edit == EditKind::Detail ? static_cast<int>(d.detail) : -1;
      again = !changes.insert({d.kind, d.edit, detail}).second || again;
    }
    n[0] += std::any_of(perKind.begin(), perKind.end(), [](const auto& p) { return p.second > 2; });
    n[1] += std::any_of(comings.begin(), comings.end(), [](const auto& p) { return p.second == 3; });
    n[2] += again;
  }
  return n;
}

}  // namespace

// Levels count from 1: level 30 falls in band 0 and level 31 in band 1, which becomes 31 to 60.
// The map gives the bands in rising order and holds only those with a level, so neighbours in the
// result may skip a range.
std::vector<BandFigures> bandFigures(const std::vector<LevelStats>& levels) {
  std::map<int, std::vector<const LevelStats*>> bands;
  for (const auto& l : levels) bands[(l.level - 1) / kBandLevels].push_back(&l);
  std::vector<BandFigures> out;
  for (const auto& [band, ls] : bands) {
    BandFigures f;
    f.first = band * kBandLevels + 1, f.last = (band + 1) * kBandLevels;
    std::vector<double> strong, objects, levelStrong, sizes;
    int n = 0, whole = 0, subtle = 0, detail = 0;
    for (const LevelStats* l : ls) {
      objects.push_back(l->objects);
      // strong pools the differences of the band, while levelStrong takes one median per level, so
      // that each level weighs the same. Levels with {100, 200, 300} and {10, 20} give 100 pooled,
      // but 107.5 from their medians 200 and 15.
      std::vector<double> own;
      for (const auto& d : l->differences) own.push_back(d.strong), sizes.push_back(d.size);
      levelStrong.push_back(median(own));
      for (const auto& d : l->differences) {
        strong.push_back(d.strong);
        ++n, whole += isWhole(d.edit), subtle += isSubtle(d.edit), detail += d.edit == EditKind::Detail;
      }
    }
    f.medianStrong = median(strong), f.medianObjects = median(objects);
    f.medianLevelStrong = median(levelStrong), f.medianSize = median(sizes);
    f.wholeShare = n ? double(whole) / n : 0, f.subtleShare = n ? double(subtle) / n : 0;
    f.detailShare = n ? double(detail) / n : 0;
    out.push_back(f);
  }
  return out;
}

// Each goal pairs a printed value with a met flag worked out from the raw number. The target text
// is only shown, so changing a limit means changing both the text and the comparison.
std::vector<Goal> goals(const std::vector<LevelStats>& levels) {
  std::vector<Goal> g;
  int off = 0, scale = 0, differences = 0, details = 0, unnatural = 0;
  std::map<std::string, std::set<int>> layouts;
  std::map<std::pair<std::string, int>, int> layoutUse;
  std::map<std::pair<Kind, EditKind>, int> pairs;
  for (const auto& l : levels) {
    off += l.offSupport, scale += static_cast<int>(l.outOfScale.size());
    layouts[l.theme].insert(l.layout);
    ++layoutUse[{l.theme, l.layout}];
    for (const auto& d : l.differences) {
      ++differences, details += d.edit == EditKind::Detail, unnatural += !d.naturalColour;
      ++pairs[{d.kind, d.edit}];
    }
  }
  g.push_back({"objects off their support", std::to_string(off), "0", off == 0});
  g.push_back({"objects out of their kind's size range", std::to_string(scale), "0", scale == 0});
  int shadows = 0;
  for (const auto& l : levels) shadows += l.shadowAmiss;
  g.push_back({"contact shadows amiss (standing without, or under what does not stand)", std::to_string(shadows), "0",
               shadows == 0});
  int seasons = 0;
  for (const auto& l : levels) seasons += l.outOfSeason;
  g.push_back({"things out of their hour or season (kites at night, leafy trees in snow)", std::to_string(seasons), "0",
               seasons == 0});
  const double detailShare = differences ? double(details) / differences : 0;
  g.push_back({"detail edits", percent(detailShare), ">= 40 %", detailShare >= 0.40});
  g.push_back({"recolours outside their kind's palette", std::to_string(unnatural), "0", unnatural == 0});
  size_t fewestLayouts = 1000;
  for (const auto& [theme, ls] : layouts) fewestLayouts = std::min(fewestLayouts, ls.size());
  g.push_back({"themes", std::to_string(layouts.size()), ">= 20", layouts.size() >= 20});
  g.push_back({"fewest layouts of a theme", std::to_string(layouts.empty() ? 0 : fewestLayouts), ">= 3",
               !layouts.empty() && fewestLayouts >= 3});
  int mostUsed = 0;
  for (const auto& [key, n] : layoutUse) mostUsed = std::max(mostUsed, n);
  g.push_back({"levels of the most used layout", std::to_string(mostUsed), "<= 5", mostUsed <= 5});
  // The zero count lets a first real entry win and leaves a pair to name when there are no
  // differences. On a tie the pair that sorts first stays.
  std::pair<std::pair<Kind, EditKind>, int> top{{Kind::Rock, EditKind::Missing}, 0};
  for (const auto& p : pairs)
    if (p.second > top.second) top = p;
  // One use in 49 is already 2.04 %, so a report with 1 to 49 differences cannot meet this goal.
  const double topShare = differences ? double(top.second) / differences : 0;
  g.push_back(
      {std::string("most frequent (kind, edit): ") + kindName(top.first.first) + ", " + editName(top.first.second),
       percent(topShare), "<= 2 %", topShare <= 0.02});
  const auto bands = bandFigures(levels);
  // A trend needs two bands; with fewer, both goals fail. Equal medians in neighbouring bands also
  // break it.
  bool falling = bands.size() > 1, rising = bands.size() > 1;
  for (size_t i = 1; i < bands.size(); ++i) {
    falling = falling && bands[i].medianStrong < bands[i - 1].medianStrong;
    rising = rising && bands[i].medianObjects > bands[i - 1].medianObjects;
  }
  auto span = [&](double BandFigures::*field) {
    char b[64];
    std::snprintf(b, sizeof b, "%.0f .. %.0f", bands.empty() ? 0 : bands.front().*field,
                  bands.empty() ? 0 : bands.back().*field);
    return std::string(b);
  };
  g.push_back({"median strong pixels, band by band", span(&BandFigures::medianStrong), "falls every band", falling});
  g.push_back({"median objects, band by band", span(&BandFigures::medianObjects), "rises every band", rising});
  const bool mixMoves = bands.size() > 1 && bands.back().wholeShare < bands.front().wholeShare &&
                        bands.back().subtleShare > bands.front().subtleShare;
  g.push_back({"mix: whole objects -> details, mirrors, recolours",
               bands.empty() ? "" : percent(bands.front().subtleShare) + " -> " + percent(bands.back().subtleShare),
               "subtle share grows", mixMoves});
  const auto rep = repetition(levels);
  g.push_back({"levels with three differences of one kind", std::to_string(rep[0]), "0", rep[0] == 0});
  g.push_back({"levels with a kind both added and missing", std::to_string(rep[1]), "0", rep[1] == 0});
  g.push_back({"levels showing a (kind, edit, detail) twice", std::to_string(rep[2]), "0", rep[2] == 0});
  int edge = 0, overlaps = 0, offCircle = 0, cut = 0, seams = 0;
  for (const auto& l : levels) {
    offCircle += l.offCircle, cut += l.cutByFrame, seams += l.cutAtCircle;
    // The spots of a telling row come from the game's design, so their placing is not held against
    // the generator. The report text carries neither figure, so levels from parseReport add 0
    // here.
    if (!l.tellingRow) edge += l.edgeSpots, overlaps += l.overlaps;
  }
  g.push_back({"tap centres less than a tap radius inside (placed spots)", std::to_string(edge), "0", edge == 0});
  g.push_back({"overlapping tap circles (placed spots)", std::to_string(overlaps), "0", overlaps == 0});
  g.push_back({"changed objects away from their tap circle", std::to_string(offCircle), "0", offCircle == 0});
  g.push_back({"animals cut by the picture's edge", std::to_string(cut), "0", cut == 0});
  g.push_back({"glows and shadows cut at their tap circle", std::to_string(seams), "0", seams == 0});
  if (bands.size() > 1) {
    const BandFigures& a = bands.front();
    const BandFigures& z = bands.back();
    char b[64];
    // A first band of 0 gives a ratio of 1, which misses the goal instead of dividing by zero.
    const double ratio = a.medianLevelStrong > 0 ? z.medianLevelStrong / a.medianLevelStrong : 1;
    std::snprintf(b, sizeof b, "%.0f / %.0f = %.2f", z.medianLevelStrong, a.medianLevelStrong, ratio);
    g.push_back({"median strong pixels of a level, last band / first", b, "<= 0.50", ratio <= 0.5});
    g.push_back({"whole objects added or missing, last band", percent(z.wholeShare), "<= 15 %", z.wholeShare <= 0.15});
    const double sizeRatio = a.medianSize > 0 ? z.medianSize / a.medianSize : 1;
    std::snprintf(b, sizeof b, "%.1f / %.1f = %.2f", z.medianSize, a.medianSize, sizeRatio);
    g.push_back({"spot object size, last band / first", b, "<= 0.65", sizeRatio <= 0.65});
  }
  addDetailGoals(levels, g);
  return g;
}

// Lines are told apart by their first field. parseReport looks for stage and diff alone; the
// headings and the goal, band, unheld and scale lines are for readers.
std::string reportText(const std::vector<LevelStats>& levels) {
  std::ostringstream o;
  o << "# levelgen report: " << levels.size() << " levels\n#\n# goal\tvalue\ttarget\tmet\n";
  for (const auto& g : goals(levels))
    o << "goal\t" << g.name << '\t' << g.value << '\t' << g.target << '\t' << (g.met ? "yes" : "NO") << '\n';
  o << "#\n# band\tlevels\tmedian strong pixels\tmedian objects\tmissing+added\tdetail+mirror+recolour\tdetail"
       "\tlevel median strong\tspot object size\n";
  for (const auto& b : bandFigures(levels)) {
    char line[200];
    std::snprintf(line, sizeof line, "band\t%d-%d\t%.0f\t%.0f\t%s\t%s\t%s\t%.0f\t%.1f\n", b.first, b.last,
                  b.medianStrong, b.medianObjects, percent(b.wholeShare).c_str(), percent(b.subtleShare).c_str(),
                  percent(b.detailShare).c_str(), b.medianLevelStrong, b.medianSize);
    o << line;
  }
  std::map<std::string, int> scaleKinds, unheldKinds;
  for (const auto& l : levels) {
    for (Kind k : l.outOfScale) ++scaleKinds[kindName(k)];
    for (Kind k : l.unheld) ++unheldKinds[kindName(k)];
  }
  if (!unheldKinds.empty()) {
    o << "#\n# kinds drawn where nothing holds them (objects)\n";
    for (const auto& [name, n] : unheldKinds) o << "unheld\t" << name << '\t' << n << '\n';
  }
  if (!scaleKinds.empty()) {
    o << "#\n# kinds out of their size range (objects)\n";
    for (const auto& [name, n] : scaleKinds) o << "scale\t" << name << '\t' << n << '\n';
  }
  // parseReport reads these by position, so a new column belongs at the end, with the limit of 12
  // fields there raised to match.
  o << "#\n# level\ttheme\tlayout\tobjects\toff support\tout of scale\toff their tap circle\tcut by the edge\tshadows "
       "amiss\tcut at the circle\tout of season\n";
  for (const auto& l : levels)
    o << "stage\t" << l.level << '\t' << l.theme << '\t' << l.layout << '\t' << l.objects << '\t' << l.offSupport
      << '\t' << l.outOfScale.size() << '\t' << l.offCircle << '\t' << l.cutByFrame << '\t' << l.shadowAmiss << '\t'
      << l.cutAtCircle << '\t' << l.outOfSeason << '\n';
  o << "#\n# level\tdifference\tkind\tedit\tdetail\tstrong pixels\tnatural colour\tsize\n";
  for (const auto& l : levels)
    for (size_t d = 0; d < l.differences.size(); ++d) {
      const auto& x = l.differences[d];
      // The size keeps one decimal, 12.34 becoming 123 and then 12.3, so a parsed size can differ
      // slightly from the measured one.
      o << "diff\t" << l.level << '\t' << d + 1 << '\t' << kindName(x.kind) << '\t' << editName(x.edit) << '\t'
        << (x.edit == EditKind::Detail ? detailName(x.detail) : "-") << '\t' << x.strong << '\t'
        << (x.naturalColour ? 1 : 0) << '\t' << std::lround(x.size * 10) / 10.0 << '\n';
    }
  return o.str();
}

// Lines may come in mixed order, as both sorts meet in byLevel under the level's number, and the
// map returns the levels in rising order. A line with a bad level or a wrong number of fields is
// skipped silently.
std::vector<LevelStats> parseReport(const std::string& text) {
  std::map<int, LevelStats> byLevel;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) {
    const auto f = fields(line);
    // The first seven fields are required; the five after them are optional and count as 0 when
    // absent.
    if (f.size() >= 7 && f.size() <= 12 && f[0] == "stage") {
      const int level = number(f[1]);
      if (level < 1) continue;
      LevelStats& l = byLevel[level];
      l.level = level, l.theme = f[2], l.layout = number(f[3]), l.objects = number(f[4]), l.offSupport = number(f[5]);
      // The text holds only how many objects were out of scale, so Kind::Rock fills the list to
      // that size and the kinds in it mean nothing. Without the max, an unreadable count of -1
      // would turn into a huge size_t.
      l.outOfScale.assign(static_cast<size_t>(std::max(0, number(f[6]))), Kind::Rock);
      l.offCircle = f.size() >= 8 ? number(f[7]) : 0;
      l.cutByFrame = f.size() >= 9 ? number(f[8]) : 0;
      l.shadowAmiss = f.size() >= 10 ? number(f[9]) : 0;
      l.cutAtCircle = f.size() >= 11 ? number(f[10]) : 0;
      l.outOfSeason = f.size() >= 12 ? number(f[11]) : 0;
    } else if ((f.size() == 8 || f.size() == 9) && f[0] == "diff") {
      const int level = number(f[1]);
      DifferenceStats d;
      if (level < 1 || !byName<Kind>(f[3], static_cast<int>(Kind::Count), kindName, d.kind) ||
          !byName<EditKind>(f[4], kEditKinds, editName, d.edit))
        continue;
      // Other edits carry "-" in this column, so the name is looked up for Detail alone; otherwise
      // d.detail keeps its default.
      if (d.edit == EditKind::Detail && !byName<Detail>(f[5], kDetailKinds, detailName, d.detail)) continue;
      d.strong = number(f[6]), d.naturalColour = f[7] == "1";
      if (f.size() == 9) d.size = std::atof(f[8].c_str());
      // A level known from diff lines alone still gets its number; its theme stays empty and its
      // counts 0.
      byLevel[level].level = level;
      byLevel[level].differences.push_back(d);
    }
  }
  std::vector<LevelStats> out;
  for (auto& [level, l] : byLevel) out.push_back(std::move(l));
  return out;
}

Image bandChart(const std::vector<BandFigures>& bands) {
  constexpr int W = 640, H = 300, left = 56, right = 56, top = 40, bottom = 46;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // Starting at 1 keeps the divisions below from meeting 0 when there are no bands or only zero
  // medians.
  double maxStrong = 1, maxObjects = 1;
  for (const auto& b : bands)
    maxStrong = std::max(maxStrong, b.medianStrong), maxObjects = std::max(maxObjects, b.medianObjects);
  // Rounds up to full hundreds and twenties: 437 becomes 500 and 93 becomes 100. Quarters of these
  // are whole numbers, so the casts in the axis labels lose nothing.
  maxStrong = std::ceil(maxStrong / 100) * 100, maxObjects = std::ceil(maxObjects / 20) * 20;
  const double plotW = W - left - right, plotH = H - top - bottom;
  const double slot = bands.empty() ? plotW : plotW / bands.size();
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  // align is the share of the text's width that lies left of x: 0 starts there, 0.5 centres, 1
  // ends there. y is the baseline. The width is measured in the current font size, so set that
  // first.
  auto text = [&](double x, double y, const std::string& s, double align) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, x - e.width * align, y);
    cairo_show_text(cr, s.c_str());
  };
  // Grid and axes.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i <= 4; ++i) {
    const double y = top + plotH * i / 4;
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.9);
    cairo_move_to(cr, left, y + 0.5);
    cairo_line_to(cr, W - right, y + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.7);
    text(left - 6, y + 4, std::to_string(static_cast<int>(maxStrong * (4 - i) / 4)), 1);
    cairo_set_source_rgb(cr, 0.8, 0.35, 0.15);
    text(W - right + 6, y + 4, std::to_string(static_cast<int>(maxObjects * (4 - i) / 4)), 0);
  }
  // Bars: median strong pixels; line: median objects.
  for (size_t i = 0; i < bands.size(); ++i) {
    // y grows downwards, so a bar starts at top + plotH - h and reaches down to the base line.
    const double x = left + slot * i, h = plotH * bands[i].medianStrong / maxStrong;
    cairo_rectangle(cr, x + slot * 0.18, top + plotH - h, slot * 0.64, h);
    cairo_set_source_rgb(cr, 0.36, 0.55, 0.9);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
    text(x + slot / 2, H - bottom + 16, std::to_string(bands[i].first) + "-" + std::to_string(bands[i].last), 0.5);
  }
  cairo_set_source_rgb(cr, 0.85, 0.38, 0.15);
  cairo_set_line_width(cr, 2.5);
  // One path through the slot centres, stroked once. With a single band it holds no segment, and
  // the dot below is the only mark.
  for (size_t i = 0; i < bands.size(); ++i) {
    const double x = left + slot * (i + 0.5), y = top + plotH * (1 - bands[i].medianObjects / maxObjects);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
  // cairo_fill clears the path; without that, a line would join the next arc to the last dot.
  for (size_t i = 0; i < bands.size(); ++i) {
    cairo_arc(cr, left + slot * (i + 0.5), top + plotH * (1 - bands[i].medianObjects / maxObjects), 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_set_font_size(cr, 13);
  cairo_set_source_rgb(cr, 0.2, 0.35, 0.7);
  text(left, 22, "median strong pixels of a difference (bars)", 0);
  cairo_set_source_rgb(cr, 0.8, 0.35, 0.15);
  text(W - right, 22, "median objects in a picture (line)", 1);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
  cairo_set_font_size(cr, 11);
  // The 30 is fixed text and has to follow kBandLevels by hand.
  text(W / 2.0, H - 10, "levels, in bands of 30", 0.5);
  cairo_destroy(cr);
  Image img = Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

}  // namespace ts::levelgen
