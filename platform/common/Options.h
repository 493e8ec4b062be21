// The command line of the game binary (docs/automation.md lists it).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/Device.h"

namespace ts {

struct Options {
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
const char* usageText();

}  // namespace ts
