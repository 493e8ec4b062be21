// Writes the UI part of the content pack: the sprite strips with their
// manifest, the sounds with theirs, and the font manifest.
#pragma once
#include <filesystem>
#include <string>

#include "tools/artgen/FontFiles.h"

namespace artgen {

// Each returns false and fills `error` when a file cannot be written.
bool writeSprites(const std::filesystem::path& packDir, std::string* error);
bool writeSounds(const std::filesystem::path& packDir, std::string* error);
bool writeFonts(const std::filesystem::path& packDir, const FontFiles& fonts, std::string* error);
// The web build's app icons under web/: 192 and 512 pixels, each with rounded
// corners and as a maskable (full-bleed) one, and the 180-pixel apple-touch-icon.
bool writeWebIcons(const std::filesystem::path& packDir, std::string* error);

// A contact sheet of the UI art for the README, scaled to `width`.
bool writeSheet(const std::filesystem::path& file, std::string* error);

}  // namespace artgen
