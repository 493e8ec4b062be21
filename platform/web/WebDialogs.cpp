/*
 * Turns "#" into newlines and passes the text to the browser's alert() or confirm(), whose OK
 * becomes true.
 */
#include "platform/web/WebDialogs.h"

#include <emscripten.h>

namespace ts {

namespace {

// "#" is the game's line break.
std::string boxText(std::string text) {
  for (char& c : text)
    if (c == '#') c = '\n';
  return text;
}

EM_JS(void, ts_alert, (const char* text), { window.alert(UTF8ToString(text)); });
EM_JS(int, ts_confirm, (const char* text), { return window.confirm(UTF8ToString(text)) ? 1 : 0; });

}  // namespace

// The temporary string lives until the call returns, so its pointer stays valid.
void WebDialogs::showMessage(const std::string& text) { ts_alert(boxText(text).c_str()); }

bool WebDialogs::askQuestion(const std::string& text) { return ts_confirm(boxText(text).c_str()) != 0; }

}  // namespace ts
