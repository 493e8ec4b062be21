// A page of the browser test (build-web/probe/): the web build's HTTP
// backend (platform/web/WebHttp.cpp) and device (engine/device/Device.cpp over platform/web/WebOs.cpp) on their own.
// HTTP runs against files served beside the page: one request per case,
// polled once an animation frame as the game does, every notification left in
// window.httpProbe for the test to check (small caps make the over-size cases
// cheap). The device's answers go to window.deviceProbe.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebHttp.h"

namespace {

EM_JS(char*, ts_probe_origin, (), { return allocateUTF8(location.origin); });
EM_JS(void, ts_probe_report, (const char* json), { window.httpProbe = JSON.parse(UTF8ToString(json)); });
EM_JS(void, ts_probe_device, (const char* json), { window.deviceProbe = JSON.parse(UTF8ToString(json)); });

struct Probe {
  ts::EventLog log;
  ts::WebHttp http{&log, ts::Http::Limits{5000, 32 * 1024, 200}};
  std::map<int, std::string> names;
  nlohmann::json results = nlohmann::json::object();
  int pictures = 0;
};

Probe* probe = nullptr;

ts::Device& device() {
  static ts::EventLog log;
  static ts::Device d(ts::DeviceConfig{}, &log, ts::webBackend().os);
  return d;
}

void probeDevice() {
  ts::Device& d = device();
  const nlohmann::json r = {
      {"language", d.language()},
      {"online", d.networkUp()},
      {"link_web", d.openLink("https://store.example/app?id=twinsight")},
      {"link_javascript", d.openLink("javascript:alert(1)")},
      {"link_file", d.openLink("file:///etc/passwd")},
      {"link_no_host", d.openLink("https:///path")},
  };
  ts_probe_device(r.dump().c_str());
}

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

// The network state now, for the test to ask again after going offline.
extern "C" EMSCRIPTEN_KEEPALIVE int ts_probe_online() { return device().networkUp() ? 1 : 0; }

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
  probeDevice();
  emscripten_set_main_loop(&poll, 0, 0);
  return 0;
}
