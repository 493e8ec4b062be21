// The hint button (oHint): three hints a level for the life of the save. A
// tap in free play rings one difference not yet found, picked at random, on
// both copies for five seconds. The button shows the hints left (`help`).
#pragma once
#include <vector>

#include "engine/Instance.h"

namespace ts {

class HintButton : public Instance {
 public:
  void create() override;
  void press() override;
  void release() override;
  void leave() override;
  void draw() const override;

  int go = 0;

 private:
  bool inBox() const;
  void giveHint();
  // The bottom-copy spots still to find, oTrue11 first; local to one hint.
  std::vector<Instance*> candidates() const;
  Instance* pick(std::vector<Instance*> list) const;
};

}  // namespace ts
