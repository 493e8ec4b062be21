#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

#include "engine/EventLog.h"

namespace ts {

namespace {

std::function<void()>& readyCallback() {
  static std::function<void()> fn;
  return fn;
}

// One write-back at a time; a save during one asks for another after it.
// Module.twinsightStorage tells the page (and the browser test) whether
// everything written has reached IndexedDB.
EM_JS(void, ts_idb_mount, (const char* dir), {
  var path = UTF8ToString(dir);
  var st = Module.twinsightStorage = {busy : false, again : false, writes : 0, error : ""};
  st.flush = function() {
    if (st.busy) {
      st.again = true;
      return;
    }
    st.busy = true;
    FS.syncfs(
        false, function(err) {
          st.busy = false;
          if (err)
            st.error = String(err);
          else
            st.writes++;
          if (st.again) {
            st.again = false;
            st.flush();
          }
        });
  };
  st.idle = function() { return !st.busy && !st.again; };
  // A last write-back when the page goes away mid-save.
  window.addEventListener(
      "pagehide", function() {
        if (!st.idle()) st.flush();
      });
  try {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    st.error = String(e);
  }
  FS.syncfs(
      true, function(err) {
        if (err) st.error = String(err);
        _ts_web_storage_ready();
      });
});

EM_JS(void, ts_idb_flush, (), { Module.twinsightStorage.flush(); });

bool touchesStorage(const nlohmann::json& e) {
  const auto kind = e.find("kind");
  return kind != e.end() && (*kind == "save" || *kind == "analytics");
}

}  // namespace

void WebStorage::mount(std::function<void()> ready) {
  readyCallback() = std::move(ready);
  ts_idb_mount(kDir);
}

void WebStorage::afterFrame() {
  const size_t count = log_.size();
  if (count < seen_) seen_ = 0;  // the log dropped its oldest half
  bool wrote = false;
  for (size_t i = seen_; i < count && !wrote; ++i) wrote = touchesStorage(log_.event(i));
  seen_ = count;
  if (wrote) ts_idb_flush();
}

}  // namespace ts

extern "C" EMSCRIPTEN_KEEPALIVE void ts_web_storage_ready() {
  if (auto fn = std::move(ts::readyCallback())) fn();
}
