// Reads the run's deployment settings: the --config file, else the content
// pack's deploy.ini. A missing or unreadable file leaves the defaults; a line
// that cannot be used leaves its own key at the default. Each problem is one
// "log" line that says where and why (also on standard error).
#pragma once
#include <filesystem>

namespace ts {

class EventLog;
struct Options;

inline constexpr const char* kDeployFile = "deploy.ini";

void loadDeploymentFile(const Options& options, const std::filesystem::path& dataDir, EventLog& log);

}  // namespace ts
