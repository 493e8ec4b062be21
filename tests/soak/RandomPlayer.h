// A seeded random player: taps anywhere, taps on whatever object is on the
// screen, drags, back keys, waits, and flips the network and the ads, as a
// child handed the phone would. Each turn is a few script commands of the
// automation interface, so a run repeats exactly for the same seed.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ts::test {

class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : rng_(seed) {}

  struct Point {
    double x, y;
  };
  // The commands of one turn, given where the screen's objects stand.
  std::vector<std::string> turn(const std::vector<Point>& objects);
  // A question's answer: mostly no, so that exit and wipe stay rare.
  bool answer() { return chance(0.25); }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string point(double x, double y) const;
  std::vector<std::string> tapAnObject(const std::vector<Point>& objects);
  std::vector<std::string> drag();

  std::mt19937_64 rng_;
};

}  // namespace ts::test
