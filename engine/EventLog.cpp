#include "engine/EventLog.h"

namespace ts {

void EventLog::add(const std::string& kind, nlohmann::json fields) {
  if (!fields.is_object()) fields = nlohmann::json::object();
  nlohmann::json e = {{"frame", frame_}, {"kind", kind}};
  e.update(fields);
  events_.push_back(std::move(e));
  if (cap_ != 0 && events_.size() > cap_) events_.erase(events_.begin(), events_.begin() + cap_ / 2);
}

}  // namespace ts
