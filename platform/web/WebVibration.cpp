/*
 * Hands a rumble's milliseconds straight to JavaScript, where an exception is swallowed before
 * reaching the C++ caller.
 */
#include "platform/web/WebVibration.h"

#include <emscripten.h>

namespace ts {

namespace {

EM_JS(void, ts_vibrate, (int ms), {
  try {
    if (navigator.vibrate) navigator.vibrate(ms);
  } catch (e) {
  }
});

}  // namespace

void WebVibration::rumble(int ms) { ts_vibrate(ms); }

}  // namespace ts
