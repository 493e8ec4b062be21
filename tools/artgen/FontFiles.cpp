/*
 * Asks fontconfig for its best match to a family and style, then accepts it only if it carries
 * that family name, is heavy enough when Bold was asked for, and points at an existing file.
 * FontFiles::find does this for three faces and gathers the missing ones into a single message.
 * debianCopyrightOf goes from a font file back to the package that lists it.
 */
#include "tools/artgen/FontFiles.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <fstream>

namespace artgen {

namespace {

// Whether `family` is one of the family names the match carries.
bool hasFamily(FcPattern* match, const std::string& family) {
  // A match can carry several family names, so they are compared in turn until the index runs out,
  // ignoring case.
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}

}  // namespace

std::string findFontFile(const std::string& family, const std::string& style) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Any style but "Bold" asks for the regular weight, so "Book" and "Regular" search alike.
  FcPatternAddInteger(pattern, FC_WEIGHT, style == "Bold" ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // Fontconfig expects the configuration's rules and then the defaults to be applied to a pattern
  // before it is matched.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  // The strings read from the match belong to it, so the path is copied into this string before
  // the match is destroyed.
  std::string file;
  if (match && hasFamily(match, family)) {
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    const bool weightOk = style != "Bold" || weight >= FC_WEIGHT_BOLD;
    FcChar8* path = nullptr;
    std::error_code ec;
    if (weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        std::filesystem::is_regular_file(reinterpret_cast<const char*>(path), ec))
      file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

std::string debianCopyrightOf(const std::string& fontFile) {
  // The package list names every file a package installed.
  namespace fs = std::filesystem;
  std::error_code ec;
  // If the folder cannot be opened, ec takes the error, the loop has nothing to visit and the
  // result is empty.
  for (const auto& entry : fs::directory_iterator("/var/lib/dpkg/info", ec)) {
    if (entry.path().extension() != ".list") continue;
    std::ifstream list(entry.path());
    for (std::string line; std::getline(list, line);) {
      // The comparison is exact: another path to the same file, such as one through a symlink,
      // finds no package.
      if (line != fontFile) continue;
      std::string package = entry.path().stem().string();
      package = package.substr(0, package.find(':'));  // drop a ":arch" suffix
      const fs::path copyright = fs::path("/usr/share/doc") / package / "copyright";
      return fs::is_regular_file(copyright, ec) ? copyright.string() : std::string();
    }
  }
  return {};
}

std::optional<FontFiles> FontFiles::find(std::string* error) {
  FontFiles f{findFontFile("DejaVu Sans", "Book"), findFontFile("DejaVu Sans", "Bold"),
              findFontFile("WenQuanYi Micro Hei", "Regular")};
  std::string missing;
  if (f.regular.empty()) missing += " 'DejaVu Sans'";
  if (f.bold.empty()) missing += " 'DejaVu Sans Bold'";
  if (f.cjk.empty()) missing += " 'WenQuanYi Micro Hei'";
  if (missing.empty()) return f;
  if (error)
    *error = "font not found:" + missing + " (install the Debian packages fonts-dejavu-core and fonts-wqy-microhei)";
  return std::nullopt;
}

}  // namespace artgen
