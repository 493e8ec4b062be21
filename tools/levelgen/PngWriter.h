// Writes opaque pictures as 8-bit RGB PNG at zlib's strongest setting, with a
// filter chosen per row: flat colours and clean gradients then pack small.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"

namespace ts::levelgen {

std::vector<uint8_t> encodePng(const Image& img);
// False when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace ts::levelgen
