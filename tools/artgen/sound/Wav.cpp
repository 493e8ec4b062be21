/*
 * Encodes float samples as a complete WAV file in memory, then writes it out in one go. The
 * helpers append each field byte by byte, lowest byte first, so the result doesn't depend on the
 * machine's byte order.
 */
#include "tools/artgen/sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace artgen::sound {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

void tag(std::vector<uint8_t>& out, const char* t) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  tag(out, "RIFF");
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, then the samples.
  put32(out, 36 + dataBytes);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<uint32_t>(sampleRate));
  put32(out, static_cast<uint32_t>(sampleRate) * 2);
  put16(out, 2);   // block align
  put16(out, 16);  // bits per sample
  tag(out, "data");
  put32(out, dataBytes);
  for (float s : samples) {
    // Clamping comes before the narrowing cast, or 1.5 would become 49151 and wrap to a negative
    // sample. Full scale is symmetric, -32767 to 32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
  const std::vector<uint8_t> bytes = encodeWav(samples, sampleRate);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace artgen::sound
