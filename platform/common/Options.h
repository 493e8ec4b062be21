// The command line of the game binary (docs/automation.md lists it).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/Device.h"

namespace ts {

struct Options {
  bool help = false;     // --help, -h: print the usage and end
  bool version = false;  // --version: print the version and end
  bool headless = false;
  std::string storage;  // "" = the default folder (headless: a fresh temporary one)
  std::string data;     // "" = data/ beside the binary
  std::optional<std::string> lang;
  PlatformType platform = PlatformType::Android;
  std::optional<bool> network;
  bool canClose = true;  // false where the game cannot close itself (a web page)
  uint64_t seed = 1;
  std::string promoBase;
  std::string config;  // "" = the pack's deploy.ini
  std::string script;  // "" none, "-" standard input
  long frames = 0;     // frames to run after the script
  std::string stateFile;
};

// Parses argv. On a bad argument returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The one-paragraph synopsis (also shown after a bad argument), and what
// --help adds to it: each option, and where saves and logs live.
const char* usageText();
const char* helpText();

}  // namespace ts
