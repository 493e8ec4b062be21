// What the engine asks of the system, in a browser: the network from
// navigator.onLine, links in a new tab, the storage folder mounted on
// IndexedDB (WebStorage), and saves written aside and renamed in that folder.
// The page's memory file system has no disk to flush: WebStorage writes the
// folder back to IndexedDB after every save.
#include <emscripten.h>

#include <fstream>
#include <system_error>

#include "engine/os/OsServices.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebHttp.h"
#include "platform/web/WebStorage.h"

namespace ts {

namespace {

EM_JS(int, ts_os_online, (), { return navigator.onLine ? 1 : 0; });

// A screen wake lock where the browser has one, so the phone does not dim
// during play; silently nothing elsewhere. The browser lets go of the lock
// whenever the page is hidden, so it is taken again each time the page shows.
EM_JS(void, ts_os_keep_screen_on, (), {
  function take() {
    try {
      if (navigator.wakeLock) navigator.wakeLock.request("screen").catch(function(){});
    } catch (e) {
    }
  }
  take();
  document.addEventListener(
      "visibilitychange", function() {
        if (document.visibilityState == "visible") take();
      });
});

EM_JS(void, ts_os_open_tab, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  if (w) w.opener = null;
});

class WebOs : public OsServices {
 public:
  WebOs() { ts_os_keep_screen_on(); }
  bool networkUp() override { return ts_os_online() != 0; }
  bool openBrowser(const std::string& url) override {
    ts_os_open_tab(url.c_str());
    return true;
  }
  void collectEndedBrowsers() override {}
  std::filesystem::path storageDir() override { return WebStorage::kDir; }
  bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& why) override {
    std::filesystem::path tmp = path;
    tmp += ".tmp-web";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      if (!out.flush()) {
        why = "the browser's storage refused the file";
        return false;
      }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (!ec) return true;
    why = ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  bool appendFile(const std::filesystem::path& path, std::string_view text) override {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
  }
};

}  // namespace

Backend webBackend() {
  static WebOs os;
  return {&os, [](EventLog* log) -> std::unique_ptr<Http> { return std::make_unique<WebHttp>(log); }};
}

}  // namespace ts
