// levelgen: draws the level pictures of the content pack.
//
//   levelgen --out DIR [--site URL] [--seed N] [--levels LIST] [--jobs N]
//   levelgen --contact-sheet FILE.png [--levels LIST] [--scale S] [--columns N] [--tops-only]
//   levelgen --report FILE.txt [--chart FILE.png]     (the pack's own copy: DIR/levels/report.txt)
//
// LIST is like "1-300" or "1,64,123". Both modes can run in one call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/ContactSheet.h"
#include "tools/levelgen/PackWriter.h"
#include "tools/levelgen/PngWriter.h"
#include "tools/levelgen/Report.h"

using namespace ts::levelgen;

namespace {

// Holds what the command line asked for. A path left empty means that output was not requested, an
// empty `levels` stands for the whole pack, and `jobs` at 0 lets main pick the thread count. main
// replaces the last two before any work starts.
struct Options {
  std::string out, sheet, report, chart, site = "https://twinsight.example";
  uint64_t seed = 20240611;
  std::vector<int> levels;
  int jobs = 0;
  double scale = 0.3;
  int columns = 6;
  bool topsOnly = false;
};

// Hands back the exit code for a bad command line, so a caller can print the reason and leave main
// in one statement. Failed writes exit with 1 instead.
int usage(const char* why) {
  std::fprintf(stderr,
               "levelgen: %s\n"
               "usage: levelgen [--out DIR] [--contact-sheet FILE.png] [--site URL] [--seed N]\n"
               "                [--levels LIST] [--jobs N] [--scale S] [--columns N] [--tops-only]\n"
               "                [--report FILE.txt] [--chart FILE.png]\n",
               why);
  return 2;
}

// Takes digits alone, so a sign, a space or a decimal point gives nothing and the result is never
// negative. Eighteen digits at most keep the value within a 64-bit long, so std::stol has no
// overflow to throw on.
std::optional<long> wholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stol(s);
}

// "1-300" or "1,64,123-125"; nothing when malformed or out of 1..300.
std::optional<std::vector<int>> parseLevels(const std::string& list) {
  std::vector<int> out;
  size_t start = 0;
  // Runs while start equals the size too, so an empty list or a trailing comma yields an empty
  // part, which wholeNumber refuses. For "1,64,123-125" the commas at 1 and 4 give "1" and "64";
  // the last part ends at the size, 12, and start becomes 13, which ends the loop.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string part = list.substr(start, comma - start);
    const size_t dash = part.find('-');
    const auto a = wholeNumber(part.substr(0, dash));
    // A lone number is a range of one. In "1-2-3" the second half is "2-3", which wholeNumber
    // refuses.
    const auto b = dash == std::string::npos ? a : wholeNumber(part.substr(dash + 1));
    // These three comparisons together bound both ends, so the loop below stays short and the cast
    // to int loses nothing.
    if (!a || !b || *a < 1 || *b > kLevelCount || *a > *b) return std::nullopt;
    for (long l = *a; l <= *b; ++l) out.push_back(static_cast<int>(l));
    start = comma + 1;
  }
  // Overlapping parts such as "5,1-6" leave each level once, in rising order. main depends on this
  // when it takes a count of kLevelCount to mean the complete pack.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The comma operator drops usage's 2, so asking for help exits with 0.
    if (arg == "--help" || arg == "-h") return usage("draws the level pictures"), 0;
    // The one option without a value that lets parsing go on, so it has to be handled before the
    // next argument is consumed.
    if (arg == "--tops-only") {
      o.topsOnly = true;
      continue;
    }
    if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
    const std::string v = argv[++i];
    if (arg == "--out") {
      o.out = v;
    } else if (arg == "--contact-sheet") {
      o.sheet = v;
    } else if (arg == "--report") {
      o.report = v;
    } else if (arg == "--chart") {
      o.chart = v;
    } else if (arg == "--site") {
      o.site = v;
    } else if (arg == "--seed") {
      const auto n = wholeNumber(v);
      if (!n) return usage("--seed takes a whole number");
      o.seed = static_cast<uint64_t>(*n);
    } else if (arg == "--levels") {
      const auto l = parseLevels(v);
      if (!l) return usage("--levels takes a list like 1-300 or 1,64,123");
      o.levels = *l;
    } else if (arg == "--jobs") {
      const auto n = wholeNumber(v);
      if (!n || *n < 1 || *n > 256) return usage("--jobs takes 1 to 256");
      o.jobs = static_cast<int>(*n);
    } else if (arg == "--scale") {
      // std::atof gives 0 for text that is not a number, which the range check turns down. Written
      // as a negated condition, the check refuses NaN as well.
      o.scale = std::atof(v.c_str());
      if (!(o.scale > 0.05 && o.scale <= 2)) return usage("--scale takes a number from 0.05 to 2");
    } else if (arg == "--columns") {
      const auto n = wholeNumber(v);
      if (!n || *n < 1 || *n > 100) return usage("--columns takes 1 to 100");
      o.columns = static_cast<int>(*n);
    } else {
      return usage(("unknown option " + arg).c_str());
    }
  }
  if (o.out.empty() && o.sheet.empty() && o.report.empty() && o.chart.empty())
    return usage("nothing to do: give --out, --contact-sheet, --report or --chart");
  // parseLevels never returns an empty list, so empty here means that --levels was not given.
  if (o.levels.empty())
    for (int l = 1; l <= kLevelCount; ++l) o.levels.push_back(l);
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
  // thread.
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  const auto t0 = std::chrono::steady_clock::now();
  const int n = static_cast<int>(o.levels.size());
  // Sized up front so that each job writes just its own slot i, without a lock and without the
  // vectors moving. `cells` stays empty unless a sheet is wanted, and is then not indexed.
  std::vector<LevelRecord> records(n);
  std::vector<LevelStats> stats(n);
  std::vector<Image> cells(o.sheet.empty() ? 0 : n);
  std::mutex m;
  bool failed = false;
  // Starts far above the expected figures, so that the first level compared replaces it.
  int weakest = 1 << 30, fewest = 1 << 30;
  std::string weakestText, fewestText;
  runParallel(n, o.jobs, [&](int i) {
    const BuiltLevel level = buildLevel(o.levels[i], o.seed);
    records[i] = {level.level, level.theme, level.spots};
    stats[i] = statsOf(level);
    const bool ok = o.out.empty() || writeLevelPictures(level, o.out);
    if (!o.sheet.empty()) cells[i] = contactCell(level, o.scale, o.topsOnly);
    // The slow drawing and writing are done by now, so the jobs take turns only for the shared
    // flag and the running minimums.
    std::lock_guard<std::mutex> lock(m);
    if (!ok) failed = true;
    if (level.objects < fewest)
      fewest = level.objects, fewestText = std::to_string(level.level) + " (" + level.theme + ")";
    for (int d = 0; d < kDifferences; ++d) {
      const int w = level.score.differences[d].weakest();
      if (w < weakest) {
        weakest = w;
        weakestText = "level " + std::to_string(level.level) + " difference " + std::to_string(d + 1);
      }
    }
  });
  // Looked at once the jobs are over: one failed write does not stop the other levels, but nothing
  // after this point is written.
  if (failed) return std::fprintf(stderr, "levelgen: cannot write the pictures into %s\n", o.out.c_str()), 1;
  if (!o.out.empty() && n == kLevelCount && !writeLevelIndex(records, o.out, o.site))
    return std::fprintf(stderr, "levelgen: cannot write the level table into %s\n", o.out.c_str()), 1;
  // Only a notice: a partial run carries on to the sheet, report and chart, and can still exit
  // with 0.
  if (!o.out.empty() && n != kLevelCount)
    std::fprintf(stderr, "levelgen: only some levels drawn; the table and credits are written for all 300 only\n");
  if (!o.sheet.empty() && !writeFile(o.sheet, encodePng(contactSheet(cells, o.columns))))
    return std::fprintf(stderr, "levelgen: cannot write %s\n", o.sheet.c_str()), 1;
  // Covers just the levels drawn in this run; the same text serves the pack's copy and --report.
  const std::string report = reportText(stats);
  if (!o.out.empty() && n == kLevelCount && !writeFile(o.out + "/levels/report.txt", {report.begin(), report.end()}))
    return std::fprintf(stderr, "levelgen: cannot write the report into %s\n", o.out.c_str()), 1;
  if (!o.report.empty() && !writeFile(o.report, {report.begin(), report.end()}))
    return std::fprintf(stderr, "levelgen: cannot write %s\n", o.report.c_str()), 1;
  if (!o.chart.empty() && !writeFile(o.chart, encodePng(bandChart(bandFigures(stats)))))
    return std::fprintf(stderr, "levelgen: cannot write %s\n", o.chart.c_str()), 1;
  // Goals that are not met are printed but leave the exit code alone.
  for (const auto& g : goals(stats))
    std::printf("%-52s %-16s %-18s %s\n", g.name.c_str(), g.value.c_str(), g.target.c_str(), g.met ? "met" : "NOT MET");
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf(
      "levelgen: %d levels in %.1f s on %d threads; weakest difference: %s, %d strong pixels; "
      "fewest objects: %d, level %s\n",
      n, secs, o.jobs, weakestText.c_str(), weakest, fewest, fewestText.c_str());
  return 0;
}
