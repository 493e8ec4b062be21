// The miss areas: oFalse1 over the top copy, oFalse2 over the bottom one.
// They lie under the spots, so a release on a spot reaches the spot first and
// leaves the play mode at "taken"; the area then only reopens play. A release
// on an area alone, with play open, is a miss; the third miss loses.
#pragma once
#include "engine/Instance.h"

namespace ts {

class MissArea : public Instance {
 public:
  explicit MissArea(bool top) : top_(top) {}

  void create() override;
  void release() override;

 private:
  void miss();
  bool top_;
};

// The end of a lost attempt, right after the miss that took the last life.
void loseAttempt(Runtime& rt);

}  // namespace ts
