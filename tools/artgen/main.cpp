// artgen: draws the game's UI art, synthesizes its sounds and points its
// fonts at the system's font files, writing them into a content pack.
//
//   artgen PACK_DIR          write ui/, sounds/, their manifests, promo/ and web/ (the web app's icons)
//   artgen --sheet FILE.png  write the contact sheet of the UI art
//   artgen --icons DIR       write the game's icon in each size, DIR/NxN/apps/twinsight.png
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "tools/artgen/AppIcons.h"
#include "tools/artgen/FontFiles.h"
#include "tools/artgen/Pack.h"
#include "tools/artgen/Promo.h"
#include "tools/artgen/Text.h"

int main(int argc, char** argv) {
  const bool sheet = argc == 3 && std::strcmp(argv[1], "--sheet") == 0;
  const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
  if (argc != 2 && !sheet && !icons) {
    std::fprintf(stderr, "usage: artgen PACK_DIR | artgen --sheet FILE.png | artgen --icons DIR\n");
    return 2;
  }
  std::string error;
  if (icons) {
    // The icon draws no text, so it needs no fonts.
    if (artgen::writeAppIcons(argv[2], "twinsight", &error)) return 0;
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  const auto fonts = artgen::FontFiles::find(&error);
  if (!fonts) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  artgen::text::useFonts(*fonts);
  bool ok;
  if (sheet) {
    ok = artgen::writeSheet(argv[2], &error);
  } else {
    // The music takes as long as all the art, so it is made alongside.
    std::string soundError;
    bool soundsOk = false;
    std::thread sounds([&] { soundsOk = artgen::writeSounds(argv[1], &soundError); });
    ok = artgen::writeFonts(argv[1], *fonts, &error) && artgen::writeSprites(argv[1], &error) &&
         artgen::writePromo(argv[1], &error) && artgen::writeWebIcons(argv[1], &error);
    sounds.join();
    if (ok && !soundsOk) {
      ok = false;
      error = soundError;
    }
  }
  if (!ok) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
