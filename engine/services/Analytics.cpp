#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"
#include "engine/os/OsServices.h"
#include "engine/storage/Storage.h"

namespace ts {

Analytics::Analytics(Storage& storage, EventLog* log, OsServices& os) : storage_(storage), log_(log), os_(os) {}

void Analytics::init(const std::string& propertyId, int /*flags*/) { property_ = propertyId; }

void Analytics::event(const std::string& name, const std::string& label) {
  // Labels come from the game and feeds: the line is made valid text, as the log's events are.
  const nlohmann::json line = {
      {"property", validUtf8(property_)}, {"name", validUtf8(name)}, {"label", validUtf8(label)}};
  const std::string text = line.dump();
  if (log_) log_->add("analytics", {{"name", name}, {"label", label}});
  // Opened for each event so that a run cut short loses nothing written.
  os_.appendFile(storage_.file("analytics.jsonl"), text + '\n');
}

}  // namespace ts
