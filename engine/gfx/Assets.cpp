/*
 * Keeps the content pack's sprites, sounds and fonts in maps by name, filled from .ini manifests,
 * and takes in pictures that arrive at run time. loadPack sets the data directory and hands each
 * manifest in turn to readManifest, which resolves paths and reads only image and sound headers.
 * Sprites are owned by name, with a second index of raw pointers by id that must change in step
 * with it. Network pictures come in through adoptPicture under a byte budget, leave through
 * releasePicture, and are freed at dropReleased. Fonts are only recorded at load; font() opens
 * them on demand and closeFonts() returns them to that state.
 */
#include "engine/gfx/Assets.h"

#include <SDL.h>
#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/gfx/PictureDecoder.h"

namespace ts {

namespace {

namespace fs = std::filesystem;

uint32_t be32(const unsigned char* p) {
  // The casts come first because a byte promotes to signed int, where a shift by 24 could reach
  // the sign bit.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Width and height from a PNG's header, without decoding it.
bool pngSize(const std::string& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24];
  // 24 bytes cover the signature (8), the chunk length and type (4 + 4), then width and height (4
  // + 4); a shorter file is refused.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, sig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  w = static_cast<int>(be32(head + 16));
  h = static_cast<int>(be32(head + 20));
  // A stored size of 2^31 or more turns negative in the casts above, so the check for > 0 refuses
  // it too.
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Length of a PCM WAV file in frames of the game, from its header.
int wavFrames(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
    return 0;
  uint32_t byteRate = 0;
  // The bound ends the scan of a file made of endless small chunks; the length is then unknown, 0.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0;
    const uint32_t size = le32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      byteRate = le32(fmt + 8);
      // 16 bytes are already read, and RIFF pads odd chunks to an even length: size 18 skips 2
      // more, size 17 skips 1 plus the pad byte.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      if (byteRate == 0) return 0;
      // Bytes over bytes per second, times 60, rounded to nearest: 88200 bytes at 176400 a second
      // is half a second, so 30. A data chunk that comes before "fmt " has no rate yet and gives
      // 0.
      return static_cast<int>((static_cast<double>(size) / byteRate) * 60.0 + 0.5);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

// A file pattern must hold exactly one whole-number conversion (%d, %03d).
bool safePattern(const std::string& p) {
  int conversions = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] != '%') continue;
    // "%%" is a literal percent sign and does not count as a conversion.
    if (i + 1 < p.size() && p[i + 1] == '%') {
      ++i;
      continue;
    }
    // At most two digits may stand between '%' and 'd': "%03d" passes, while "%100d" stops at its
    // third digit and is refused, as is "%s".
    size_t j = i + 1;
    while (j < p.size() && std::isdigit(static_cast<unsigned char>(p[j])) && j - i <= 2) ++j;
    if (j >= p.size() || p[j] != 'd') return false;
    ++conversions;
    i = j;
  }
  return conversions == 1;
}

std::string resolve(const fs::path& dir, const std::string& file) {
  if (!file.empty() && file[0] == '/') return file;
  return (dir / file).string();
}

}  // namespace

Assets::Assets() = default;
Assets::~Assets() = default;

bool Assets::loadPack(const fs::path& dataDir, std::vector<std::string>* problems) {
  dataDir_ = dataDir;
  std::error_code ec;
  std::vector<fs::path> files;
  // With the error code, a missing manifest directory yields no entries instead of throwing, and
  // loadPack returns false.
  for (auto& e : fs::directory_iterator(dataDir / "manifest", ec))
    if (e.path().extension() == ".ini") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the ids handed out stable, and lets the last
  // file by name win when two declare the same sound or font.
  std::sort(files.begin(), files.end());
  for (auto& f : files) readManifest(f, problems);
  return !files.empty();
}

void Assets::readManifest(const fs::path& file, std::vector<std::string>* problems) {
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(file.filename().string() + ": " + what);
  };
  CSimpleIniA ini;
  ini.SetUnicode(false);
  if (ini.LoadFile(file.c_str()) < 0) return problem("unreadable");
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  // Back to the order of the file, so that ids follow it.
  sections.sort(CSimpleIniA::Entry::LoadOrder());
  for (auto& sec : sections) {
    const std::string section = sec.pItem;
    const auto colon = section.find(':');
    // "sprite:player" splits into kind "sprite" and name "player"; only the first colon counts,
    // and sections without one are ignored.
    if (colon == std::string::npos) continue;
    const std::string kind = section.substr(0, colon), name = section.substr(colon + 1);
    auto str = [&](const char* key) { return std::string(ini.GetValue(sec.pItem, key, "")); };
    auto num = [&](const char* key, double def) { return ini.GetDoubleValue(sec.pItem, key, def); };
    if (kind == "sprite") {
      auto s = std::make_unique<Sprite>(name, freshId());
      const int frames = std::clamp(static_cast<int>(num("frames", 1)), 1, 10000);
      if (!str("pattern").empty()) {
        const std::string pattern = str("pattern");
        const int w = static_cast<int>(num("width", 0)), h = static_cast<int>(num("height", 0));
        // A pattern's images are not opened here, so the manifest has to give their size.
        if (!safePattern(pattern) || w <= 0 || h <= 0) {
          problem(name + ": bad pattern, width or height");
          continue;
        }
        s->setPattern(resolve(dataDir_, pattern), static_cast<int>(num("first", 0)), frames, w, h);
      } else {
        const std::string path = resolve(dataDir_, str("file"));
        // The file's own size; a build that fetches the file later (the web
        // build) names the size in the manifest instead.
        const int namedW = static_cast<int>(num("width", 0)), namedH = static_cast<int>(num("height", 0));
        int w = 0, h = 0;
        // A file that exists is measured even if the manifest names a size; named sizes obey the
        // same 16384 limit as pngSize.
        const bool named =
            !std::filesystem::exists(path) && namedW > 0 && namedH > 0 && namedW <= 16384 && namedH <= 16384;
        if (named) w = namedW, h = namedH;
        if (!named && !pngSize(path, w, h)) {
          problem(name + ": missing or not a PNG: " + path);
          continue;
        }
        s->setStrip(path, frames, w, h);
      }
      s->setOrigin(num("xorig", 0), num("yorig", 0));
      // The raw pointer is taken before the move below empties s; the sprite itself stays at the
      // same address.
      byId_[s->id()] = s.get();
      sprites_[name] = std::move(s);
    } else if (kind == "sound") {
      addSound(name, resolve(dataDir_, str("file")));
    } else if (kind == "font") {
      std::vector<std::string> fallbacks;
      if (!str("fallback").empty()) fallbacks.push_back(resolve(dataDir_, str("fallback")));
      addFont(name, resolve(dataDir_, str("file")), static_cast<int>(num("size", 16)), fallbacks);
    }
  }
}

const Sprite* Assets::sprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite* Assets::spriteById(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const Sprite* Assets::addPicture(std::string name, SDL_Surface* surface, int frames, double xo, double yo, int id) {
  if (id == 0) id = freshId();
  auto s = std::make_unique<Sprite>(name, id);
  s->setPicture(surface, frames);
  s->setOrigin(xo, yo);
  Sprite* raw = s.get();
  // The old holder of this id goes before the new sprite is stored: with the same name on both,
  // erasing afterwards would remove the new one.
  if (auto old = byId_.find(id); old != byId_.end()) sprites_.erase(old->second->name());
  byId_[id] = raw;
  sprites_[name] = std::move(s);
  return raw;
}

void Assets::adoptPicture(int id, SDL_Surface* surface) {
  // Released while still on its way: the note is used up and the surface freed, without touching
  // the byte count.
  if (unwanted_.erase(id)) {
    SDL_FreeSurface(surface);
    return;
  }
  auto bytes = [](const SDL_Surface* p) { return p ? static_cast<size_t>(p->pitch) * static_cast<size_t>(p->h) : 0; };
  // A pitch of 8192 and a height of 2048 make 16777216 bytes, exactly the budget, so that picture
  // stays whole if nothing else is held. A longer side of 128 may still be halved to 64; 127 would
  // give 63 and is kept.
  while (surface && networkBytes_ + bytes(surface) > kNetworkPictureBudget &&
         std::max(surface->w, surface->h) / 2 >= kSmallestNetworkPicture)
    surface = halvedPicture(surface);
  if (!surface) return;
  // A second arrival under the same id replaces the first, whose bytes must not be counted twice.
  if (auto old = networkSizes_.find(id); old != networkSizes_.end()) networkBytes_ -= old->second;
  networkSizes_[id] = bytes(surface);
  networkBytes_ += bytes(surface);
  addPicture("@picture" + std::to_string(id), surface, 1, 0, 0, id);
}

void Assets::releasePicture(int id) {
  if (id <= 0) return;  // the pack's own sprites count down and stay
  auto found = byId_.find(id);
  if (found == byId_.end()) {
    unwanted_.insert(id);
    return;
  }
  // Looked up before the id entry is erased, since the name is reached through it.
  auto sprite = sprites_.find(found->second->name());
  byId_.erase(found);
  if (auto held = networkSizes_.find(id); held != networkSizes_.end()) {
    networkBytes_ -= held->second;
    networkSizes_.erase(held);
  }
  if (sprite == sprites_.end()) return;
  // Ownership moves to released_, so sprite pointers in a recorded DrawList stay valid until
  // dropReleased().
  released_.push_back(std::move(sprite->second));
  sprites_.erase(sprite);
}

void Assets::dropReleased() { released_.clear(); }

const SoundAsset* Assets::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

void Assets::addSound(std::string name, std::string file) {
  // Measured before the path is moved into the entry.
  const int frames = wavFrames(file);
  sounds_[name] = SoundAsset{name, std::move(file), frames};
}

void Assets::addFont(std::string name, std::string file, int size, std::vector<std::string> fallbacks) {
  FontEntry e;
  e.file = std::move(file);
  e.size = size;
  e.fallbacks = std::move(fallbacks);
  fonts_[std::move(name)] = std::move(e);
}

Font* Assets::font(std::string_view name) {
  auto it = fonts_.find(name);
  if (it == fonts_.end()) return nullptr;
  FontEntry& e = it->second;
  if (!e.tried) {
    e.font = Font::open(e.file, e.size, e.fallbacks);
    std::error_code ec;
    // A file that exists but does not open counts as tried and is not attempted again; only an
    // absent one is retried and noted.
    e.tried = e.font || std::filesystem::exists(e.file, ec);
    if (!e.tried) askedForMissing_ = true;
  }
  return e.font.get();
}

}  // namespace ts

namespace ts {

// Destroys the Font objects, so pointers font() gave out earlier end here. Clearing tried is what
// lets font() open them again.
void Assets::closeFonts() {
  for (auto& [name, e] : fonts_) {
    e.font.reset();
    e.tried = false;
  }
}

}  // namespace ts
