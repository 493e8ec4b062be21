// The desktop (Linux) side of OsServices: getifaddrs for the network,
// posix_spawnp of xdg-open for links, SDL's per-user folder for storage, and
// write-aside, fsync and rename for saves.
#pragma once
#include <sys/types.h>

#include <vector>

#include "engine/os/OsServices.h"

namespace ts {

class DesktopOs : public OsServices {
 public:
  bool networkUp() override;
  bool openBrowser(const std::string& url) override;
  void collectEndedBrowsers() override;
  std::filesystem::path storageDir() override;
  bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& why) override;
  bool appendFile(const std::filesystem::path& path, std::string_view text) override;

 private:
  // Waiting on these ids only leaves every other child of the process alone.
  std::vector<pid_t> browsers_;
};

}  // namespace ts
