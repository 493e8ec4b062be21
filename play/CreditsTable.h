// The picture credits of the content pack (levels/credits.txt): per level the
// photo site, the author and the link, one level a line, tab-separated.
// Read once per pack folder and kept for the run.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

inline constexpr std::string_view kSiteMark = "{site}";

struct Credit {
  std::string site;
  std::string author;  // may be empty
  std::string link;
};

class CreditsTable {
 public:
  // Lines that are comments ("#"), blank, without a level number or without
  // all four fields are skipped.
  static CreditsTable parse(std::string_view text);
  static const CreditsTable& of(const std::filesystem::path& dataDir);

  const Credit* credit(int level) const;

  // The pack may name the game's own site as "{site}" (at the start of the
  // site and of the link): it stands for the deployment's site of this run.
  static Credit withSite(Credit credit, std::string_view site);

  // The text of the credits box: four lines, the level, the site, the author
  // and the link ("#" breaks a line).
  static std::string message(int level, const Credit& credit);

 private:
  std::map<int, Credit> rows_;
};

}  // namespace ts
