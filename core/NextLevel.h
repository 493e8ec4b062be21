// The next-unfinished-level choice, shared by the start screen's play button
// and the results panel's Next button. It runs on the button's own object and
// repeats once a frame until it opens a screen.
#pragma once

namespace ts {

// One step of the choice. Returns true when it opened a screen (rPlay, or
// rMore once every difference of every level is found); false when the
// current level was complete and `level` moved on: call again one frame later.
bool nextUnfinishedLevelStep();

}  // namespace ts
