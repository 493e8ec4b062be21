// The desktop's HTTP (engine/net/Http.h), without threads: libcurl's multi
// interface is advanced at every poll on the game thread. file:// addresses
// are read at the request, without blocking and only when they name a
// regular file (a FIFO or a device in a promotion folder would otherwise
// hold the game); their answer comes at the next poll.
#pragma once
#include <memory>

#include "engine/net/Http.h"

namespace ts {

class EventLog;

class CurlHttp : public Http {
 public:
  // `log` (may be null) receives one "http" event per request, with its url.
  CurlHttp(EventLog* log, Limits limits);
  explicit CurlHttp(EventLog* log) : CurlHttp(log, Limits{}) {}
  ~CurlHttp() override;

  int get(std::string_view url) override;
  int loadImage(std::string_view url) override;
  void poll(std::vector<AsyncEvent>& out, const ImageSink& sink) override;
  int pending() const override;
  void waitIdle(int maxMs) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ts
