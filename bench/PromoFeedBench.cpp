// The promotion feed parser on feeds of growing size, well-formed and
// hostile: its cost must grow with the text, not with entries times text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/PromoFeed.h"

namespace {

std::string feedOf(int entries, bool withElements) {
  std::string doc = "<html><body><moreGames>";
  for (int i = 0; i < entries; ++i) {
    doc += "<game>";
    if (withElements)
      doc +=
          "<gameName>Game " + std::to_string(i) +
          "</gameName><gameDescription>A fine game.</gameDescription>"
          "<gameImage>pictures/g.png</gameImage><gameURL>https://store.example/g</gameURL><gamePrice>Free</gamePrice>";
    doc += "</game>";
  }
  return doc + "</moreGames></body></html>";
}

void BM_ParseWellFormed(benchmark::State& state) {
  const std::string doc = feedOf(static_cast<int>(state.range(0)), true);
  for (auto _ : state) benchmark::DoNotOptimize(ts::promo::parseFeed(doc));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParseWellFormed)->Arg(8)->Arg(64);

// Empty entries by the hundred thousand (a few megabytes): every element is
// missing, so a parse that searched the remaining text per entry would crawl.
void BM_ParseEmptyEntries(benchmark::State& state) {
  const std::string doc = feedOf(static_cast<int>(state.range(0)), false);
  for (auto _ : state) benchmark::DoNotOptimize(ts::promo::parseFeed(doc));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParseEmptyEntries)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
