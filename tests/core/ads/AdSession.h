// Helpers of the ad and rate-prompt tests: attempts that end on level 1, and
// the ad service's calls.
#pragma once
#include <string>
#include <vector>

#include "tests/play/session/PlaySession.h"

namespace ts::test {

// The ad events with `op`, in order.
inline std::vector<nlohmann::json> adOps(const GameSession& g, const std::string& op) {
  std::vector<nlohmann::json> out;
  for (auto& e : g.events("ad"))
    if (e["op"] == op) out.push_back(e);
  return out;
}

inline GameSession::Setup onPlatform(PlatformType platform, std::string saveIni = "") {
  GameSession::Setup s;
  s.platform = platform;
  s.saveIni = std::move(saveIni);
  return s;
}

// A save in which level 1 has four differences found: the next find wins.
inline std::string oneFindFromWinning() { return "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 4, 5}) + "\n"; }

// Ends an attempt on level 1, already open: a win needs the save above.
inline void endAttempt(PlaySession& p, bool won) {
  if (won) {
    p.tap(kLevel1[2]);
    p.wait(1);  // the find is counted, and the win decided, a frame later
  } else {
    p.tap(kBlankTop);
  }
}

// Opens level 1 one step from the end of the attempt; `prepare` may set more.
inline void openNearTheEnd(PlaySession& p, bool won, const std::function<void(GameState&)>& prepare = {}) {
  p.open(1, [&](GameState& g) {
    if (!won) oneMissLeft(g, 1);
    if (prepare) prepare(g);
  });
  p.waitBanner();
}

}  // namespace ts::test
