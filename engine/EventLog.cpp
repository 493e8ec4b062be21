#include "engine/EventLog.h"

#include <algorithm>

namespace ts {

uint32_t EventLog::kindId(const std::string& kind) {
  auto it = std::find(kinds_.begin(), kinds_.end(), kind);
  if (it != kinds_.end()) return static_cast<uint32_t>(it - kinds_.begin());
  kinds_.push_back(kind);
  return static_cast<uint32_t>(kinds_.size() - 1);
}

EventLog::SharedList EventLog::share(nlohmann::json&& list) {
  std::string text = list.dump();
  auto it = lists_.find(text);
  if (it != lists_.end()) return it->second;
  auto shared = std::make_shared<const nlohmann::json>(std::move(list));
  lists_.emplace(std::move(text), shared);
  return shared;
}

void EventLog::add(const std::string& kind, nlohmann::json fields) {
  if (!fields.is_object()) fields = nlohmann::json::object();
  Entry e;
  e.frame = frame_;
  e.kind = kindId(kind);
  for (auto it = fields.begin(); it != fields.end();) {
    if (it->is_array() && it->size() >= kSharedListMin) {
      e.lists.emplace_back(it.key(), share(std::move(*it)));
      it = fields.erase(it);
    } else {
      ++it;
    }
  }
  if (!fields.empty()) e.packed = nlohmann::json::to_msgpack(fields);
  entries_.push_back(std::move(e));
  if (cap_ != 0 && entries_.size() > cap_) entries_.pop_front();
}

nlohmann::json EventLog::event(size_t i) const {
  const Entry& e = entries_.at(i);
  nlohmann::json out = {{"frame", e.frame}, {"kind", kinds_[e.kind]}};
  if (!e.packed.empty()) out.update(nlohmann::json::from_msgpack(e.packed));
  for (const auto& [name, list] : e.lists) out[name] = *list;
  return out;
}

std::vector<nlohmann::json> EventLog::events() const {
  std::vector<nlohmann::json> out;
  out.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) out.push_back(event(i));
  return out;
}

nlohmann::json EventLog::eventsJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (size_t i = 0; i < entries_.size(); ++i) out.push_back(event(i));
  return out;
}

void EventLog::clear() {
  entries_.clear();
  lists_.clear();
}

}  // namespace ts
