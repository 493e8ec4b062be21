// The moments of an attempt that the play screen's helpers (the magnifier,
// hints, the in-play options) react to. Each moment is announced from the one
// place where it happens, so a helper reacts to it in one place too instead of
// being poked from the banner, the loss and the win.
#pragma once

namespace ts {

class Runtime;

enum class PlayPhase {
  kTapsClosed,  // the level banner has closed taps while it shows
  kOpen,        // the banner has gone: the attempt is open
  kEnded,       // the attempt is won or lost; its results are pending
  kLeft,        // the play screen is being left (its objects go next)
};

// An object of the play screen that reacts to the phases implements this.
class PlayPhaseListener {
 public:
  virtual void playPhase(PlayPhase phase) = 0;

 protected:
  ~PlayPhaseListener() = default;
};

// Tells every living listener, in creation order. Call from an event handler.
void announcePlayPhase(Runtime& rt, PlayPhase phase);

}  // namespace ts
