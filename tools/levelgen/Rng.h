// The generator's own random source: splitmix64 with its own bounded draws,
// so that one seed draws the same pictures with every standard library.
#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ts::levelgen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next();
  double uniform();                      // [0, 1)
  double uniform(double lo, double hi);  // [lo, hi)
  int range(int lo, int hi);             // lo .. hi inclusive
  bool chance(double p) { return uniform() < p; }

  // An independent stream for one purpose, so that drawing more numbers in one
  // part of a level never shifts the numbers of another part.
  Rng fork(uint64_t tag) const;

  template <class T>
  const T& pick(const std::vector<T>& v) {
    assert(!v.empty() && "a pick has at least one choice");
    return v[static_cast<size_t>(range(0, static_cast<int>(v.size()) - 1))];
  }

  // An index drawn in proportion to its weight (weights not negative, some
  // positive): one uniform draw, walked through the weights in order.
  size_t weighted(const std::vector<double>& weights);

  template <class T>
  void shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
      std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(range(0, i))]);
  }

 private:
  uint64_t state_;
};

// Mixes numbers into one seed (level number, seed, purpose).
uint64_t mixSeed(uint64_t a, uint64_t b);

}  // namespace ts::levelgen
