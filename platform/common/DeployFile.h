// Reads the run's deployment settings: the --config file, else the content
// pack's deploy.ini. A missing, unreadable or malformed file leaves the
// defaults, with one "log" line that says why (also on standard error).
#pragma once
#include <filesystem>

namespace ts {

class EventLog;
struct Options;

inline constexpr const char* kDeployFile = "deploy.ini";

void loadDeploymentFile(const Options& options, const std::filesystem::path& dataDir, EventLog& log);

}  // namespace ts
