// Writes pictures as 8-bit PNG at a strong zlib setting, with a filter chosen
// per row: flat colours and clean gradients then pack small.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"

namespace ts::levelgen {

std::vector<uint8_t> encodePng(const Image& img);
// An 8-bit indexed PNG of at most 128 colours (median cut, nearest colour):
// small, for pictures only ever seen small (the thumbnails).
std::vector<uint8_t> encodePalettePng(const Image& img);
// An 8-bit RGBA PNG of `changed` that is opaque only where it differs from
// `base` and fully transparent elsewhere: drawn over base it gives changed.
std::vector<uint8_t> encodePatchPng(const Image& base, const Image& changed);
// False when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace ts::levelgen
