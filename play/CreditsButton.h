// The credits button (oInf): a release on it, with play open, shows the
// picture's credit in a message box five frames later. Until the box is
// closed the play mode stays "taken", so no tap under way counts.
#pragma once
#include "engine/Instance.h"

namespace ts {

class CreditsButton : public Instance {
 public:
  void create() override;
  void press() override;
  void release() override;
  void leave() override;

 private:
  bool inBox() const;
  void showCredit();

  int go = 0;
  double toto1 = 0, toto2 = 0;  // half-sizes of the press box: 90 % of the image
};

}  // namespace ts
