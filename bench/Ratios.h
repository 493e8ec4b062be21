// A benchmark main that prints, after the usual table, each engine case's
// time as a ratio to its bare-SDL counterpart, with the goal it must meet, and
// each case that must stay within a margin of another, the difference.
//
//   TS_BENCH_PAIR(BM_Engine, BM_Bare, 1.15);      // at most 1.15 x
//   TS_BENCH_MARGIN(BM_Enter, BM_Steady, 5.0);    // at most 5 ms more
//   TS_BENCH_RATIO(BM_Paired, 1.15);               // its own "ratio" counter
//   TS_BENCH_MAIN();
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ts::bench {

struct Pair {
  std::string engine, bare;
  double goal;          // the ratio (or the margin in ms) may be at most this
  bool margin = false;  // a difference in ms, not a ratio
};

inline std::vector<Pair>& pairs() {
  static std::vector<Pair> all;
  return all;
}

inline bool addPair(const char* engine, const char* bare, double goal, bool margin) {
  pairs().push_back({engine, bare, goal, margin});
  return true;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      // CPU time for the cases that run on this thread alone (steadier on a
      // busy machine), the wall clock for those that use the real-time flag.
      times_[r.run_name.function_name] =
          (r.run_name.time_type.empty() ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime()) /
          benchmark::GetTimeUnitMultiplier(r.time_unit);
      if (auto c = r.counters.find("ratio"); c != r.counters.end()) ratios_[r.run_name.function_name] = c->second;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& p : pairs()) {
      if (p.bare.empty()) {
        auto r = ratios_.find(p.engine);
        if (r == ratios_.end()) continue;
        std::printf("ratio %s (engine / bare, run in turn) = %.2f (goal at most %.2f) %s\n", p.engine.c_str(),
                    r->second, p.goal, r->second <= p.goal ? "met" : "MISSED");
        continue;
      }
      auto e = times_.find(p.engine), b = times_.find(p.bare);
      if (e == times_.end() || b == times_.end() || b->second <= 0) continue;
      if (p.margin) {
        const double ms = (e->second - b->second) * 1e3;
        std::printf("margin %s - %s = %.2f ms (goal at most %.2f ms) %s\n", p.engine.c_str(), p.bare.c_str(), ms,
                    p.goal, ms <= p.goal ? "met" : "MISSED");
        continue;
      }
      const double ratio = e->second / b->second;
      std::printf("ratio %s / %s = %.2f (goal at most %.2f) %s\n", p.engine.c_str(), p.bare.c_str(), ratio, p.goal,
                  ratio <= p.goal ? "met" : "MISSED");
    }
  }

 private:
  std::map<std::string, double> times_;   // seconds an iteration
  std::map<std::string, double> ratios_;  // the cases that measure their own ratio
};

}  // namespace ts::bench

#define TS_BENCH_CAT2(a, b) a##b
#define TS_BENCH_CAT(a, b) TS_BENCH_CAT2(a, b)
#define TS_BENCH_PAIR(engine, bare, goal) \
  static const bool TS_BENCH_CAT(tsPair_, __LINE__) = ::ts::bench::addPair(#engine, #bare, goal, false)
#define TS_BENCH_MARGIN(engine, steady, ms) \
  static const bool TS_BENCH_CAT(tsPair_, __LINE__) = ::ts::bench::addPair(#engine, #steady, ms, true)
#define TS_BENCH_RATIO(engine, goal) \
  static const bool TS_BENCH_CAT(tsPair_, __LINE__) = ::ts::bench::addPair(#engine, "", goal, false)
#define TS_BENCH_MAIN()                                       \
  int main(int argc, char** argv) {                           \
    benchmark::Initialize(&argc, argv);                       \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) { \
      return 1;                                               \
    }                                                         \
    ::ts::bench::RatioReporter reporter;                      \
    benchmark::RunSpecifiedBenchmarks(&reporter);             \
    benchmark::Shutdown();                                    \
    return 0;                                                 \
  }
