/*
 * Picks the settings file, reads it and installs what the parser makes of it, or the defaults if
 * the read fails. Problems from either path gather in one list and are reported together at the
 * end.
 */
#include "platform/common/DeployFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Deployment.h"
#include "engine/EventLog.h"
#include "platform/common/Options.h"

namespace ts {

namespace {

// Twice the largest file the parser takes: past it the read stops early and
// the parser refuses the file.
constexpr std::streamsize kReadCap = 128 * 1024;

bool readText(const std::filesystem::path& file, std::string& text) {
  std::error_code ec;
  // The error_code overload answers false for a path it cannot examine, where the other would
  // throw.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(static_cast<size_t>(kReadCap), '\0');
  in.read(text.data(), kReadCap);
  // A file shorter than the cap sets the stream's fail bit, which is normal here: gcount() gives
  // the true length, and only the bad bit counts as an error.
  text.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace

void loadDeploymentFile(const Options& options, const std::filesystem::path& dataDir, EventLog& log) {
  const std::filesystem::path file =
      options.config.empty() ? dataDir / kDeployFile : std::filesystem::path(options.config);
  std::string text;
  std::vector<std::string> problems;
  if (readText(file, text))
    setDeployment(parseDeployment(text, problems));
  else {
    setDeployment(Deployment{});
    problems.push_back("cannot be read; using the defaults");
  }
  for (const std::string& problem : problems) {
    const std::string line = "deploy settings: " + file.string() + " " + problem;
    log.add("log", {{"text", line}});
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace ts
