/*
 * Turns built levels into files under one output directory: three PNGs per level, then a table, a
 * credits list and a sprite manifest for the whole set. The text builders only return strings; the
 * two write functions at the end put things on disk and report failure as false. Picture names,
 * credits and the manifest's frame pattern must agree on the three-digit level number.
 */
#include "tools/levelgen/PackWriter.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tools/levelgen/PngWriter.h"

namespace ts::levelgen {

namespace {
// Pads with zeros to at least three digits, so 7 gives "007", matching the %03d in manifestText.
std::string number3(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

bool writeText(const std::string& path, const std::string& text) {
  return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
}  // namespace

void runParallel(int count, int threads, const std::function<void(int)>& job) {
  std::atomic<int> next{0};
  auto worker = [&] {
    // Each next++ hands an index to just one thread, so threads that finish early simply take more
    // of the work.
    for (int i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 4 threads means 3 here, and 0 or 1 runs
  // everything on the caller.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
}

std::string tableText(const std::vector<LevelRecord>& levels) {
  std::ostringstream out;
  out << "# Level table: level, then for differences 1 to 5 the top spot x y and the\n"
         "# bottom spot x y, in screen pixels (top copy at y 8, bottom copy at y 312).\n";
  for (const auto& l : levels) {
    out << l.level;
    for (const auto& s : l.spots) out << ' ' << s.topX << ' ' << s.topY << ' ' << s.bottomX << ' ' << s.bottomY;
    out << '\n';
  }
  return out.str();
}

std::string creditsText(const std::vector<LevelRecord>& levels, const std::string& site) {
  std::ostringstream out;
  // Only the link loses its trailing slashes, so that "/levels/" joins with a single one; the site
  // column keeps the text as given.
  std::string base = site;
  while (!base.empty() && base.back() == '/') base.pop_back();
  for (const auto& l : levels)
    out << l.level << '\t' << site << '\t' << "Twinsight levelgen (" << l.theme << ")\t" << base << "/levels/"
        << number3(l.level) << '\n';
  return out.str();
}

std::string manifestText() {
  std::ostringstream out;
  out << "; The level pictures (levelgen). A bottom frame holds only what differs from the\n"
         "; top copy and is transparent elsewhere: draw the top frame, then the bottom one over it.\n";
  auto pattern = [&](const char* name, const char* file, int w, int h) {
    out << "\n[sprite:" << name << "]\npattern = levels/%03d_" << file << ".png\nfirst = 1\nframes = " << kLevelCount
        << "\nwidth = " << w << "\nheight = " << h << "\nxorig = 0\nyorig = 0\n";
  };
  pattern("sLevelTop", "top", kCopyWidth, kCopyHeight);
  pattern("sLevelBottom", "bottom", kCopyWidth, kCopyHeight);
  pattern("sLevelThumb", "thumb", kThumbWidth, kThumbHeight);
  return out.str();
}

bool writeLevelPictures(const BuiltLevel& level, const std::string& dir) {
  std::error_code ec;
  // A failure here goes into ec instead of throwing; it then shows as a file that cannot be
  // opened.
  std::filesystem::create_directories(dir + "/levels", ec);
  const std::string stem = dir + "/levels/" + number3(level.level);
  const Image thumb = renderImage(level.top, kThumbWidth, kThumbHeight);
  return writeFile(stem + "_top.png", encodePng(level.topImage)) &&
         writeFile(stem + "_bottom.png", encodePatchPng(level.topImage, level.bottomImage)) &&
         writeFile(stem + "_thumb.png", encodePalettePng(thumb));
}

bool writeLevelIndex(const std::vector<LevelRecord>& levels, const std::string& dir, const std::string& site) {
  std::error_code ec;
  std::filesystem::create_directories(dir + "/levels", ec);
  std::filesystem::create_directories(dir + "/manifest", ec);
  return writeText(dir + "/levels/table.txt", tableText(levels)) &&
         writeText(dir + "/levels/credits.txt", creditsText(levels, site)) &&
         writeText(dir + "/manifest/levels.ini", manifestText());
}

}  // namespace ts::levelgen
