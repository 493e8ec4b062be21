#include "play/PlayPhase.h"

#include "engine/Runtime.h"

namespace ts {

void announcePlayPhase(Runtime& rt, PlayPhase phase) {
  // allOf() copies the list: a listener may remove itself or others.
  for (PlayPhaseListener* l : rt.allOf<PlayPhaseListener>())
    if (auto* inst = dynamic_cast<Instance*>(l); inst && inst->alive()) l->playPhase(phase);
}

}  // namespace ts
