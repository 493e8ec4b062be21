/*
 * Creating the tutorial builds its scene and closes play at once; after that two actions, markOn
 * and markOff, schedule each other in turn. Ending it takes nothing down piece by piece:
 * endTutorial clears `tuto`, saves it and restarts the room, where PlayLoad reads 0 and opens the
 * level.
 */
#include "play/Tutorial.h"

#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "play/HelperNames.h"
#include "play/MagnifierButton.h"
#include "play/PlayDepths.h"

namespace ts {

namespace {
constexpr double kRingX = 173, kTopRingY = 181, kBottomRingY = 308;
constexpr double kMarkX = 253, kMarkY = 167;
constexpr int kMarkHidden = 30, kMarkShown = 10;
}  // namespace

void Tutorial::create() {
  setSprite("sTuto");
  imageSpeed = 0;
  // At -3 the picture lies over the backdrop at -2 and under the two buttons at -4.
  depth = depth::kTutorialPicture;
  rt().create(obj::oFondo, 0, 0);
  rt().create(obj::oTutoHint, kRingX, kTopRingY);
  rt().create(obj::oTutoHint, kRingX, kBottomRingY);
  gs(rt()).play = playmode::kTutorial;
  if (auto* lupa = dynamic_cast<MagnifierButton*>(rt().find(obj::oLupa))) lupa->setPlayable(0);
  // The two buttons it explains stand out in front of its ground.
  for (const char* button : {obj::oLupa, obj::oHint})
    for (Instance* b : rt().all(button)) b->depth = depth::kTutorialButtons;
  defineAction("markOn", [this] {
    rt().create(obj::oTutoZoom, kMarkX, kMarkY);
    schedule("markOff", kMarkShown);
  });
  defineAction("markOff", [this] {
    for (Instance* m : rt().all(obj::oTutoZoom)) m->destroy();
    schedule("markOn", kMarkHidden);
  });
  schedule("markOn", kMarkHidden);
}

void TutorialMark::create() {
  setSprite("sTutoZoom");
  imageSpeed = 0;
  depth = depth::kTutorialMark;
}

void endTutorial(Runtime& rt) {
  GameState& g = gs(rt);
  g.tuto = 0;
  SaveFile save(rt);
  save.write(&GameState::tuto);
  // Closed by hand because the restart is requested before this scope ends.
  save.close();
  g.back = backmode::kNavigate;
  rt.restartRoom();
}

}  // namespace ts
