// Twinsight: a spot-the-difference puzzle game.
#include <cstdio>

#include "game/GameSetup.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Options.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = ts::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "twinsight: %s\n%s", error.c_str(), ts::usageText());
    return 2;
  }
  return options->headless ? ts::runHeadless(*options, ts::registerGame) : ts::runDesktop(*options, ts::registerGame);
}
