/*
 * Turns the text of a settings file into a Deployment and holds the one that the run uses.
 * parseDeployment() cuts the text into lines and looks each key up in the setters() table, whose
 * function checks the value and either stores it or returns the reason for refusing it. An empty
 * reason means the value was taken. Parsing leaves the run's settings alone: they change when
 * setDeployment() is given the result.
 */
#include "core/Deployment.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace ts {

namespace {

constexpr size_t kMaxFile = 64 * 1024;
constexpr size_t kMaxId = 200, kMaxName = 100, kMaxUrl = 2000;

// Returns a view into the caller's text, so that text has to outlive the result. The '\r' is
// dropped at the end only, where a file with CRLF line ends leaves it after the split on '\n'.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Each check returns why a value is refused, or "" when it is taken.

// Ad-network and analytics ids: letters, digits and . _ : / ~ -
std::string idProblem(std::string_view v) {
  if (v.empty() || v.size() > kMaxId) return "not 1 to " + std::to_string(kMaxId) + " characters";
  // The unsigned char matters: std::isalnum is undefined for the negative values that a plain char
  // may hold.
  for (unsigned char c : v)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != ':' && c != '/' && c != '~' && c != '-')
      return "a character other than letters, digits and . _ : / ~ -";
  return "";
}

// A title as the feed lists it: any text but control characters and the
// feed's tag brackets.
std::string nameProblem(std::string_view v) {
  if (v.empty() || v.size() > kMaxName) return "not 1 to " + std::to_string(kMaxName) + " bytes";
  // Bytes from 0x80 up pass, so accented UTF-8 titles are accepted, but the limit counts bytes: 50
  // two-byte letters already fill it.
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7f || c == '<' || c == '>') return "a control character or a tag bracket";
  return "";
}

// An http or https address with a host, in plain printable ASCII.
std::string webProblem(std::string_view v) {
  if (v.size() > kMaxUrl) return "longer than " + std::to_string(kMaxUrl) + " characters";
  std::string_view rest;
  if (v.substr(0, 7) == "http://")
    rest = v.substr(7);
  else if (v.substr(0, 8) == "https://")
    rest = v.substr(8);
  else
    return "not an http:// or https:// address";
  if (rest.empty() || rest.front() == '/') return "an address without a host";
  for (unsigned char c : v)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' || c == '}' ||
        c == '|' || c == '^')
      return "a blank or a character that an address cannot hold";
  return "";
}

// A local folder as a file address: "file:///" and an absolute path.
std::string folderProblem(std::string_view v) {
  if (v.find("..") != std::string_view::npos) return "a folder address with ..";
  return webProblem("http://" + std::string(v.substr(8)));
}

using Setter = std::function<std::string(Deployment&, std::string_view)>;

// Sets the field when `check` finds nothing wrong with the value.
Setter checked(std::string Deployment::*field, std::string (*check)(std::string_view)) {
  return [field, check](Deployment& d, std::string_view v) {
    std::string why = check(v);
    if (why.empty()) d.*field = v;
    return why;
  };
}

// Stops at one character, so a value made of slashes shrinks to "/" and is then refused by
// webProblem().
std::string setSite(Deployment& d, std::string_view v) {
  // The credits add "/levels/NNN" to it.
  while (v.size() > 1 && v.back() == '/') v.remove_suffix(1);
  return checked(&Deployment::site, webProblem)(d, v);
}

std::string setPromo(Deployment& d, std::string_view v) {
  if (v.empty()) {
    d.promo.clear();
    return "";
  }
  // One character less than the other addresses may have, which leaves room for the slash added
  // below: 1999 and the slash make 2000.
  if (v.size() >= kMaxUrl) return "longer than " + std::to_string(kMaxUrl - 1) + " characters";
  const bool folder = v.substr(0, 8) == "file:///";
  if (!folder && v.substr(0, 7) != "http://" && v.substr(0, 8) != "https://")
    return "not an http://, https:// or file:/// address";
  std::string why = folder ? folderProblem(v) : webProblem(v);
  if (!why.empty()) return why;
  d.promo = v;
  if (d.promo.back() != '/') d.promo += '/';  // feed file names follow it
  return "";
}

std::string setHouseAds(Deployment& d, std::string_view v) {
  if (v != "on" && v != "off") return "not on or off";
  d.houseads = v == "on";
  return "";
}

const std::map<std::string, Setter, std::less<>>& setters() {
  // Built once, on the first call. std::less<> lets find() take a string_view without building a
  // string. A new setting needs its row here as well as its field in Deployment.
  static const std::map<std::string, Setter, std::less<>> table = {
      {"gamename", checked(&Deployment::gamename, nameProblem)},
      {"gbanner", checked(&Deployment::gbanner, idProblem)},
      {"ginter", checked(&Deployment::ginter, idProblem)},
      {"aid", checked(&Deployment::aid, idProblem)},
      {"ainter", checked(&Deployment::ainter, idProblem)},
      {"av4vc", checked(&Deployment::av4vc, idProblem)},
      {"ganalytics", checked(&Deployment::ganalytics, idProblem)},
      {"gurl", checked(&Deployment::gurl, webProblem)},
      {"iurl", checked(&Deployment::iurl, webProblem)},
      {"site", setSite},
      {"promo", setPromo},
      {"houseads", setHouseAds},
  };
  return table;
}

Deployment& current() {
  static Deployment d;
  return d;
}

}  // namespace

Deployment parseDeployment(std::string_view text, std::vector<std::string>& problems) {
  Deployment d;
  if (text.size() > kMaxFile) {
    problems.push_back("larger than " + std::to_string(kMaxFile / 1024) + " KiB; every key keeps its default");
    return d;
  }
  // Editors on some systems put a UTF-8 mark in front of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::set<std::string, std::less<>> seen;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // The last line may lack a '\n': find() then gives npos, raw takes the whole remainder, and
    // the empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are passed over, so the reported numbers match those
    // in an editor.
    ++lineNo;
    const std::string_view line = trim(raw);
    auto skip = [&](const std::string& why) { problems.push_back("line " + std::to_string(lineNo) + ": " + why); };
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line == "[deploy]") continue;
    // The first '=' divides the line, so a value may contain more of them, as a store address with
    // "?id=" does.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      skip("expected key = value; line left out");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    auto setter = setters().find(key);
    if (setter == setters().end()) {
      skip("unknown key '" + std::string(key) + "'; line left out");
    } else if (!seen.insert(std::string(key)).second) {
      // A key counts as seen even when its first value was refused, so a second line for it is
      // left out in that case too.
      skip("'" + std::string(key) + "' given twice; the first one holds");
    } else if (const std::string why = setter->second(d, value); !why.empty()) {
      skip("bad value for '" + std::string(key) + "': " + why + "; using its default");
    }
  }
  return d;
}

const Deployment& deployment() { return current(); }
// Replaces the whole object in place. References from deployment() stay valid and show the new
// values, while copies made earlier keep the old ones.
void setDeployment(Deployment d) { current() = std::move(d); }

}  // namespace ts
