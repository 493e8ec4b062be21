// A page of the browser test (build-web/probe/): the web build's HTTP
// backend (platform/web/WebHttp.cpp) on its own, against files served beside
// it. It makes one request per case, polls once an animation frame as the
// game does, and leaves every notification in window.httpProbe for the test
// to check. Small caps make the over-size cases cheap.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/net/Http.h"

namespace {

EM_JS(char*, ts_probe_origin, (), { return allocateUTF8(location.origin); });
EM_JS(void, ts_probe_report, (const char* json), { window.httpProbe = JSON.parse(UTF8ToString(json)); });

struct Probe {
  ts::EventLog log;
  ts::Http http{&log, ts::Http::Limits{5000, 32 * 1024, 200}};
  std::map<int, std::string> names;
  nlohmann::json results = nlohmann::json::object();
  int pictures = 0;
};

Probe* probe = nullptr;

void poll() {
  std::vector<ts::AsyncEvent> events;
  probe->http.poll(events, [](int, SDL_Surface* picture) {
    ++probe->pictures;
    SDL_FreeSurface(picture);
  });
  for (const ts::AsyncEvent& e : events) {
    nlohmann::json r = {{"status", e.number("status")}, {"url", e.text("url")}};
    if (e.kind == ts::AsyncEvent::Kind::Http) {
      r["http_status"] = e.number("http_status");
      r["result"] = e.text("result");
    } else {
      r["width"] = e.number("width");
      r["height"] = e.number("height");
    }
    probe->results[probe->names[static_cast<int>(e.number("id"))]] = r;
  }
  if (probe->http.pending() == 0) {
    probe->results["pictures_handed_over"] = probe->pictures;
    ts_probe_report(probe->results.dump().c_str());
    emscripten_cancel_main_loop();
  }
}

}  // namespace

int main() {
  IMG_Init(IMG_INIT_PNG);
  probe = new Probe;
  char* origin = ts_probe_origin();
  const std::string base = std::string(origin) + "/probe/";
  std::free(origin);
  std::ofstream("/local.txt") << "from the page's own files";

  auto get = [&](const std::string& name, const std::string& url) { probe->names[probe->http.get(url)] = name; };
  auto picture = [&](const std::string& name, const std::string& url) {
    probe->names[probe->http.loadImage(url)] = name;
  };
  get("text", base + "small.txt");
  get("missing", base + "missing.txt");
  get("over_cap", base + "big.txt");
  get("ftp", "ftp://127.0.0.1/small.txt");
  get("javascript", "javascript:alert(1)");
  get("spaces", base + "small .txt");
  get("file", "file:///local.txt");
  get("file_missing", "file:///nothing-here.txt");
  picture("picture", base + "thumb.png");
  picture("picture_too_large", base + "backdrop.png");
  picture("picture_over_cap", base + "top.png");
  picture("not_a_picture", base + "small.txt");
  emscripten_set_main_loop(&poll, 0, 0);
  return 0;
}
