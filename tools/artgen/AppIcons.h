// The game's icon at the sizes a desktop's menus and launchers ask for, laid
// out as the freedesktop icon theme "hicolor" wants it.
#pragma once
#include <filesystem>
#include <string>

namespace artgen {

// The sizes written, in pixels.
inline constexpr int kAppIconSizes[] = {48, 64, 128, 256, 512};

// Writes DIR/NxN/apps/NAME.png for each size; false with `error` when a file
// cannot be written.
bool writeAppIcons(const std::filesystem::path& dir, const std::string& name, std::string* error);

}  // namespace artgen
