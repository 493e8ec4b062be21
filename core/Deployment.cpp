#include "core/Deployment.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace ts {

namespace {

constexpr size_t kMaxFile = 64 * 1024;
constexpr size_t kMaxId = 200, kMaxName = 100, kMaxUrl = 2000;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Ad-network and analytics ids: letters, digits and . _ : / ~ -
bool validId(std::string_view v) {
  if (v.empty() || v.size() > kMaxId) return false;
  for (unsigned char c : v)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != ':' && c != '/' && c != '~' && c != '-') return false;
  return true;
}

// A title as the feed lists it: any text but control characters and the
// feed's tag brackets.
bool validName(std::string_view v) {
  if (v.empty() || v.size() > kMaxName) return false;
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7f || c == '<' || c == '>') return false;
  return true;
}

// An http or https address with a host, in plain printable ASCII.
bool validWebAddress(std::string_view v) {
  if (v.size() > kMaxUrl) return false;
  std::string_view rest;
  if (v.substr(0, 7) == "http://")
    rest = v.substr(7);
  else if (v.substr(0, 8) == "https://")
    rest = v.substr(8);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : v)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' || c == '}' ||
        c == '|' || c == '^')
      return false;
  return true;
}

// A local folder as a file address: "file:///" and an absolute path.
bool validFolderAddress(std::string_view v) {
  return v.size() > 8 && v.substr(0, 8) == "file:///" && v.find("..") == std::string_view::npos &&
         validWebAddress("http://" + std::string(v.substr(8)));
}

using Setter = std::function<bool(Deployment&, std::string_view)>;

Setter id(std::string Deployment::*field) {
  return [field](Deployment& d, std::string_view v) { return validId(v) && (d.*field = v, true); };
}
Setter web(std::string Deployment::*field) {
  return [field](Deployment& d, std::string_view v) { return validWebAddress(v) && (d.*field = v, true); };
}

const std::map<std::string, Setter, std::less<>>& setters() {
  static const std::map<std::string, Setter, std::less<>> table = {
      {"gamename", [](Deployment& d, std::string_view v) { return validName(v) && (d.gamename = v, true); }},
      {"gbanner", id(&Deployment::gbanner)},
      {"ginter", id(&Deployment::ginter)},
      {"aid", id(&Deployment::aid)},
      {"ainter", id(&Deployment::ainter)},
      {"av4vc", id(&Deployment::av4vc)},
      {"ganalytics", id(&Deployment::ganalytics)},
      {"gurl", web(&Deployment::gurl)},
      {"iurl", web(&Deployment::iurl)},
      {"site",
       [](Deployment& d, std::string_view v) {
         // The credits add "/levels/NNN" to it.
         while (v.size() > 1 && v.back() == '/') v.remove_suffix(1);
         return validWebAddress(v) && (d.site = v, true);
       }},
      {"promo",
       [](Deployment& d, std::string_view v) {
         d.promo.clear();
         if (v.empty()) return true;
         if (!(validWebAddress(v) || validFolderAddress(v)) || v.size() >= kMaxUrl) return false;
         d.promo = v;
         if (d.promo.back() != '/') d.promo += '/';  // feed file names follow it
         return true;
       }},
      {"houseads",
       [](Deployment& d, std::string_view v) {
         if (v != "on" && v != "off") return false;
         d.houseads = v == "on";
         return true;
       }},
  };
  return table;
}

Deployment& current() {
  static Deployment d;
  return d;
}

}  // namespace

std::optional<Deployment> parseDeployment(std::string_view text, std::string& problem) {
  if (text.size() > kMaxFile) {
    problem = "larger than " + std::to_string(kMaxFile / 1024) + " KiB";
    return std::nullopt;
  }
  Deployment d;
  std::set<std::string, std::less<>> seen;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNo;
    const std::string_view line = trim(raw);
    auto fail = [&](const std::string& why) {
      problem = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line == "[deploy]") continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return fail("expected key = value");
    const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    auto setter = setters().find(key);
    if (setter == setters().end()) return fail("unknown key '" + std::string(key) + "'");
    if (!seen.insert(std::string(key)).second) return fail("'" + std::string(key) + "' given twice");
    if (!setter->second(d, value)) return fail("bad value for '" + std::string(key) + "'");
  }
  return d;
}

const Deployment& deployment() { return current(); }
void setDeployment(Deployment d) { current() = std::move(d); }

}  // namespace ts
