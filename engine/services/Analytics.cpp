#include "engine/services/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"
#include "engine/storage/Storage.h"

namespace ts {

Analytics::Analytics(Storage& storage, EventLog* log) : storage_(storage), log_(log) {}

void Analytics::init(const std::string& propertyId, int /*flags*/) { property_ = propertyId; }

void Analytics::event(const std::string& name, const std::string& label) {
  // Labels come from the game and feeds: the line is made valid text, as the log's events are.
  const nlohmann::json line = {
      {"property", validUtf8(property_)}, {"name", validUtf8(name)}, {"label", validUtf8(label)}};
  const std::string text = line.dump();
  if (log_) log_->add("analytics", {{"name", name}, {"label", label}});
  // Opened for each event so that a run cut short loses nothing written.
  std::ofstream out(storage_.file("analytics.jsonl"), std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
}

}  // namespace ts
