/*
 * Adds a time limit to the pulsing ring: an action scheduled at creation destroys it, unless a
 * release on any ring clears them all first.
 */
#include "play/HintRing.h"

#include "engine/Runtime.h"
#include "play/HelperNames.h"
#include "play/PlayDepths.h"

namespace ts {

namespace {
constexpr double kLifeSeconds = 5;
}  // namespace

void HintRing::create() {
  PulseRing::create();
  depth = depth::kHintRing;
  defineAction("expire", [this] { destroy(); });
  schedule("expire", seconds(kLifeSeconds));
}

void HintRing::release() {
  for (Instance* ring : rt().all(obj::oHint2)) ring->destroy();
}

}  // namespace ts
