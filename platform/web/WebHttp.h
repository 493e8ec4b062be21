// The browser's HTTP (engine/net/Http.h), through Emscripten's fetch API. The
// browser runs the transfers; their callbacks arrive on the game thread
// between frames and are queued until poll() hands them to the game.
#pragma once
#include <memory>

#include "engine/net/Http.h"

namespace ts {

class EventLog;

class WebHttp : public Http {
 public:
  // `log` (may be null) receives one "http" event per request, with its url.
  WebHttp(EventLog* log, Limits limits);
  explicit WebHttp(EventLog* log) : WebHttp(log, Limits{}) {}
  ~WebHttp() override;

  int get(std::string_view url) override;
  int loadImage(std::string_view url) override;
  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) override;
  int pending() const override;
  // The browser cannot be waited on from inside a frame; answers arrive
  // between frames. Returns at once.
  void waitIdle(int maxMs) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ts
