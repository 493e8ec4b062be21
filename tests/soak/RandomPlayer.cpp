/*
 * Turns draws from the seeded generator into script commands for the game. A turn picks one kind
 * of action by weight, and whatever position it works out passes through `point`, which keeps it
 * on the screen.
 */
#include "tests/soak/RandomPlayer.h"

#include <cmath>

namespace ts::test {

namespace {
constexpr int kW = 480, kH = 800;
}  // namespace

std::string RandomPlayer::point(double x, double y) const {
  // The value is limited first and then cut to a whole number: -4 gives 0, and 483 across gives
  // 479.
  const auto clampTo = [](double v, int hi) {
    return std::to_string(static_cast<int>(std::fmin(std::fmax(v, 0), hi - 1)));
  };
  return clampTo(x, kW) + " " + clampTo(y, kH);
}

std::vector<std::string> RandomPlayer::tapAnObject(const std::vector<Point>& objects) {
  if (objects.empty()) return {"wait 1"};
  const Point& o = objects[static_cast<size_t>(upTo(static_cast<int>(objects.size())))];
  // Near its origin: most objects are drawn around it, buttons included.
  const double x = o.x + upTo(21) - 10, y = o.y + upTo(21) - 10;
  return {"tap " + point(x, y)};
}

std::vector<std::string> RandomPlayer::drag() {
  double x = upTo(kW), y = upTo(kH);
  std::vector<std::string> cmds{"down " + point(x, y)};
  // One to thirty steps of at most 20 pixels each way. The running position itself isn't limited,
  // so a drag can linger at an edge.
  for (int n = 1 + upTo(30); n > 0; --n) {
    x += upTo(41) - 20;
    y += upTo(41) - 20;
    cmds.push_back("move " + point(x, y));
  }
  cmds.push_back("up");
  return cmds;
}

std::vector<std::string> RandomPlayer::turn(const std::vector<Point>& objects) {
  // The limits add up: 62 leaves 32 in 100 for objects.
  const int pick = upTo(100);
  if (pick < 30) return {"tap " + point(upTo(kW), upTo(kH))};
  if (pick < 62) return tapAnObject(objects);
  if (pick < 72) return drag();
  if (pick < 78) return {"back"};
  if (pick < 96) return {"wait " + std::to_string(1 + upTo(120))};
  if (pick < 98) return {std::string("network ") + (chance(0.5) ? "on" : "off")};
  return {std::string("ads ") + (chance(0.5) ? "interstitial " : "video ") + (chance(0.5) ? "on" : "off")};
}

}  // namespace ts::test
