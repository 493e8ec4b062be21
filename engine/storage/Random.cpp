#include "engine/storage/Random.h"

#include <cassert>

namespace ts {

namespace {

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads one seed over the whole state, so that nearby seeds (1, 2, 3...)
// still start far apart and the state is never all zero.
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(uint64_t seed) {
  for (uint64_t& s : s_) s = splitmix64(seed);
}

// xoshiro256**
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// Lemire's multiply-and-reject: the high word of next() * n is the draw; the
// few low words that would make some results more likely are drawn again.
int Random::uniform(int n) {
  assert(n >= 1 && "every draw has at least one outcome");
  if (n <= 1) return 0;
  const uint64_t range = static_cast<uint64_t>(n);
  unsigned __int128 m = static_cast<unsigned __int128>(next()) * range;
  uint64_t low = static_cast<uint64_t>(m);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;  // 2^64 mod n
    while (low < threshold) {
      m = static_cast<unsigned __int128>(next()) * range;
      low = static_cast<uint64_t>(m);
    }
  }
  return static_cast<int>(m >> 64);
}

double Random::real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace ts
