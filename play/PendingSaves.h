// What the run still owes the save file when it is cut short: a find whose
// onFound has not run, score count-ups under way, and an attempt's end whose
// saveAll (the level's completion, `up`) has not come yet.
#pragma once

namespace ts {

class Runtime;

// A shutdown handler: writes all of that now.
void finishPendingSaves(Runtime& rt);

}  // namespace ts
