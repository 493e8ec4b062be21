// The font files the UI is drawn with and the game's fonts point at, found
// through fontconfig. A face that fontconfig only substitutes (another family)
// counts as missing, so the pack never silently ships the wrong face.
#pragma once
#include <optional>
#include <string>

namespace artgen {

struct FontFiles {
  std::string regular;  // DejaVu Sans
  std::string bold;     // DejaVu Sans Bold
  std::string cjk;      // WenQuanYi Micro Hei: Chinese and Japanese glyphs

  // Finds all three; on failure `error` says which face is missing.
  static std::optional<FontFiles> find(std::string* error);
};

// The file of `family` in `style` ("Book", "Bold", "Regular"), or empty.
std::string findFontFile(const std::string& family, const std::string& style);

// The Debian copyright file of the package that installed `fontFile`
// (/usr/share/doc/PACKAGE/copyright), or empty when none is found.
std::string debianCopyrightOf(const std::string& fontFile);

}  // namespace artgen
