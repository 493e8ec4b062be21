// HTTP GET and pictures from an address in a browser (see WebHttp.h).
//
// Differences the browser imposes: file:// addresses read the page's own
// virtual file system; redirects are followed by the browser (which never
// leaves http and https for a page); a cross-origin answer needs CORS.
#include "platform/web/WebHttp.h"

#include <SDL.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/EventLog.h"
#include "engine/net/Addresses.h"
#include "engine/net/HttpAnswer.h"
#include "engine/gfx/ImageHeader.h"

namespace ts {
namespace {

// A local file named by a file:// address, within the size cap.
bool readLocal(std::string_view url, size_t cap, std::string& body) {
  std::string path(url.substr(7));
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > cap) return false;
  in.seekg(0);
  body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

struct WebHttp::Impl {
  struct Transfer {
    int id = 0;
    bool image = false;
    std::string url;
    emscripten_fetch_t* fetch = nullptr;
    bool done = false;
    bool ok = false;
    long httpStatus = 0;
    std::string body;
    size_t cap = 0;
    size_t maxBody() const { return cap; }
  };

  EventLog* log;
  Limits limits;
  int nextId = 1;
  // Every request not yet delivered, by id (so in the order made).
  std::map<int, Transfer> transfers;

  Impl(EventLog* l, Limits lim) : log(l), limits(lim) {}

  // A transfer still running is only let go of: its own callback frees it.
  ~Impl() {
    for (auto& [id, t] : transfers)
      if (t.fetch) t.fetch->userData = nullptr;
  }

  static Transfer* of(emscripten_fetch_t* f) { return static_cast<Transfer*>(f->userData); }

  static void onSuccess(emscripten_fetch_t* f) {
    if (Transfer* t = of(f)) {
      t->httpStatus = f->status;
      t->ok = f->status >= 200 && f->status < 300 && f->numBytes <= t->maxBody();
      if (t->ok) t->body.assign(f->data, static_cast<size_t>(f->numBytes));
      t->done = true;
      t->fetch = nullptr;
    }
    emscripten_fetch_close(f);
  }

  static void onError(emscripten_fetch_t* f) {
    if (Transfer* t = of(f)) {
      t->httpStatus = f->status;
      t->done = true;
      t->fetch = nullptr;
    }
    emscripten_fetch_close(f);
  }

  // An announced or growing body over the cap fails the request at once; the
  // browser's transfer is let go of and freed by its own end callback.
  static void onProgress(emscripten_fetch_t* f) {
    Transfer* t = of(f);
    if (!t || (f->totalBytes <= t->maxBody() && f->dataOffset + f->numBytes <= t->maxBody())) return;
    t->httpStatus = f->status;
    t->done = true;
    t->fetch = nullptr;
    f->userData = nullptr;
  }

  int request(std::string_view url, bool image) {
    const int id = nextId++;
    Transfer& t = transfers[id];
    t.id = id;
    t.image = image;
    t.url = std::string(url);
    t.cap = limits.maxBodyBytes;
    if (log) log->add("http", {{"url", url}});
    if (!isPrintableUrl(url)) {
      t.done = true;
    } else if (isFileUrl(url)) {
      t.ok = readLocal(url, limits.maxBodyBytes, t.body);
      t.done = true;
    } else if (isWebUrl(url)) {
      emscripten_fetch_attr_t attr;
      emscripten_fetch_attr_init(&attr);
      std::strcpy(attr.requestMethod, "GET");
      attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
      attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, limits.timeoutMs));
      attr.onsuccess = &Impl::onSuccess;
      attr.onerror = &Impl::onError;
      attr.onprogress = &Impl::onProgress;
      attr.userData = &t;
      t.fetch = emscripten_fetch(&attr, t.url.c_str());
      if (!t.fetch) t.done = true;
    } else {
      t.done = true;  // refused: any other scheme
    }
    return id;
  }

  AsyncEvent finish(Transfer& t, const ImageSink& sink) const {
    if (!t.ok) return failureEvent(t.id, t.url, t.image, t.httpStatus);
    auto e = answerEvent(t.id, t.url, t.image, t.httpStatus, std::move(t.body), limits, sink);
    return e ? std::move(*e) : failureEvent(t.id, t.url, t.image, t.httpStatus);
  }

  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) {
    for (auto it = transfers.begin(); it != transfers.end();) {
      if (!it->second.done) {
        ++it;
        continue;
      }
      out.push_back(finish(it->second, sink));
      it = transfers.erase(it);
    }
  }
};

WebHttp::WebHttp(EventLog* log, Limits limits) : impl_(std::make_unique<Impl>(log, limits)) {}

WebHttp::~WebHttp() = default;

int WebHttp::get(std::string_view url) { return impl_->request(url, false); }

int WebHttp::loadImage(std::string_view url) { return impl_->request(url, true); }

void WebHttp::poll(std::vector<AsyncEvent>& out, const ImageSink& sink) { impl_->poll(out, sink); }

int WebHttp::pending() const { return static_cast<int>(impl_->transfers.size()); }

void WebHttp::waitIdle(int) {}

}  // namespace ts
