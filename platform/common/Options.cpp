/*
 * Holds the two help texts and turns argv into an Options. parseOptions() starts from the struct's
 * defaults and walks the arguments once: a plain flag sets its field, the other names take the
 * following argument as their value, and numbers go through parseWhole(). The first bad argument
 * ends the parse with `error` set and no Options returned; an option given twice keeps its later
 * value.
 */
#include "platform/common/Options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ts {

const char* usageText() {
  return "usage: twinsight [--headless] [--storage DIR] [--data DIR] [--lang CODE]\n"
         "                 [--platform android|ios] [--network on|off] [--seed N]\n"
         "                 [--promo-base URL] [--config FILE] [--script FILE|-] [--frames N]\n"
         "                 [--state FILE] [--cannot-close]\n"
         "       twinsight --help | -h | --version\n";
}

const char* helpText() {
  return "\n"
         "Twinsight, a spot-the-difference puzzle game. Without options it opens a window.\n"
         "\n"
         "  --headless         no window and no sound: run a script of commands (automation)\n"
         "  --storage DIR      the folder of the save and the play log (see below)\n"
         "  --data DIR         the content pack (default: data/ beside the program, else\n"
         "                     ../share/twinsight from the program's folder)\n"
         "  --lang CODE        the language, two letters (default: the system's)\n"
         "  --platform P       behave as on android (default) or ios\n"
         "  --network on|off   whether the network is up (default: as the machine says)\n"
         "  --seed N           the random source's seed (default 1)\n"
         "  --promo-base URL   where the promotion screens read their feeds\n"
         "  --config FILE      deployment settings instead of the pack's deploy.ini\n"
         "  --script FILE|-    headless: the commands to run, - for standard input\n"
         "  --frames N         headless: frames to run after the script\n"
         "  --state FILE       headless: write the game's state there at the end\n"
         "  --cannot-close     run as on a web page, which cannot close itself (no exit button)\n"
         "  -h, --help         this text\n"
         "  --version          the version\n"
         "\n"
         "Saves and logs: save.ini (the progress) and analytics.jsonl (the log of play)\n"
         "live in $XDG_DATA_HOME/Twinsight/Twinsight/, by default\n"
         "~/.local/share/Twinsight/Twinsight/. A headless run uses a fresh temporary\n"
         "folder, removed at the end, unless --storage names one. Messages go to\n"
         "standard error.\n";
}

namespace {
// Reads a decimal number that must run to the end of `s`. strtoll leaves `end` at the first
// character it did not use, so "12x" fails with `end` on the x, and "" fails because `end` never
// left `s`. errno is cleared first, since strtoll sets it on overflow but does not reset it on
// success.
bool parseWhole(const char* s, long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s, &end, 10);
  return errno == 0 && end != s && *end == '\0';
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like and steps `i` past it: "--script -" gets "-",
    // and "--storage --headless" names a folder "--headless". An option in last place gets null,
    // with `error` set.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--cannot-close") {
      o.canClose = false;
      continue;
    }
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument after --help still fails the whole parse.
      o.help = true;
      continue;
    }
    if (a == "--version") {
      o.version = true;
      continue;
    }
    const char* v = nullptr;
    if (a == "--storage" || a == "--data" || a == "--lang" || a == "--platform" || a == "--network" || a == "--seed" ||
        a == "--promo-base" || a == "--config" || a == "--script" || a == "--frames" || a == "--state") {
      // The name is checked before its value is taken, so an unknown option in last place is
      // reported as unknown, not as lacking a value. A new option with a value must be named here
      // as well as in the chain below.
      if (!(v = value())) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
    long long n = 0;
    if (a == "--storage")
      o.storage = v;
    else if (a == "--data")
      o.data = v;
    else if (a == "--lang")
      o.lang = v;
    else if (a == "--promo-base")
      o.promoBase = v;
    else if (a == "--config")
      o.config = v;
    else if (a == "--script")
      o.script = v;
    else if (a == "--state")
      o.stateFile = v;
    else if (a == "--platform") {
      // Only these exact lower-case words match. In the error return the comma operator sets
      // `error` first, then yields nullopt.
      if (!std::strcmp(v, "android"))
        o.platform = PlatformType::Android;
      else if (!std::strcmp(v, "ios"))
        o.platform = PlatformType::IOS;
      else
        return error = "--platform takes android or ios", std::nullopt;
    } else if (a == "--network") {
      if (!std::strcmp(v, "on"))
        o.network = true;
      else if (!std::strcmp(v, "off"))
        o.network = false;
      else
        return error = "--network takes on or off", std::nullopt;
    } else if (a == "--seed") {
      // Negatives are refused before the cast, which would turn -1 into the largest uint64_t; 0 is
      // accepted.
      if (!parseWhole(v, n) || n < 0) return error = "--seed takes a whole number", std::nullopt;
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--frames") {
      if (!parseWhole(v, n) || n < 0) return error = "--frames takes a whole number", std::nullopt;
      o.frames = static_cast<long>(n);
    }
  }
  return o;
}

}  // namespace ts
