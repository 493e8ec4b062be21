/*
 * Prepares the end states of golden runs for comparison and words what differs. normalised
 * replaces the folder paths, layout gives a text made for line diffs, and difference walks two
 * states, its helpers writing to one shared stream. Events are compared first and shown with their
 * neighbours; the other top-level keys follow. Long values are clipped, so one of them cannot
 * swamp the report.
 */
#include "GoldenLog.h"

#include <algorithm>
#include <sstream>

namespace ts::test::golden {
namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match everywhere and never finish, hence the
// early return.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// Recurses through arrays and objects and rewrites string values in place; object keys stay as
// they are. The storage path goes first, so a data path inside it comes out starting with the
// storage mark.
void normalise(nlohmann::json& j, const Folders& folders) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    replaceAll(s, folders.storage, "<storage>");
    replaceAll(s, folders.data, "<data>");
    j = s;
  } else if (j.is_structured()) {
    for (auto& v : j) normalise(v, folders);
  }
}

// all_of is true for an empty array, so emptiness is tested apart.
bool oneElementALine(const nlohmann::json& v) {
  return v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_structured(); });
}

std::string clip(const std::string& s, size_t max = 300) { return s.size() <= max ? s : s.substr(0, max) + " ..."; }

// The events from `from` to `to` (exclusive), one a line, numbered.
void listEvents(std::ostream& out, const nlohmann::json& events, size_t from, size_t to) {
  for (size_t i = from; i < to && i < events.size(); ++i) out << "    #" << i << " " << clip(events[i].dump()) << "\n";
}

// Each differing value inside two structured values, by its JSON pointer.
void valueDifferences(std::ostream& out, const nlohmann::json& expected, const nlohmann::json& actual,
                      const std::string& prefix) {
  constexpr size_t kMaxShown = 8;
  // Each change in the patch has a path, which is looked up on both sides; an object key that one
  // side lacks prints as (none) there. Of 10 changes, 8 are shown and the last line says 2 more.
  const nlohmann::json patch = nlohmann::json::diff(expected, actual);
  for (size_t i = 0; i < patch.size() && i < kMaxShown; ++i) {
    const std::string path = patch[i]["path"];
    const nlohmann::json::json_pointer at(path);
    const std::string was = expected.contains(at) ? clip(expected[at].dump(), 120) : "(none)";
    const std::string now = actual.contains(at) ? clip(actual[at].dump(), 120) : "(none)";
    out << "  " << prefix << path << ": expected " << was << ", actual " << now << "\n";
  }
  if (patch.size() > kMaxShown) out << "  ... " << patch.size() - kMaxShown << " more\n";
}

void eventDifference(std::ostream& out, const nlohmann::json& expected, const nlohmann::json& actual) {
  const size_t common = std::min(expected.size(), actual.size());
  size_t first = 0;
  while (first < common && expected[first] == actual[first]) ++first;
  // When one list is the start of the other, first is the index of the first extra event.
  if (first == common && expected.size() == actual.size()) return;
  constexpr size_t kContext = 3;
  // The guard keeps the unsigned subtraction from wrapping: first = 2 gives 0, while first = 10
  // gives 7 and lists events 7 to 13.
  const size_t from = first > kContext ? first - kContext : 0;
  out << "events: first difference at event #" << first << " (expected " << expected.size() << " events, got "
      << actual.size() << ")\n  expected:\n";
  listEvents(out, expected, from, first + kContext + 1);
  out << "  actual:\n";
  listEvents(out, actual, from, first + kContext + 1);
  if (first < common) valueDifferences(out, expected[first], actual[first], "#" + std::to_string(first));
}

void keyDifference(std::ostream& out, const std::string& key, const nlohmann::json& expected,
                   const nlohmann::json& actual) {
  if (expected == actual) return;
  if (expected.is_array() && actual.is_array()) {
    // If one list is the start of the other, i stops at the shorter size and the side that has
    // ended prints (none).
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
    out << key << ": first difference at [" << i << "] (sizes " << expected.size() << " and " << actual.size() << ")\n";
    if (i < expected.size() && i < actual.size() && expected[i].is_structured())
      valueDifferences(out, expected[i], actual[i], "[" + std::to_string(i) + "]");
    else
      out << "  expected: " << (i < expected.size() ? clip(expected[i].dump()) : "(none)")
          << "\n  actual:   " << (i < actual.size() ? clip(actual[i].dump()) : "(none)") << "\n";
    return;
  }
  if (expected.is_object() && actual.is_object()) {
    out << key << ":\n";
    valueDifferences(out, expected, actual, "");
    return;
  }
  out << key << ":\n  expected: " << clip(expected.dump()) << "\n  actual:   " << clip(actual.dump()) << "\n";
}

}  // namespace

nlohmann::json normalised(const nlohmann::json& state, const Folders& folders) {
  nlohmann::json out = state;
  normalise(out, folders);
  return out;
}

std::string layout(const nlohmann::json& state) {
  std::ostringstream out;
  out << "{";
  bool firstKey = true;
  // nlohmann::json keeps object keys sorted, so equal states give equal text.
  for (auto& [key, value] : state.items()) {
    out << (firstKey ? "\n" : ",\n") << " " << nlohmann::json(key).dump() << ": ";
    firstKey = false;
    if (!oneElementALine(value)) {
      out << value.dump();
      continue;
    }
    out << "[";
    for (size_t i = 0; i < value.size(); ++i) out << (i ? ",\n  " : "\n  ") << value[i].dump();
    out << "\n ]";
  }
  out << "\n}\n";
  return out.str();
}

// Both arguments must be objects, since value() throws on other types; a missing event list counts
// as empty. The first loop passes null for a key that actual lacks, and the second picks up keys
// found only in actual.
std::string difference(const nlohmann::json& expected, const nlohmann::json& actual) {
  std::ostringstream out;
  static const nlohmann::json kNone = nlohmann::json::array();
  eventDifference(out, expected.value("events", kNone), actual.value("events", kNone));
  for (auto& [key, value] : expected.items())
    if (key != "events") keyDifference(out, key, value, actual.contains(key) ? actual[key] : nlohmann::json());
  for (auto& [key, value] : actual.items())
    if (!expected.contains(key)) keyDifference(out, key, nlohmann::json(), value);
  return out.str();
}

}  // namespace ts::test::golden
