// The web build's entry: reads the save from IndexedDB, then starts the game
// on the browser's animation frames. The page (platform/web/shell/index.html)
// calls the exported functions below.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/web/WebGame.h"
#include "platform/web/WebStorage.h"

namespace {

std::unique_ptr<ts::WebGame>& game() {
  static std::unique_ptr<ts::WebGame> g;
  return g;
}

void tick() { game()->tick(); }

EM_JS(void, ts_failed_to_start, (), {
  if (Module.onStartFailed) Module.onStartFailed();
});

}  // namespace

extern "C" {

// The device back key: the Escape key reaches SDL itself; the page calls this
// for the browser's back gesture.
EMSCRIPTEN_KEEPALIVE void ts_web_back() {
  if (game()) game()->back();
}

// The browser is back online (the page's "online" event): files that failed
// are fetched again at once.
EMSCRIPTEN_KEEPALIVE void ts_web_online() {
  if (game()) game()->online();
}

// The automation state as JSON (docs/automation.md), for the browser test.
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ts_web_state() {
  static std::string text;
  text = game() ? game()->stateJson() : std::string("null");
  return text.c_str();
}

}  // extern "C"

int main() {
  ts::WebStorage::mount([] {
    game() = ts::WebGame::start();
    if (!game()) {
      ts_failed_to_start();
      return;
    }
    emscripten_set_main_loop(&tick, 0, 0);
  });
  return 0;
}
