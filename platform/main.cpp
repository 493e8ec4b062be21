// Twinsight: a spot-the-difference puzzle game.
#include <cstdio>

#include "game/GameSetup.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Options.h"

#ifndef TS_VERSION
#error "TS_VERSION is the project's version, set by the build"
#endif

int main(int argc, char** argv) {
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
