// Twinsight: a spot-the-difference puzzle game.
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "game/GameSetup.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Options.h"

#ifndef TS_VERSION
#error "TS_VERSION is the project's version, set by the build"
#endif

namespace {

// glibc raises its mmap threshold to the size of the first large block freed
// (a level's 568 KB picture), and from then on keeps every freed picture as a
// hole in the heap that a long session never gives back. Fixed at 128 KiB,
// each picture buffer is mapped on its own and returned whole when freed.
void keepPictureBuffersApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  keepPictureBuffersApart();
  std::string error;
  auto options = ts::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "twinsight: %s\n%s", error.c_str(), ts::usageText());
    return 2;
  }
  if (options->help) {
    std::printf("%s%s", ts::usageText(), ts::helpText());
    return 0;
  }
  if (options->version) {
    std::printf("twinsight %s\n", TS_VERSION);
    return 0;
  }
  return options->headless ? ts::runHeadless(*options, ts::registerGame) : ts::runDesktop(*options, ts::registerGame);
}
