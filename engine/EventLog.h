// Everything observable that the game does (sounds, saves, analytics, boxes,
// links, screen changes, ...) is recorded here with the frame it happened in.
// The automation interface dumps it; tests assert on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

class EventLog {
 public:
  // `cap` bounds memory in long interactive runs: past it the oldest half is
  // dropped. Headless runs pass 0 (keep everything).
  explicit EventLog(size_t cap = 0) : cap_(cap) {}

  // Records one event of `kind`; `fields` must be a JSON object (or null).
  // "frame" and "kind" are added here.
  void add(const std::string& kind, nlohmann::json fields = nlohmann::json::object());

  void setFrame(int64_t frame) { frame_ = frame; }
  int64_t frame() const { return frame_; }
  const std::vector<nlohmann::json>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  size_t cap_;
  int64_t frame_ = 0;
  std::vector<nlohmann::json> events_;
};

}  // namespace ts
