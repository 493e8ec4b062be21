// Golden runs: the complete state a scripted headless run ends with, events
// included, kept in a file and compared line by line after every change.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace ts::test::golden {

// What differs between two machines or two runs of the same script, replaced
// by a fixed mark so that the rest compares exactly: the storage folder's and
// the content pack's paths in any string. The headless game never reads the
// wall clock, so no time needs replacing.
struct Folders {
  std::string storage;  // becomes "<storage>"
  std::string data;     // becomes "<data>"
};
nlohmann::json normalised(const nlohmann::json& state, const Folders& folders);

// The state as a JSON text made for line diffs: one top-level key a line, and
// each element of a list of lists or objects (events, instances, ...) a line.
std::string layout(const nlohmann::json& state);

// A short account of the first differences: the first differing event with
// the events around it, then the first differing element of each other key.
// Empty when the two are equal.
std::string difference(const nlohmann::json& expected, const nlohmann::json& actual);

}  // namespace ts::test::golden
