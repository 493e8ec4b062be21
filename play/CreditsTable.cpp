/*
 * Turns the credits text into a map from level to credit and formats one entry for display. of()
 * parses a folder's file on first use; a caller then looks its level up with credit(), passes the
 * result through withSite(), which changes only a copy, and gives that to message().
 */
#include "play/CreditsTable.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace ts {

namespace {

// Empty fields are kept: "7\ta\t\tb" gives four, so a row with no author still passes the count
// check in parse().
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

}  // namespace

CreditsTable CreditsTable::parse(std::string_view text) {
  CreditsTable table;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = splitTabs(line);
    if (f.size() != 4) continue;
    int level = 0;
    const auto [end, ec] = std::from_chars(f[0].data(), f[0].data() + f[0].size(), level);
    // The number must fill the whole field: "12a" stops at the "a" and the row is skipped.
    if (ec != std::errc() || end != f[0].data() + f[0].size()) continue;
    // A later row for the same level replaces the earlier one.
    table.rows_[level] = Credit{f[1], f[2], f[3]};
  }
  return table;
}

const CreditsTable& CreditsTable::of(const std::filesystem::path& dataDir) {
  static std::map<std::filesystem::path, std::unique_ptr<CreditsTable>> loaded;
  auto& slot = loaded[dataDir];
  // A file that cannot be opened gives an empty table, which is kept and not read again.
  if (!slot) {
    std::ifstream in(dataDir / "levels" / "credits.txt");
    std::stringstream text;
    text << in.rdbuf();
    slot = std::make_unique<CreditsTable>(parse(text.str()));
  }
  return *slot;
}

const Credit* CreditsTable::credit(int level) const {
  auto it = rows_.find(level);
  return it == rows_.end() ? nullptr : &it->second;
}

Credit CreditsTable::withSite(Credit c, std::string_view site) {
  for (std::string* text : {&c.site, &c.link})
    if (text->rfind(kSiteMark, 0) == 0) text->replace(0, kSiteMark.size(), site);
  return c;
}

std::string CreditsTable::message(int level, const Credit& c) {
  return "Level: " + std::to_string(level) + "#Web: " + c.site + " #Author: " + c.author + "#Url: " + c.link + ")";
}

}  // namespace ts
