/*
 * Turns the pack's manifests, PNG headers and WAV files, and the sprite rows of the docs, into
 * plain values that tests can compare. A file that cannot be opened does not throw: loadManifest
 * gives nullopt, while readBytes gives an empty vector that pngSize and readWav then reject by
 * their length checks. The binary readers test a length before they index, since their byte
 * lambdas do no checking themselves.
 */
#include "tests/tools/artgen/PackLoader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace artgen::testing {

namespace fs = std::filesystem;

fs::path packDir() { return TS_DATA_DIR; }
fs::path sourceDir() { return TS_SOURCE_DIR; }

std::optional<Manifest> loadManifest(const std::string& name) {
  std::ifstream in(packDir() / "manifest" / name);
  if (!in) return std::nullopt;
  Manifest m;
  std::string line, section;
  auto trim = [](std::string t) {
    const auto a = t.find_first_not_of(" \t\r"), b = t.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
  };
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      // Creates the section even when no key follows, so a bare header still counts as declared.
      m[section];
    } else if (const auto eq = line.find('='); eq != std::string::npos) {
      // Splits at the first '=', so a value may contain more of them; a repeated key keeps its
      // last value.
      m[section][trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
  }
  return m;
}

std::string valueOf(const Manifest& m, const std::string& section, const std::string& key, const std::string& def) {
  const auto s = m.find(section);
  if (s == m.end()) return def;
  const auto k = s->second.find(key);
  return k == s->second.end() ? def : k->second;
}

std::vector<DocSprite> documentedSprites() {
  std::ifstream in(sourceDir() / "docs" / "art.md");
  // | `sFound` | `ui/found.png` | 68 x 68 | 1 | 34, 34 | ...
  const std::regex row(R"(^\| `(s\w+)` \| `([^`]+)` \| (\d+) x (\d+) \| (\d+) \| ([\d.]+), ([\d.]+) \|)");
  std::vector<DocSprite> out;
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, m, row)) continue;
    out.push_back({m[1], m[2], std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stod(m[6]), std::stod(m[7])});
  }
  return out;
}

std::vector<unsigned char> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<PngSize> pngSize(const fs::path& file) {
  const auto b = readBytes(file);
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Width and height are the first fields after IHDR, at bytes 16 to 23, hence the 24-byte
  // minimum.
  if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  auto be32 = [&](size_t i) { return int(b[i]) << 24 | int(b[i + 1]) << 16 | int(b[i + 2]) << 8 | int(b[i + 3]); };
  return PngSize{be32(16), be32(20)};
}

std::optional<Wav> readWav(const fs::path& file) {
  const auto b = readBytes(file);
  auto le16 = [&](size_t i) { return uint32_t(b[i]) | uint32_t(b[i + 1]) << 8; };
  auto le32 = [&](size_t i) { return le16(i) | le16(i + 2) << 16; };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return std::nullopt;
  // The RIFF size leaves out the first 8 bytes, so a file cut short or with bytes added fails
  // here.
  if (le32(4) + 8 != b.size()) return std::nullopt;
  Wav wav;
  bool pcm = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(at + 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    // Bits per sample takes the two bytes at offset 14, so a shorter chunk cannot hold it.
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      pcm = le16(body) == 1;
      wav.channels = static_cast<int>(le16(body + 2));
      wav.sampleRate = static_cast<int>(le32(body + 4));
      wav.bits = static_cast<int>(le16(body + 14));
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      // pcm is still false if no fmt chunk came first, so that order is required.
      if (!pcm || wav.bits != 16 || size % 2) return std::nullopt;
      for (size_t i = 0; i < size; i += 2) wav.samples.push_back(static_cast<int16_t>(le16(body + i)));
      return wav;
    }
    // Chunks start on even offsets: a 5-byte body is followed by one pad byte, so the step is 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace artgen::testing
