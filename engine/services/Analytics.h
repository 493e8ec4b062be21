// Usage analytics: each event is appended as one JSON line to a file of the
// storage area ("analytics.jsonl") and recorded in the event log.
#pragma once
#include <string>

namespace ts {

class EventLog;
class OsServices;
class Storage;

class Analytics {
 public:
  // `os` appends the lines and outlives this.
  Analytics(Storage& storage, EventLog* log, OsServices& os);
  // Records the property id the events belong to.
  void init(const std::string& propertyId, int flags);
  // Never fails the game: a write error is dropped.
  void event(const std::string& name, const std::string& label);

 private:
  Storage& storage_;
  EventLog* log_;
  OsServices& os_;
  std::string property_;
};

}  // namespace ts
