// The controller: created first at start-up, alive for the whole run across
// every screen. It holds the configuration and the nine scheduled actions of
// the game (armInterstitial, reviewTick, showInterstitial, showVideo,
// askReview, showResults, onFound, saveAll, retryInterstitial).
#pragma once
#include <functional>
#include <string>

#include "core/Geometry.h"
#include "engine/Instance.h"

namespace ts {

class oControl : public Instance {
 public:
  oControl();
  void create() override;
  void async(const AsyncEvent& ev) override;

  // Configuration, set at creation and never changed.
  int level = kLevels;        // the number of levels (not the current level)
  int maxpantallas = kPages;  // level-select pages
  std::string gamename;       // this game's title as the promotion feed lists it
  int trueinter = 20;         // finds and misses that arm an interstitial early
  int showinter = 0;          // frames from a shown ad to the next arming
  std::string gbanner, ginter, aid, ainter, av4vc, ganalytics;
  std::string gurl, iurl;  // the store pages of this game

 private:
  // A shown interstitial or video: disarm, results soon, the next arming later.
  void adShown();
  // The rate prompt: two questions, the store page on two yeses.
  void askReview();
  void writeReview();
};

// The controller of the run (null only before start-up has created it).
oControl* control();

// The controller's actions that belong to the play screen: a find's effects,
// and the results panel (which the ad and rating steps also end in). The play
// screen registers them once at set-up, before the first frame; without them
// the actions do nothing.
using ControlHandler = std::function<void(oControl&)>;
struct PlayHandlers {
  ControlHandler onFound;
  ControlHandler showResults;
};
void setPlayHandlers(PlayHandlers handlers);

}  // namespace ts
