/*
 * Makes repeatable random numbers from one 64-bit state: the draws all go through next(), which
 * moves the state on, so their order decides the results.
 */
#include "tools/levelgen/Rng.h"

namespace ts::levelgen {

namespace {
uint64_t splitmix(uint64_t& s) {
  uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

uint64_t Rng::next() { return splitmix(state_); }

// Takes the top 53 bits, as many as a double holds exactly, times 2 to the power -53, so 1 is
// never reached.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

int Rng::range(int lo, int hi) {
  assert(lo <= hi && "a range holds at least one value");
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
  return lo + static_cast<int>(next() % span);
}

size_t Rng::weighted(const std::vector<double>& weights) {
  double total = 0;
  for (double w : weights) total += w;
  assert(total > 0 && "a weighted draw needs some positive weight");
  double r = uniform(0, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return i;
    r -= weights[i];
  }
  // Rounding left r past the last weight: the last one that could be drawn.
  size_t last = weights.size() - 1;
  while (last > 0 && weights[last] <= 0) --last;
  return last;
}

// Leaves this stream where it is; the result depends on its present state, so forking after a draw
// gives another stream.
Rng Rng::fork(uint64_t tag) const { return Rng(mixSeed(state_, tag)); }

uint64_t mixSeed(uint64_t a, uint64_t b) {
  uint64_t s = a ^ (b * 0xD1B54A32D192ED03ull);
  splitmix(s);
  return splitmix(s);
}

}  // namespace ts::levelgen
