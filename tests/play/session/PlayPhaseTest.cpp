// The play screen tells its helpers when taps close, the attempt opens and
// ends, and the screen is left: each once, in that order.
#include <gtest/gtest.h>

#include <vector>

#include "core/Rooms.h"
#include "play/PlayPhase.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

// Records the phases the play screen announces and compares the whole list each time, so a
// missing, repeated or misplaced phase fails the test. A probe placed in the play room appends
// what it hears to one static list. That list outlives the probe, the room and the session, so a
// test clears it before building its session; otherwise phases from an earlier test would lead the
// list.
std::vector<PlayPhase>& heard() {
  static std::vector<PlayPhase> phases;
  return phases;
}

// A helper of the play screen that only listens.
class PhaseProbe : public Instance, public PlayPhaseListener {
 public:
  void playPhase(PlayPhase phase) override { heard().push_back(phase); }
};

// Passed to the session as its extra set-up. As a placement of the room, the probe is there again
// after the room restarts, which the retry test needs to hear the second attempt.
void addProbe(Runtime& rt) {
  rt.defineObject<PhaseProbe>("oPhaseProbe");
  rt.addPlacement(kPlayRoom, {"oPhaseProbe", 0, 0});
}

using P = PlayPhase;

struct Ending {
  const char* name;
  std::function<void(PlaySession&)> play;
  friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

class PlayPhases : public ::testing::TestWithParam<Ending> {};

TEST_P(PlayPhases, AreAnnouncedOnceEachInOrder) {
  heard().clear();
  PlaySession p({}, addProbe);
  // With one life left, a single blank tap is enough for the "Lost" case; the "Won" case makes no
  // miss, so the same start serves both.
  p.open(1, [](GameState& g) { oneMissLeft(g, 1); });
  p.waitBanner();
  EXPECT_EQ(heard(), (std::vector<P>{P::kTapsClosed, P::kOpen}));
  GetParam().play(p);
  p.wait(2);
  EXPECT_EQ(heard(), (std::vector<P>{P::kTapsClosed, P::kOpen, P::kEnded}));
  p.g.rt().gotoRoom(kStartRoom);
  p.wait(1);
  EXPECT_EQ(heard(), (std::vector<P>{P::kTapsClosed, P::kOpen, P::kEnded, P::kLeft}));
}

INSTANTIATE_TEST_SUITE_P(Attempts, PlayPhases,
                         ::testing::Values(Ending{"Lost", [](PlaySession& p) { p.tap(kBlankTop); }},
                                           Ending{"Won",
                                                  [](PlaySession& p) {
                                                    for (Vec2 spot : kLevel1) {
                                                      p.tap(spot);
                                                      p.wait(1);
                                                    }
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayPhases, ARetryLeavesTheScreenAndOpensTheNextAttempt) {
  heard().clear();
  PlaySession p({}, addProbe);
  p.open(1);
  p.waitBanner();
  // The attempt is abandoned halfway, so kLeft follows kOpen with no kEnded between them.
  p.g.rt().restartRoom();
  p.wait(1);
  p.waitBanner();
  EXPECT_EQ(heard(), (std::vector<P>{P::kTapsClosed, P::kOpen, P::kLeft, P::kTapsClosed, P::kOpen}));
}

}  // namespace
}  // namespace ts::test
