// Everything observable that the game does (sounds, saves, analytics, boxes,
// links, screen changes, ...) is recorded here with the frame it happened in.
// The automation interface dumps it; tests assert on it.
//
// Events are kept packed (MessagePack), and a long list (a save's keys) is kept
// once per distinct content and shared by every event that names it, so that a
// run through all the levels stays small. The desktop build keeps only a short
// ring of the latest events.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

// `text` made valid UTF-8: each byte that does not start a well-formed
// sequence becomes '?'. The one sanitiser of the game's texts: every event's
// texts pass it as they enter the log, and the state's exposed fields as they
// enter the state, so a dump can never fail on them.
std::string validUtf8(std::string_view text);

class EventLog {
 public:
  // `cap` 0 keeps every event (automation, tests); otherwise at most the
  // latest `cap` events are kept.
  explicit EventLog(size_t cap = 0) : cap_(cap) {}

  // Records one event of `kind`; `fields` must be a JSON object (or null).
  // "frame" and "kind" are added here. Texts of any bytes may be given: each
  // key and text is made valid UTF-8 here (validUtf8).
  void add(const std::string& kind, nlohmann::json fields = nlohmann::json::object());

  void setFrame(int64_t frame) { frame_ = frame; }
  int64_t frame() const { return frame_; }
  // The events in order, each as recorded plus "frame" and "kind", unpacked
  // anew at each call: nothing unpacked is kept, so a long run that dumps its
  // state now and then holds only the packed events.
  std::vector<nlohmann::json> events() const;
  // The same as one JSON array, built in place (the automation state).
  nlohmann::json eventsJson() const;
  nlohmann::json event(size_t i) const;
  size_t size() const { return entries_.size(); }
  void clear();

  // Lists of at least this many elements are shared between events.
  static constexpr size_t kSharedListMin = 8;

 private:
  using SharedList = std::shared_ptr<const nlohmann::json>;
  struct Entry {
    int64_t frame = 0;
    uint32_t kind = 0;
    std::vector<uint8_t> packed;                            // the other fields
    std::vector<std::pair<std::string, SharedList>> lists;  // long list fields, by name
  };
  uint32_t kindId(const std::string& kind);
  SharedList share(nlohmann::json&& list);

  size_t cap_;
  int64_t frame_ = 0;
  std::deque<Entry> entries_;
  std::vector<std::string> kinds_;
  std::unordered_map<std::string, SharedList> lists_;  // by the list's JSON text
};

}  // namespace ts
