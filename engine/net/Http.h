// HTTP GET and picture loading from an address, as the game asks for it: a
// service of the platform backend (Services::http), polled once a frame on the
// game thread; finished transfers come back as AsyncEvents. The desktop's is
// libcurl's (platform/desktop/CurlHttp.h), the browser's is fetch
// (platform/web/WebHttp.h).
//
// Contract, for every backend:
// - get() and loadImage() return a fresh id (> 0) at once. Every call produces
//   exactly one notification later, also when the address is refused.
// - Only http://, https:// and file:// addresses are fetched; anything else is
//   refused (status -1) without touching the network or the disk.
// - HTTP notification (Kind::Http): "id", "status" (0 = completed with a 2xx
//   answer or a readable file, negative = failed), "http_status" (the code, 0
//   for file:// or no answer), "url", "result" (the body text, "" on failure).
// - Picture notification (Kind::ImageLoaded): "id", "status" (0 = loaded,
//   negative = failed), "url", "width", "height". The decoded picture is handed
//   to the image sink before the notification is delivered, under the same id.
// - A transfer that exceeds the time-out, a body over the size cap, or a
//   picture whose width or height exceeds the dimension cap fails.
// - A picture is decoded off the game thread where there are threads, at most
//   a few at once, and scaled down to Limits::fitSide on decode.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncEvent.h"

struct SDL_Surface;

namespace ts {

class Http {
 public:
  struct Limits {
    long timeoutMs = 15000;
    size_t maxBodyBytes = 8u << 20;
    int maxImageSide = 4096;
    // A picture is scaled down on decode so that its longer side is at most
    // this: no screen shows a promotion picture wider than itself.
    int fitSide = 512;
    // Every picture decode begun before a poll() is delivered by it, waited
    // for if need be: the headless runs repeat frame for frame. Otherwise a
    // picture comes at the first poll() after its decode on a worker ends.
    bool waitForDecodes = false;
  };
  // Receives each decoded picture (ownership passes to the sink) under its id.
  using ImageSink = std::function<void(int id, SDL_Surface* picture)>;

  // A backend's client records one "http" event per request, with its url,
  // in the event log it was made with (if any).
  Http() = default;
  virtual ~Http() = default;
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  virtual int get(std::string_view url) = 0;
  virtual int loadImage(std::string_view url) = 0;

  // Advances the transfers without blocking and appends the notifications of
  // the finished ones to `out`. Call once a frame.
  virtual void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) = 0;

  // Number of requests not yet delivered by poll().
  virtual int pending() const = 0;

  // Blocks (wall clock, at most `maxMs`) until every transfer has finished, so
  // that the next poll() delivers them all. Used by the headless runs to stay
  // deterministic; never called by the game. A backend that cannot wait (the
  // browser answers between frames) returns at once.
  virtual void waitIdle(int maxMs) = 0;
};

}  // namespace ts
