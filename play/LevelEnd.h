// The end of an attempt: the controller's onFound and showResults, and the
// hand-off that decides what comes between the end and the results.
#pragma once

namespace ts {

class oControl;

// One frame after each find: sound, counters, count-up, save, and the win.
void onFound(oControl& control);
// The results panel with its buttons; schedules saveAll one frame later.
void showResults(oControl& control);
// After a won (`won` true) or lost attempt: schedules exactly one of askReview,
// showInterstitial, showVideo or showResults on the controller, 1.5 s later.
void attemptEndHandOff(oControl& control, bool won);

}  // namespace ts
