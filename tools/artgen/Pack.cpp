#include "tools/artgen/Pack.h"

#include <filesystem>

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

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

}  // namespace

bool writeSprites(const fs::path& packDir, std::string* error) {
  if (!makeDir(packDir / "ui", error) || !makeDir(packDir / "manifest", error)) return false;
  IniWriter ini("UI sprites, written by artgen (see docs/art.md)");
  for (const SpriteDef& s : allSprites()) {
    const auto strip = renderStrip(s);
    if (!strip->writePng(packDir / s.file())) return fail(error, "cannot write " + (packDir / s.file()).string());
    ini.section("sprite:" + s.name);
    ini.key("file", s.file());
    ini.key("frames", s.frames);
    ini.key("xorig", s.xorig);
    ini.key("yorig", s.yorig);
  }
  if (!ini.save(packDir / "manifest" / "ui.ini")) return fail(error, "cannot write manifest/ui.ini");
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

bool writeFonts(const fs::path& packDir, const FontFiles& fonts, std::string* error) {
  if (!makeDir(packDir / "manifest", error)) return false;
  IniWriter ini("Fonts: system font files found by artgen through fontconfig");
  struct Entry {
    const char* name;
    const std::string* file;
    int size;
  };
  // font0 small text, font1 labels and counters, font4 the level banner's number.
  const Entry entries[] = {{"font0", &fonts.regular, 18}, {"font1", &fonts.bold, 24}, {"font4", &fonts.bold, 64}};
  for (const Entry& e : entries) {
    ini.section(std::string("font:") + e.name);
    ini.key("file", *e.file);
    ini.key("size", e.size);
    ini.key("fallback", fonts.cjk);
  }
  if (!ini.save(packDir / "manifest" / "fonts.ini")) return fail(error, "cannot write manifest/fonts.ini");
  return true;
}

}  // namespace artgen
