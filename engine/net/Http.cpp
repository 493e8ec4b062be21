/*
 * Fetches web and file addresses through one libcurl multi handle and turns each outcome into an
 * AsyncEvent. A request becomes a Transfer that is either running or refused; nothing is reported
 * until poll(), which delivers the refused ones as failures, advances the others and reports those
 * that ended. waitIdle() advances transfers too, but leaves their delivery to the next poll().
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstdint>
#include <mutex>

#include "engine/EventLog.h"
#include "engine/net/Addresses.h"
#include "engine/net/HttpAnswer.h"

namespace ts {
namespace {

// libcurl's global set-up runs once per process, however many clients are made.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct Http::Impl {
  struct Transfer {
    int id = 0;
    bool image = false;
    std::string url;
    // Null for a refused transfer; otherwise freed by poll() or by the destructor.
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
  };

  EventLog* log;
  Limits limits;
  CURLM* multi = nullptr;
  int nextId = 1;
  // Held by pointer because libcurl keeps the address of each Transfer (CURLOPT_WRITEDATA,
  // CURLOPT_PRIVATE), which must not move when the vector grows.
  std::vector<std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> refused;  // delivered as failures at the next poll

  Impl(EventLog* l, Limits lim) : log(l), limits(lim) {
    initCurlOnce();
    multi = curl_multi_init();
  }

  // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last,
  // the order libcurl asks for.
  ~Impl() {
    for (auto& t : running) {
      if (multi) curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
    }
    if (multi) curl_multi_cleanup(multi);
  }

  // Over the cap the transfer is aborted: returning less than given fails it.
  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // The body never exceeds the cap, so the subtraction cannot wrap, whereas adding `n` to the
    // size could. With a cap of 100 and 90 bytes held, 10 more fit and 11 abort the transfer.
    if (n > t->maxBody - t->body.size()) return 0;
    t->body.append(data, n);
    return n;
  }

  CURL* makeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web answer must never lead into the local disk.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
    // Keeps libcurl from using signals for its time-outs, which is unsuited to a program with
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses an announced oversize body up front; onBody catches the rest.
    curl_off_t maxFile = static_cast<curl_off_t>(std::min<size_t>(limits.maxBodyBytes, INT64_MAX));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, maxFile);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    return easy;
  }

  int request(std::string_view url, bool image) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId++;
    t->image = image;
    t->url = std::string(url);
    t->maxBody = limits.maxBodyBytes;
    if (log) log->add("http", {{"url", url}});
    int id = t->id;
    // The address is checked before a handle exists, so a refused one never reaches libcurl.
    if (multi && isFetchableUrl(url)) t->easy = makeEasy(*t);
    // Adding only registers the transfer; it advances when poll() or waitIdle() runs the multi
    // handle.
    if (t->easy && curl_multi_add_handle(multi, t->easy) == CURLM_OK) {
      running.push_back(std::move(t));
    } else {
      if (t->easy) curl_easy_cleanup(t->easy);
      t->easy = nullptr;
      refused.push_back(std::move(t));
    }
    return id;
  }

  AsyncEvent finish(Transfer& t, CURLcode code, const ImageSink& sink) {
    long httpStatus = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &httpStatus);
    // libcurl counts a 404 as a completed transfer, so web addresses also need a 2xx status. A
    // file address has no status (0) and is judged by the result code alone.
    bool ok = code == CURLE_OK && (!isWebUrl(t.url) || (httpStatus >= 200 && httpStatus < 300));
    if (!ok) return failureEvent(t.id, t.url, t.image, httpStatus);
    auto e = answerEvent(t.id, t.url, t.image, httpStatus, std::move(t.body), limits.maxImageSide, sink);
    // Empty when a picture did not decode: the request then fails but keeps its HTTP status.
    return e ? std::move(*e) : failureEvent(t.id, t.url, t.image, httpStatus);
  }

  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) {
    // Before the early return below, so that refusals are delivered even when nothing is running.
    for (auto& t : refused) out.push_back(failureEvent(t->id, t->url, t->image, 0));
    refused.clear();
    if (!multi || running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;  // read before the handle is removed
      auto it = std::find_if(running.begin(), running.end(), [easy](const auto& t) { return t->easy == easy; });
      assert(it != running.end());
      if (it == running.end()) continue;
      // Taken out of the list but kept alive to the end of this pass: finish() still reads its
      // handle and body, and libcurl points to it until the handle is freed.
      std::unique_ptr<Transfer> t = std::move(*it);
      running.erase(it);
      out.push_back(finish(*t, code, sink));
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }

  void waitIdle(int maxMs) {
    if (!multi) return;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(maxMs, 0));
    for (;;) {
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      // The completion messages stay queued in the multi handle, where the next poll() reads them.
      if (stillRunning == 0) return;
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return;
      // Sleeps until there is socket activity, for at most 100 ms a turn: with 250 ms left it
      // waits up to 100, with 30 left up to 30.
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
    }
  }
};

Http::Http(EventLog* log, Limits limits) : impl_(std::make_unique<Impl>(log, limits)) {}

Http::~Http() = default;

int Http::get(std::string_view url) { return impl_->request(url, false); }

int Http::loadImage(std::string_view url) { return impl_->request(url, true); }

void Http::poll(std::vector<AsyncEvent>& out, const ImageSink& sink) { impl_->poll(out, sink); }

// Refused requests count too, since their notification is still owed.
int Http::pending() const { return static_cast<int>(impl_->running.size() + impl_->refused.size()); }

void Http::waitIdle(int maxMs) { impl_->waitIdle(maxMs); }

}  // namespace ts
