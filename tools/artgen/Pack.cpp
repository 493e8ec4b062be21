/*
 * Fills the pack folder with sprites, web icons, sounds and fonts, one function for each kind.
 * Each creates the folders it needs, writes its files and stops with false and a message on
 * failure. Sprites, sounds and fonts also get an ini manifest, saved last, so a failed run returns
 * before its manifest is written. Only the sprites are drawn on several threads; their manifest is
 * built after those threads have joined.
 */
#include "tools/artgen/Pack.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/IniWriter.h"
#include "tools/artgen/sound/SoundBank.h"
#include "tools/artgen/sound/Synth.h"
#include "tools/artgen/sound/Wav.h"
#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

bool makeDir(const fs::path& dir, std::string* error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec) return true;
  if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
  return false;
}

// Sets the message and yields false, so a caller can report and return in one statement. A null
// error drops the message.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

}  // namespace

bool writeSprites(const fs::path& packDir, std::string* error) {
  if (!makeDir(packDir / "ui", error) || !makeDir(packDir / "manifest", error)) return false;
  const std::vector<SpriteDef> sprites = allSprites();
  // Every sprite is drawn on its own canvas, so they are drawn side by side
  // on all cores; each one's bytes do not depend on the others.
  std::vector<char> written(sprites.size(), 0);
  // The counter is shared by all workers: next++ hands each index to exactly one of them, and a
  // worker stops once its index reaches sprites.size(). Results go into a vector of char rather
  // than bool, because vector<bool> packs neighbours into shared bytes that threads must not write
  // at the same time.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < sprites.size(); i = next++)
      written[i] = renderStrip(sprites[i])->writePng(packDir / sprites[i].file()) ? 1 : 0;
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1, and
  // caps a 32-core machine at 8.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread is a worker too: 8 workers means 7 new threads
  // plus the work() call below.
  for (unsigned k = 1; k < workers; ++k) pool.emplace_back(work);
  work();
  // The joins must come before written is read, and they keep the captured locals alive until
  // every thread is done.
  for (auto& t : pool) t.join();
  IniWriter ini("UI sprites, written by artgen (see docs/art.md)");
  // Sections follow the catalogue's order, whichever thread finished first. A failed sprite is
  // reported here, after the others have been tried.
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteDef& s = sprites[i];
    if (!written[i]) return fail(error, "cannot write " + (packDir / s.file()).string());
    ini.section("sprite:" + s.name);
    ini.key("file", s.file());
    ini.key("frames", s.frames);
    ini.key("xorig", s.xorig);
    ini.key("yorig", s.yorig);
  }
  if (!ini.save(packDir / "manifest" / "ui.ini")) return fail(error, "cannot write manifest/ui.ini");
  return true;
}

bool writeWebIcons(const fs::path& packDir, std::string* error) {
  if (!makeDir(packDir / "web", error)) return false;
  struct WebIcon {
    const char* file;
    int size;
    IconShape shape;
  };
  const WebIcon icons[] = {{"icon-192.png", 192, IconShape::Rounded},
                           {"icon-512.png", 512, IconShape::Rounded},
                           {"icon-maskable-192.png", 192, IconShape::FullBleed},
                           {"icon-maskable-512.png", 512, IconShape::FullBleed},
                           {"apple-touch-icon.png", 180, IconShape::FullBleed}};
  for (const WebIcon& i : icons) {
    Canvas c(i.size, i.size, i.shape == IconShape::FullBleed);
    // Maps kAppIconSize drawing units onto the canvas's full width, so the one drawAppIcon serves
    // all three pixel sizes.
    cairo_scale(c.cr(), static_cast<double>(i.size) / kAppIconSize, static_cast<double>(i.size) / kAppIconSize);
    drawAppIcon(c.cr(), i.shape);
    if (!c.writePng(packDir / "web" / i.file)) return fail(error, "cannot write web/" + std::string(i.file));
  }
  return true;
}

bool writeSounds(const fs::path& packDir, std::string* error) {
  if (!makeDir(packDir / "sounds", error) || !makeDir(packDir / "manifest", error)) return false;
  IniWriter ini("Sounds, synthesized by artgen");
  for (const sound::SoundDef& s : sound::allSounds()) {
    if (!sound::writeWav(packDir / s.file, s.make(), sound::kRate))
      return fail(error, "cannot write " + (packDir / s.file).string());
    ini.section("sound:" + s.name);
    ini.key("file", s.file);
  }
  if (!ini.save(packDir / "manifest" / "sounds.ini")) return fail(error, "cannot write manifest/sounds.ini");
  return true;
}

// Copies one font file and its Debian licence text into the pack's fonts/
// folder; returns the pack-relative path of the copy, empty on failure.
std::string copyFont(const fs::path& packDir, const std::string& file, std::string* error) {
  const fs::path rel = fs::path("fonts") / fs::path(file).filename();
  std::error_code ec;
  fs::copy_file(file, packDir / rel, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fail(error, "cannot copy " + file + ": " + ec.message());
    return {};
  }
  const std::string licence = debianCopyrightOf(file);
  if (licence.empty()) {
    fail(error, "no Debian licence file found for " + file);
    return {};
  }
  fs::copy_file(licence, packDir / "fonts" / (fs::path(licence).parent_path().filename().string() + ".copyright"),
                fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fail(error, "cannot copy " + licence + ": " + ec.message());
    return {};
  }
  return rel.string();
}

bool writeFonts(const fs::path& packDir, const FontFiles& fonts, std::string* error) {
  if (!makeDir(packDir / "manifest", error) || !makeDir(packDir / "fonts", error)) return false;
  // The pack carries its own copies, so it works where these fonts are not installed.
  const std::string regular = copyFont(packDir, fonts.regular, error);
  const std::string bold = copyFont(packDir, fonts.bold, error);
  const std::string cjk = copyFont(packDir, fonts.cjk, error);
  // All three copies are attempted before this check, so if several fail, error holds the message
  // of the last one.
  if (regular.empty() || bold.empty() || cjk.empty()) return false;
  IniWriter ini("Fonts: copies of the system font files artgen found through fontconfig, with their licences");
  struct Entry {
    const char* name;
    const std::string* file;
    int size;
  };
  // font0 small text, font1 labels and counters, font4 the level banner's number.
  const Entry entries[] = {{"font0", &regular, 18}, {"font1", &bold, 24}, {"font4", &bold, 64}};
  for (const Entry& e : entries) {
    ini.section(std::string("font:") + e.name);
    ini.key("file", *e.file);
    ini.key("size", e.size);
    // Each entry falls back to the same CJK file, which has no section of its own.
    ini.key("fallback", cjk);
  }
  if (!ini.save(packDir / "manifest" / "fonts.ini")) return fail(error, "cannot write manifest/fonts.ini");
  return true;
}

}  // namespace artgen
