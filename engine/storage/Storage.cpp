#include "engine/storage/Storage.h"

#include <cassert>
#include <system_error>

#include "engine/EventLog.h"

namespace ts {

Storage::Storage(std::filesystem::path dir, EventLog* log) : dir_(std::move(dir)), log_(log) {
  // A folder that cannot be made is not fatal: every later write then fails
  // quietly and the game goes on with what it holds in memory.
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
}

bool Storage::remove(const std::string& name) {
  assert(!name.empty() && name.find('/') == std::string::npos && "the game names its files without folders");
  std::error_code ec;
  const bool removed = std::filesystem::remove(file(name), ec);
  if (log_) log_->add("save", {{"file", name}, {"deleted", removed}});
  return removed;
}

}  // namespace ts
