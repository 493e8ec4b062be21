// The controller: created first at start-up, alive for the whole run across
// every screen. It holds the configuration and the nine scheduled actions of
// the game (armInterstitial, reviewTick, showInterstitial, showVideo,
// askReview, showResults, onFound, saveAll, retryInterstitial).
#pragma once
#include <string>

#include "core/Geometry.h"
#include "engine/Instance.h"

namespace ts {

class oControl;

// What the play screen does for two of the controller's actions: a find's
// effects one frame after the tap, and the results panel (which the ad and
// rating steps also end in). The play screen makes them (playHandOffs()) and
// the game hands them to the controller when it defines it; a controller
// without them (a test of the menu screens) does nothing there.
struct PlayHandOffs {
  void (*onFound)(oControl&) = nullptr;
  void (*showResults)(oControl&) = nullptr;
};

// The controller's nine actions, in the order they run within a frame. Each
// is scheduled through its handle (`c.schedule(c.actions().saveAll, 1)`); the
// automation state shows it by the member's name.
struct ControlActions {
  ActionHandle armInterstitial, reviewTick, showInterstitial, showVideo, askReview;
  ActionHandle showResults;  // runs PlayHandOffs::showResults
  ActionHandle onFound;      // runs PlayHandOffs::onFound
  ActionHandle saveAll, retryInterstitial;
};

class oControl : public Instance {
 public:
  explicit oControl(PlayHandOffs play = {});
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

  const ControlActions& actions() const { return actions_; }

 private:
  // A shown interstitial or video: disarm, results soon, the next arming later.
  void adShown();
  // The rate prompt: two questions, the store page on two yeses.
  void askReview();
  void writeReview();

  ControlActions actions_;
};

// The controller of the run (null only before start-up has created it).
oControl* control();

}  // namespace ts
