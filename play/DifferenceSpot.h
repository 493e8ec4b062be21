// The difference spots and the found marker.
//
// Each of a level's five differences has a spot in the top copy (oTrue1 ..
// oTrue5) and one in the bottom copy (oTrue11 .. oTrue55), its twin. A release
// on either, while taps are open, finds the difference: both spots turn into
// found markers o0 in place. The spots themselves are unseen; their tap area
// is a circle of 28 pixels around the table's point.
#pragma once
#include <string>

#include "engine/Instance.h"

namespace ts {

class DifferenceSpot : public Instance {
 public:
  DifferenceSpot(int difference, bool top) : difference_(difference), top_(top) {}

  // "oTrue3" for the top spot of difference 3, "oTrue33" for its bottom one.
  static std::string nameOf(int difference, bool top);

  void create() override;
  void release() override;

  int difference() const { return difference_; }
  bool top() const { return top_; }
  std::string twinName() const { return nameOf(difference_, !top_); }

 private:
  int difference_;  // 1..5
  bool top_;
};

// The found marker: a ring where the difference was, in both copies. It keeps
// the spot's place and reacts to nothing.
class FoundMarker : public Instance {
 public:
  void create() override;
};

// Turns both spots of `difference` into found markers (either may be gone).
void markFound(Runtime& rt, int difference);

}  // namespace ts
