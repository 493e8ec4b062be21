/*
 * Plays a script against the runtime one line at a time. run() reads a line, command() splits it,
 * looks its name up in the table, parses the remaining words into Args and calls the handler.
 * Handlers change the shared input_ or the host's services, and those that let the game advance do
 * so through frame(), the one place that runs a frame and checks for failures. A failure sets
 * failed_ through fail(), and that flag alone decides the exit code; a false return by itself only
 * stops the run.
 */
#include "platform/headless/Automation.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/ui/Dialogs.h"
#include "platform/common/Host.h"
#include "platform/common/Termination.h"
#include "platform/headless/OutputFile.h"

namespace ts {

namespace {

using Words = std::span<const std::string>;
using Args = Automation::Args;

// A '#' cuts the line even inside a word: "open a#b" gives "open" and "a". Without one, find()
// returns npos and substr keeps the whole line.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A finite number; "nan", "inf" and out-of-range values are not coordinates.
bool number(const std::string& s, double& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // The first test rejects text with no number at its start, the second trailing characters such
  // as "12x". An overflow comes back from strtod as infinity and fails isfinite.
  return end != s.c_str() && *end == '\0' && std::isfinite(out);
}

// A whole number from 0 to `max`; one that overflows is an error, not the
// largest value (which would make `wait` or `until` run all but forever).
bool whole(const std::string& s, long& out, long max = LONG_MAX) {
  // strtol would skip leading blanks and take a sign, so the first character has to be a digit.
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(s.c_str(), &end, 10);
  return *end == '\0' && errno != ERANGE && out >= 0 && out <= max;
}

bool onOff(const std::string& s, bool& on) {
  if (s != "on" && s != "off") return false;
  on = s == "on";
  return true;
}

bool noArgs(Words w, Args&) { return w.empty(); }
bool anyArgs(Words, Args&) { return true; }
bool oneWord(Words w, Args& a) {
  a.words.assign(w.begin(), w.end());
  return w.size() == 1;
}
bool point(Words w, Args& a) { return w.size() == 2 && number(w[0], a.x) && number(w[1], a.y); }
bool frameCount(Words w, Args& a) { return w.size() == 1 && whole(w[0], a.count); }
// SCREEN [max N]
bool screenAndMax(Words w, Args& a) {
  // The min keeps the range inside an empty list, since the words are copied before their count is
  // checked.
  a.words.assign(w.begin(), w.begin() + std::min<size_t>(w.size(), 1));
  // Stands unless "max N" replaces it, so a plain "until SCREEN" gives up after 3600 frames.
  a.count = 3600;
  return w.size() == 1 || (w.size() == 3 && w[1] == "max" && whole(w[2], a.count));
}
bool yesNo(Words w, Args& a) {
  if (w.size() != 1 || (w[0] != "yes" && w[0] != "no")) return false;
  a.on = w[0] == "yes";
  return true;
}
bool onOffArg(Words w, Args& a) { return w.size() == 1 && onOff(w[0], a.on); }
bool adsArgs(Words w, Args& a) {
  if (w.size() != 2 || (w[0] != "interstitial" && w[0] != "video") || !onOff(w[1], a.on)) return false;
  a.words = {w[0]};
  return true;
}
// ID NAME AMOUNT, where AMOUNT stays text when it is not a number.
bool socialArgs(Words w, Args& a) {
  // Only ID has to be a number here; runSocial decides whether AMOUNT is one.
  if (w.size() != 3 || !number(w[0], a.x)) return false;
  a.words.assign(w.begin(), w.end());
  return true;
}
// [max MS]; the wait is handed on as an int of milliseconds.
bool settleArgs(Words w, Args& a) {
  a.count = 5000;
  // The INT_MAX limit is what keeps runSettle's cast to int from changing the value.
  return w.empty() || (w.size() == 2 && w[0] == "max" && whole(w[1], a.count, INT_MAX));
}

}  // namespace

// The script commands: name, the message when the words do not parse, the
// parser of the words, and what the command does.
std::span<const Automation::Command> Automation::commands() {
  // Static, because the returned span points into the table and outlives this call.
  static constexpr Command kCommands[] = {
      {"wait", "wait takes a frame count", frameCount, &Automation::runWait},
      {"until", "until takes SCREEN [max N]", screenAndMax, &Automation::runUntil},
      {"open", "open takes the name of a screen", oneWord, &Automation::runOpen},
      {"down", "down takes X Y", point, &Automation::runDown},
      {"move", "move takes X Y", point, &Automation::runMove},
      {"up", "up takes nothing", noArgs, &Automation::runUp},
      {"tap", "tap takes X Y", point, &Automation::runTap},
      {"back", "back takes nothing", anyArgs, &Automation::runBack},
      {"answer", "answer takes yes or no", yesNo, &Automation::runAnswer},
      {"network", "network: expected on or off", onOffArg, &Automation::runNetwork},
      {"ads", "ads takes interstitial|video on|off", adsArgs, &Automation::runAds},
      {"social", "social takes ID NAME AMOUNT", socialArgs, &Automation::runSocial},
      {"settle", "settle takes [max MS]", settleArgs, &Automation::runSettle},
      {"screenshot", "screenshot takes a file name", oneWord, &Automation::runScreenshot},
      {"state", "state takes a file name", oneWord, &Automation::runState},
      {"quit", "quit takes nothing", anyArgs, &Automation::runQuit},
  };
  return kCommands;
}

Automation::Automation(Runtime& rt, Host& host, ScriptedDialogs& dialogs, Screenshot screenshot)
    : rt_(rt), host_(host), dialogs_(dialogs), screenshot_(std::move(screenshot)) {}

// Returns false so that a handler can report and stop in one statement. The line number advances
// only in run(), not when command() is called directly.
bool Automation::fail(const std::string& message) {
  std::fprintf(stderr, "script line %d: %s\n", line_, message.c_str());
  failed_ = true;
  return false;
}

bool Automation::frame() {
  if (terminationRequested()) return false;
  rt_.runFrame(input_);
  // The back key lasts a single frame, while the pointer's position and button stay as they are
  // until a command changes them.
  input_.back = false;
  // Failures are looked at before the end of the game, so a check that fails in the last frame
  // still gives exit code 2.
  if (!rt_.failedCheck().empty()) return fail(rt_.failedCheck());
  if (dialogs_.failed()) return fail(dialogs_.failure());
  return !rt_.ended();
}

bool Automation::frames(long n) {
  for (long i = 0; i < n; ++i)
    if (!frame()) return false;
  return true;
}

std::string Automation::saveState(const std::filesystem::path& file) {
  std::string error;
  {
    // The inner block frees this text before malloc_trim runs below, so its memory can be handed
    // back too.
    const std::string text = rt_.state().dump() + '\n';
    error = replaceOutputFile(file, [&](const std::filesystem::path& tmp) {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out << text;
      // Closing flushes what is still buffered, so a write error at that point shows in fail().
      out.close();
      return !out.fail();
    });
  }
  // The state of a long run is a tree of many small blocks, all freed by now;
  // glibc keeps them in the heap unless asked, and a state every few levels
  // would leave the largest one's worth behind for good.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  return error;
}

// Unlike the script's `state` command, a failure here is only printed: failed_ stays clear and the
// exit code is unaffected.
bool Automation::writeState(const std::filesystem::path& file) {
  const std::string error = saveState(file);
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  return error.empty();
}

int Automation::run(std::istream& in) {
  // The flags are tested before getline, so after `quit` no further line is waited for on an
  // interactive stream.
  for (std::string line; !quit_ && !failed_ && !rt_.ended() && !terminationRequested() && std::getline(in, line);) {
    ++line_;
    if (!command(line)) break;
  }
  return failed_ ? 2 : 0;
}

bool Automation::command(const std::string& line) {
  const auto w = words(line);
  // Blank and comment-only lines count as success.
  if (w.empty()) return true;
  for (const Command& c : commands()) {
    if (c.name != w[0]) continue;
    Args args;
    if (!c.parse(Words(w).subspan(1), args)) return fail(std::string(c.usage));
    return (this->*c.run)(args);
  }
  return fail("unknown command '" + w[0] + "'");
}

// --- The commands --------------------------------------------------------

void Automation::moveTo(double x, double y) {
  // The headless display has the size of the screen, so both positions take the same numbers.
  input_.x = input_.deviceX = x;
  input_.y = input_.deviceY = y;
}

bool Automation::runWait(const Args& a) { return frames(a.count); }

// A screen opened as the game's own navigation would open it.
bool Automation::runOpen(const Args& a) {
  if (!rt_.roomDefined(a.words[0])) return fail("open takes the name of a screen");
  rt_.gotoRoom(a.words[0]);
  return frame();
}

bool Automation::runUntil(const Args& a) {
  const std::string& screen = a.words[0];
  // The screen is tested before each frame, so being there already costs none. With "max 2" it is
  // tested after 0, 1 and 2 frames, and the third miss fails.
  for (long i = 0; rt_.roomName() != screen; ++i) {
    if (i >= a.count)
      return fail("screen " + screen + " not reached in " + std::to_string(a.count) + " frames (on " + rt_.roomName() +
                  ")");
    if (!frame()) return false;
  }
  return true;
}

bool Automation::runDown(const Args& a) {
  moveTo(a.x, a.y);
  // Stays pressed through later frames until `up` or the end of a `tap`, so `down`, `move`, `up`
  // makes a drag.
  input_.down = true;
  return frame();
}

bool Automation::runMove(const Args& a) {
  moveTo(a.x, a.y);
  return frame();
}

bool Automation::runUp(const Args&) {
  input_.down = false;
  return frame();
}

// Takes two frames, one pressed and one released, so that the game sees both changes.
bool Automation::runTap(const Args& a) {
  moveTo(a.x, a.y);
  input_.down = true;
  if (!frame()) return false;
  input_.down = false;
  return frame();
}

bool Automation::runBack(const Args&) {
  input_.back = true;
  return frame();
}

bool Automation::runAnswer(const Args& a) {
  // Runs no frame, like `network`, `ads`, `social` and `settle`: the effect waits for the next
  // command that advances the game.
  dialogs_.queueAnswer(a.on);
  return true;
}

bool Automation::runNetwork(const Args& a) {
  host_.device->setNetwork(a.on);
  return true;
}

bool Automation::runAds(const Args& a) {
  // adsArgs lets only two names through, so anything else here is "video".
  if (a.words[0] == "interstitial")
    host_.ads.setInterstitialReady(a.on);
  else
    host_.video.setAvailable(a.on);
  return true;
}

bool Automation::runSocial(const Args& a) {
  AsyncEvent ev;
  ev.kind = AsyncEvent::Kind::Social;
  ev.fields["id"] = a.x;
  ev.fields["currname"] = a.words[1];
  double amount = 0;
  // "10" is stored as the number 10, "ten" as text.
  if (number(a.words[2], amount))
    ev.fields["curramount"] = amount;
  else
    ev.fields["curramount"] = a.words[2];
  rt_.postAsync(std::move(ev));
  return true;
}

bool Automation::runSettle(const Args& a) {
  host_.http->waitIdle(static_cast<int>(a.count));
  return true;
}

bool Automation::runScreenshot(const Args& a) {
  const std::string error = replaceOutputFile(a.words[0], screenshot_);
  return error.empty() ? true : fail(error);
}

bool Automation::runState(const Args& a) {
  const std::string error = saveState(a.words[0]);
  return error.empty() ? true : fail(error);
}

bool Automation::runQuit(const Args&) {
  // Returning true keeps this from looking like a stop on error; run() ends on the flag.
  quit_ = true;
  return true;
}

}  // namespace ts
