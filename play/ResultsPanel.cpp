#include "play/ResultsPanel.h"

#include "play/PlayDepths.h"

namespace ts {

void EndBackdrop::create() {
  setSprite("sBackdrop");
  depth = depth::kBackdrop;
}

void ResultsPanel::create() {
  setSprite("sResults");
  imageSpeed = 0;
  depth = depth::kPanel;
}

}  // namespace ts
