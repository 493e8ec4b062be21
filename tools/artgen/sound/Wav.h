// 16-bit PCM mono WAV files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen::sound {

// The file's bytes: a RIFF header, a "fmt " chunk and the "data" chunk.
// Samples outside -1..1 are clipped.
std::vector<uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);
bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace artgen::sound
