// A runtime with a log and an empty pack, and an object type that writes
// every event it gets into one shared trace.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"

namespace ts::test {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

// Traces "<name>#<tag>:<event>" for each event; its hit shape is a rectangle.
class Tracer : public Instance {
 public:
  Tracer(std::string tag, int d = 0, RectD box = {}) : tag_(std::move(tag)), box_(box) { depth = d; }
  void create() override {
    if (box_.w > 0) setHitRect(box_.x, box_.y, box_.w, box_.h);
    log("create");
    defineAction("tick", [this] { log("action"); });
  }
  void roomStart() override { log("roomStart"); }
  void step() override { log("step"); }
  void draw() const override { log("draw"); }
  void press() override { log("press"); }
  void release() override { log("release"); }
  void leave() override { log("leave"); }
  void globalPress() override { log("globalPress"); }
  void globalRelease() override { log("globalRelease"); }
  void backKey() override { log("backKey"); }
  void async(const AsyncEvent&) override { log("async"); }
  void log(const std::string& what) const { trace().push_back(tag_ + ":" + what); }

 private:
  std::string tag_;
  RectD box_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : rt(services()) { trace().clear(); }
  Services services() {
    Services s;
    s.log = &log;
    s.assets = &assets;
    return s;
  }
  // Runs `n` frames with the pointer at (x, y), down or up.
  void frames(int n, double x = -100, double y = -100, bool down = false, bool back = false) {
    for (int i = 0; i < n; ++i) {
      InputFrame in;
      in.x = in.deviceX = x;
      in.y = in.deviceY = y;
      in.down = down;
      in.back = back;
      rt.runFrame(in);
    }
  }
  std::vector<std::string> traced(const std::string& event) const {
    std::vector<std::string> out;
    for (auto& t : trace())
      if (t.size() > event.size() && t.compare(t.size() - event.size(), event.size(), event) == 0 &&
          t[t.size() - event.size() - 1] == ':')
        out.push_back(t.substr(0, t.size() - event.size() - 1));
    return out;
  }

  EventLog log;
  Assets assets;
  Runtime rt;
};

}  // namespace ts::test
