// Reads back what artgen wrote into the pack, and the sprite table of
// docs/art.md, for the tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace artgen::testing {

std::filesystem::path packDir();
std::filesystem::path sourceDir();

// One manifest file of the pack: section -> key -> value, in the pack's
// simple INI form (";" comments on their own lines).
using Manifest = std::map<std::string, std::map<std::string, std::string>>;
std::optional<Manifest> loadManifest(const std::string& name);
// A key's value, or `def` when the section or key is missing.
std::string valueOf(const Manifest& m, const std::string& section, const std::string& key, const std::string& def = "");

struct DocSprite {
  std::string name, file;
  int width = 0, height = 0, frames = 0;
  double xorig = 0, yorig = 0;
};
// The rows of the sprite table in docs/art.md.
std::vector<DocSprite> documentedSprites();

struct PngSize {
  int width, height;
};
std::optional<PngSize> pngSize(const std::filesystem::path& file);

struct Wav {
  int channels = 0, sampleRate = 0, bits = 0;
  std::vector<int16_t> samples;
  double seconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0; }
};
// A 16-bit PCM file; nullopt when it is anything else or damaged.
std::optional<Wav> readWav(const std::filesystem::path& file);

std::vector<unsigned char> readBytes(const std::filesystem::path& file);

}  // namespace artgen::testing
