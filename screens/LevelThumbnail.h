// A level-select thumbnail `oMiniLevels1`..`oMiniLevels8`: the picture of
// the level in its slot of the page. A release on it (no press needed)
// chooses the level: an unfinished one opens after a short fade, a finished
// one after the replay question.
#pragma once
#include "engine/Instance.h"

namespace ts {

class LevelThumbnail : public Instance {
 public:
  explicit LevelThumbnail(int slot) : slot_(slot) {}
  void create() override;
  void release() override;

  int slot() const { return slot_; }
  int level() const { return n_; }

 private:
  void dress();
  void chooseUnfinished();
  void askReplay();

  int slot_;
  int n_ = 0;
};

}  // namespace ts
