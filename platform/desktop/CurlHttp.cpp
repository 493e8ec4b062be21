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
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include <SDL.h>

#include "engine/EventLog.h"
#include "engine/WorkerThreads.h"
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

// Picture decodes at once: each may hold a full-size picture (64 MB at the
// dimension cap) until it is scaled down, so a feed of large pictures costs
// this many of them at most. One: a feed's sound pictures decode in a few
// milliseconds each, and a phone is spared a second 64 MB at a hostile feed.
constexpr int kDecodesInFlight = 1;
// The decoded pictures waiting for their delivery, at most (bytes), and the
// smallest fit their decodes are given to keep within it.
constexpr size_t kDecodedBudget = 16u << 20;
constexpr int kSmallestFit = 64;

// A worker's picture copied on the game thread (the worker's freed): the
// worker's allocator arena then empties and goes back to the system, where a
// feed's pictures kept in it would hold the holes between them for good.
SDL_Surface* gameThreadCopy(SDL_Surface* picture) {
  if (!picture) return nullptr;
  SDL_Surface* copy = SDL_DuplicateSurface(picture);
  SDL_FreeSurface(picture);
  return copy;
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
    long httpStatus = 0;
  };
  // A picture that came through, waiting for or in its decode.
  struct Decode {
    std::unique_ptr<Transfer> transfer;
    std::future<SDL_Surface*> picture;  // valid once begun
  };

  EventLog* log;
  Limits limits;
  CURLM* multi = nullptr;
  int nextId = 1;
  std::vector<std::unique_ptr<Transfer>> running;
  // Delivered at the next poll: refused ones as failures, local files with their body.
  std::vector<std::unique_ptr<Transfer>> refused;
  // Pictures in the order they came through; the first kDecodesInFlight
  // unfinished ones decode on workers.
  std::deque<Decode> decoding;
  // Notifications a wait has already made, delivered first at the next poll.
  std::vector<AsyncEvent> early;

  Impl(EventLog* l, Limits lim) : log(l), limits(lim) {
    initCurlOnce();
    multi = curl_multi_init();
  }

  ~Impl() {
    for (Decode& d : decoding)
      if (d.picture.valid()) SDL_FreeSurface(d.picture.get());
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

  // A transfer that came through: a text's notification goes to `out`, a
  // picture joins the decodes.
  void answered(std::unique_ptr<Transfer> t, std::vector<AsyncEvent>& out) {
    if (t->image) {
      decoding.push_back({std::move(t), {}});
      return;
    }
    auto e = answerEvent(t->id, t->url, false, t->httpStatus, std::move(t->body), limits, nullptr);
    out.push_back(e ? std::move(*e) : failureEvent(t->id, t->url, false, t->httpStatus));
  }

  void finish(std::unique_ptr<Transfer> t, CURLcode code, std::vector<AsyncEvent>& out) {
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->httpStatus);
    bool ok = code == CURLE_OK && (!isWebUrl(t->url) || (t->httpStatus >= 200 && t->httpStatus < 300));
    if (!ok) {
      out.push_back(failureEvent(t->id, t->url, t->image, t->httpStatus));
      return;
    }
    answered(std::move(t), out);
  }

  static bool done(const Decode& d) {
    return d.picture.valid() && d.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  // The fit of a decode begun while `queued` pictures wait for theirs: halved
  // while they would not all fit kDecodedBudget at it, so that a feed's many
  // pictures decoded ahead of their delivery stay within it.
  int fitSide(size_t queued) const {
    int side = limits.fitSide;
    while (side / 2 >= kSmallestFit &&
           queued * static_cast<size_t>(side) * static_cast<size_t>(side) * 4 > kDecodedBudget)
      side /= 2;
    return side;
  }

  // Begins decodes in order while fewer than kDecodesInFlight are unfinished.
  void beginDecodes() {
    int inFlight = 0;
    for (Decode& d : decoding) {
      if (inFlight >= kDecodesInFlight) return;
      if (!d.picture.valid()) {
        const auto policy = kWorkerThreads ? std::launch::async : std::launch::deferred;
        Http::Limits lim = limits;
        lim.fitSide = fitSide(decoding.size());
        d.picture =
            std::async(policy, [body = std::move(d.transfer->body), lim] { return decodeAnswerPicture(body, lim); });
      }
      if (!done(d)) ++inFlight;
    }
  }

  // The decoded pictures' notifications: the finished ones, or with `wait`
  // every one, in the order they came through.
  void deliverDecodes(std::vector<AsyncEvent>& out, const ImageSink& sink, bool wait) {
    for (;;) {
      beginDecodes();
      auto it = std::find_if(decoding.begin(), decoding.end(),
                             [wait](const Decode& d) { return d.picture.valid() && (wait || done(d)); });
      if (it == decoding.end()) return;
      const Transfer& t = *it->transfer;
      out.push_back(pictureEvent(t.id, t.url, gameThreadCopy(it->picture.get()), t.httpStatus, sink));
      decoding.erase(it);
    }
  }

  // Moves the transfers curl has finished to their notifications or decodes.
  void collectFinished(std::vector<AsyncEvent>& out) {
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
      finish(std::move(t), code, out);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }

  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) {
    out.insert(out.end(), std::make_move_iterator(early.begin()), std::make_move_iterator(early.end()));
    early.clear();
    takeRefused(out);
    if (multi && !running.empty()) {
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      collectFinished(out);
    }
    deliverDecodes(out, sink, limits.waitForDecodes);
  }

  void takeRefused(std::vector<AsyncEvent>& out) {
    for (auto& t : refused) {
      if (t->local)
        answered(std::move(t), out);
      else
        out.push_back(failureEvent(t->id, t->url, t->image, 0));
    }
    refused.clear();
  }

  // The transfers, then the decodes of the pictures among them, before the
  // deadline where they can be.
  void waitIdle(int maxMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(maxMs, 0));
    waitTransfers(deadline);
    takeRefused(early);
    if (multi) collectFinished(early);
    waitDecodes(deadline);
  }

  void waitDecodes(std::chrono::steady_clock::time_point deadline) {
    if (!kWorkerThreads) return;
    for (;;) {
      beginDecodes();
      auto it =
          std::find_if(decoding.begin(), decoding.end(), [](const Decode& d) { return d.picture.valid() && !done(d); });
      if (it == decoding.end() || it->picture.wait_until(deadline) == std::future_status::timeout) return;
    }
  }

  void waitTransfers(std::chrono::steady_clock::time_point deadline) {
    if (!multi) return;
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

int CurlHttp::pending() const {
  return static_cast<int>(impl_->running.size() + impl_->refused.size() + impl_->decoding.size() + impl_->early.size());
}

void CurlHttp::waitIdle(int maxMs) { impl_->waitIdle(maxMs); }

}  // namespace ts
