#include "platform/headless/Automation.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Dialogs.h"
#include "platform/common/Host.h"

namespace ts {

namespace {
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

bool whole(const std::string& s, long& out) {
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return end != s.c_str() && *end == '\0' && out >= 0;
}
}  // namespace

Automation::Automation(Runtime& rt, Host& host, ScriptedDialogs& dialogs, Screenshot screenshot)
    : rt_(rt), host_(host), dialogs_(dialogs), screenshot_(std::move(screenshot)) {}

bool Automation::fail(const std::string& message) {
  std::fprintf(stderr, "script line %d: %s\n", line_, message.c_str());
  failed_ = true;
  return false;
}

bool Automation::frame() {
  rt_.runFrame(input_);
  input_.back = false;
  if (dialogs_.failed()) return fail(dialogs_.failure());
  return !rt_.ended();
}

bool Automation::frames(long n) {
  for (long i = 0; i < n; ++i)
    if (!frame()) return false;
  return true;
}

bool Automation::writeState(const std::filesystem::path& file) {
  // Written aside and renamed, so a reader never sees half a state.
  const std::filesystem::path tmp = file.string() + ".part";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << rt_.state().dump() << '\n';
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

int Automation::run(std::istream& in) {
  for (std::string line; !quit_ && !failed_ && !rt_.ended() && std::getline(in, line);) {
    ++line_;
    if (!command(line)) break;
  }
  return failed_ ? 2 : 0;
}

bool Automation::command(const std::string& line) {
  const auto w = words(line);
  if (w.empty()) return true;
  const std::string& c = w[0];
  auto point = [&](double& x, double& y) {
    if (w.size() != 3 || !number(w[1], x) || !number(w[2], y)) return fail(c + " takes X Y");
    return true;
  };
  auto onOff = [&](size_t i, bool& on) {
    if (w.size() != i + 1 || (w[i] != "on" && w[i] != "off")) return fail(c + ": expected on or off");
    on = w[i] == "on";
    return true;
  };
  auto moveTo = [&](double x, double y) {
    input_.x = input_.deviceX = x;
    input_.y = input_.deviceY = y;
  };
  double x = 0, y = 0;
  long n = 0;
  bool on = false;

  if (c == "wait") {
    if (w.size() != 2 || !whole(w[1], n)) return fail("wait takes a frame count");
    return frames(n);
  }
  if (c == "until") {
    long max = 3600;
    if (w.size() != 2 && !(w.size() == 4 && w[2] == "max" && whole(w[3], max)))
      return fail("until takes SCREEN [max N]");
    for (long i = 0; rt_.roomName() != w[1]; ++i) {
      if (i >= max) return fail("screen " + w[1] + " not reached in " + std::to_string(max) + " frames (on " +
                                rt_.roomName() + ")");
      if (!frame()) return false;
    }
    return true;
  }
  if (c == "open") {
    if (w.size() != 2 || !rt_.roomDefined(w[1])) return fail("open takes the name of a screen");
    rt_.gotoRoom(w[1]);
    return frame();
  }
  if (c == "down" || c == "move") {
    if (!point(x, y)) return false;
    moveTo(x, y);
    if (c == "down") input_.down = true;
    return frame();
  }
  if (c == "up") {
    if (w.size() != 1) return fail("up takes nothing");
    input_.down = false;
    return frame();
  }
  if (c == "tap") {
    if (!point(x, y)) return false;
    moveTo(x, y);
    input_.down = true;
    if (!frame()) return false;
    input_.down = false;
    return frame();
  }
  if (c == "back") {
    input_.back = true;
    return frame();
  }
  if (c == "answer") {
    if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return fail("answer takes yes or no");
    dialogs_.queueAnswer(w[1] == "yes");
    return true;
  }
  if (c == "network") {
    if (!onOff(1, on)) return false;
    host_.device->setNetwork(on);
    return true;
  }
  if (c == "ads") {
    if (w.size() < 2 || (w[1] != "interstitial" && w[1] != "video")) return fail("ads takes interstitial|video on|off");
    if (!onOff(2, on)) return false;
    if (w[1] == "interstitial") host_.ads.setInterstitialReady(on);
    else host_.video.setAvailable(on);
    return true;
  }
  if (c == "social") {
    if (w.size() != 4 || !number(w[1], x)) return fail("social takes ID NAME AMOUNT");
    AsyncEvent ev;
    ev.kind = AsyncEvent::Kind::Social;
    ev.fields["id"] = x;
    ev.fields["currname"] = w[2];
    if (number(w[3], y)) ev.fields["curramount"] = y;
    else ev.fields["curramount"] = w[3];
    rt_.postAsync(std::move(ev));
    return true;
  }
  if (c == "settle") {
    long ms = 5000;
    if (w.size() != 1 && !(w.size() == 3 && w[1] == "max" && whole(w[2], ms))) return fail("settle takes [max MS]");
    host_.http->waitIdle(static_cast<int>(ms));
    return true;
  }
  if (c == "screenshot" || c == "state") {
    if (w.size() != 2) return fail(c + " takes a file name");
    const bool ok = c == "state" ? writeState(w[1]) : screenshot_(w[1]);
    return ok ? true : fail("cannot write " + w[1]);
  }
  if (c == "quit") {
    quit_ = true;
    return true;
  }
  return fail("unknown command '" + c + "'");
}

}  // namespace ts
