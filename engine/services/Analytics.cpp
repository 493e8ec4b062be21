#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"
#include "engine/os/OsServices.h"
#include "engine/storage/Storage.h"

namespace ts {

namespace {

// Labels come from the game and feeds; invalid UTF-8 must not stop a dump.
std::string dumpLine(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Analytics::Analytics(Storage& storage, EventLog* log) : storage_(storage), log_(log) {}

void Analytics::init(const std::string& propertyId, int /*flags*/) { property_ = propertyId; }

void Analytics::event(const std::string& name, const std::string& label) {
  const nlohmann::json line = {{"property", property_}, {"name", name}, {"label", label}};
  const std::string text = dumpLine(line);
  if (log_) {
    const nlohmann::json clean = nlohmann::json::parse(text);
    log_->add("analytics", {{"name", clean["name"]}, {"label", clean["label"]}});
  }
  // Opened for each event so that a run cut short loses nothing written.
  osServices().appendFile(storage_.file("analytics.jsonl"), text + '\n');
}

}  // namespace ts
