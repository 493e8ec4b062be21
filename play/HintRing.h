// The hint's ring (oHint2), one on each copy over the hinted difference. It
// lasts 5 seconds; a release on any ring takes every ring away, and the same
// release goes on to what lies under it, normally the hinted spot.
#pragma once
#include "play/PulseRing.h"

namespace ts {

class HintRing : public PulseRing {
 public:
  void create() override;
  void release() override;
};

}  // namespace ts
