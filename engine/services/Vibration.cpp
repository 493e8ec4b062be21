/*
 * Logs the request if there is a log, then calls the overridable rumble().
 */
#include "engine/services/Vibration.h"

#include "engine/EventLog.h"

namespace ts {

void Vibration::vibrate(int ms) {
  if (log_) log_->add("vibrate", {{"ms", ms}});
  rumble(ms);
}

}  // namespace ts
