// The loader of start-up: one frame after it is created it sets the first-run
// values and the empty progress grid; one frame later it picks the language,
// reports it to analytics, reads the save file and removes itself.
#pragma once
#include "engine/Instance.h"

namespace ts {

class oCargar : public Instance {
 public:
  oCargar();
  void create() override;

 private:
  void setFirstRunValues();
  void loadLanguageAndSave();
};

}  // namespace ts
