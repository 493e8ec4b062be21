#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/EventLog.h"
#include "engine/net/Addresses.h"
#include "engine/net/HttpAnswer.h"

namespace ts {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path a file:// address names ("file:///a/b", "file://localhost/a/b"),
// its %XX escapes decoded and its query left out; nullopt for another host or
// a NUL byte.
std::optional<std::string> localPath(std::string_view url) {
  std::string_view rest = url.substr(7);
  if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    const int hi = i + 2 < rest.size() && rest[i] == '%' ? hexDigit(rest[i + 1]) : -1;
    const int lo = hi >= 0 ? hexDigit(rest[i + 2]) : -1;
    if (lo >= 0) {
      path += char(hi * 16 + lo);
      i += 2;
    } else {
      path += rest[i];
    }
  }
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

// A local file, read without ever waiting on it: opened without blocking (a
// FIFO with no writer would hold open() and read() for good, and a device
// could stream without end) and read only when it is a regular file of at
// most `cap` bytes. nullopt for anything else.
std::optional<std::string> readRegularFile(const std::string& path, size_t cap) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> body;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) <= cap) {
    std::string data;
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || data.size() + static_cast<size_t>(n) > cap) {
        ok = n == 0;
        break;
      }
      data.append(buffer, static_cast<size_t>(n));
    }
    if (ok) body = std::move(data);
  }
  ::close(fd);
  return body;
}

}  // namespace

struct CurlHttp::Impl {
  struct Transfer {
    int id = 0;
    bool image = false;
    std::string url;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
    bool local = false;  // a file:// address, read at the request
  };

  EventLog* log;
  Limits limits;
  CURLM* multi = nullptr;
  int nextId = 1;
  std::vector<std::unique_ptr<Transfer>> running;
  // Delivered at the next poll: refused ones as failures, local files with their body.
  std::vector<std::unique_ptr<Transfer>> refused;

  Impl(EventLog* l, Limits lim) : log(l), limits(lim) {
    initCurlOnce();
    multi = curl_multi_init();
  }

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
    if (n > t->maxBody - t->body.size()) return 0;
    t->body.append(data, n);
    return n;
  }

  CURL* makeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A web answer must never lead into the local disk.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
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
    if (isFileUrl(url) && isFetchableUrl(url)) {
      // Read here rather than by curl, whose open() of a FIFO would wait without end.
      const auto path = localPath(url);
      auto body = path ? readRegularFile(*path, t->maxBody) : std::nullopt;
      t->local = body.has_value();
      if (body) t->body = std::move(*body);
      refused.push_back(std::move(t));
      return id;
    }
    if (multi && isFetchableUrl(url)) t->easy = makeEasy(*t);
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
    bool ok = code == CURLE_OK && (!isWebUrl(t.url) || (httpStatus >= 200 && httpStatus < 300));
    if (!ok) return failureEvent(t.id, t.url, t.image, httpStatus);
    auto e = answerEvent(t.id, t.url, t.image, httpStatus, std::move(t.body), limits.maxImageSide, sink);
    return e ? std::move(*e) : failureEvent(t.id, t.url, t.image, httpStatus);
  }

  AsyncEvent local(Transfer& t, const ImageSink& sink) {
    auto e = answerEvent(t.id, t.url, t.image, 0, std::move(t.body), limits.maxImageSide, sink);
    return e ? std::move(*e) : failureEvent(t.id, t.url, t.image, 0);
  }

  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) {
    for (auto& t : refused) out.push_back(t->local ? local(*t, sink) : failureEvent(t->id, t->url, t->image, 0));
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
      assert(it != running.end() && "curl reports only the transfers this client added");
      if (it == running.end()) continue;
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
      if (stillRunning == 0) return;
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return;
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
    }
  }
};

CurlHttp::CurlHttp(EventLog* log, Limits limits) : impl_(std::make_unique<Impl>(log, limits)) {}

CurlHttp::~CurlHttp() = default;

int CurlHttp::get(std::string_view url) { return impl_->request(url, false); }

int CurlHttp::loadImage(std::string_view url) { return impl_->request(url, true); }

void CurlHttp::poll(std::vector<AsyncEvent>& out, const ImageSink& sink) { impl_->poll(out, sink); }

int CurlHttp::pending() const { return static_cast<int>(impl_->running.size() + impl_->refused.size()); }

void CurlHttp::waitIdle(int maxMs) { impl_->waitIdle(maxMs); }

}  // namespace ts
