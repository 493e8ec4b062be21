// A seedable random source with its own uniform bounded draw and shuffle, so
// that one seed gives the same run on every standard library.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace ts {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint64_t next();     // 64 random bits
  int uniform(int n);  // 0 .. n-1, unbiased; n >= 1
  double real();       // [0, 1)

  // Fisher-Yates: every order equally likely.
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[uniform(i + 1)]);
  }

 private:
  uint64_t s_[4];
};

}  // namespace ts
