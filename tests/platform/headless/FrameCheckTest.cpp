// A frame check that fails stops the headless run: exit code 2, the check's
// message on stderr, no frame after the failing one. Builds with or without
// NDEBUG behave the same.
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/Room.h"
#include "engine/Runtime.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Options.h"

namespace ts {
namespace {

class FrameCheck : public ::testing::Test {
 protected:
  // Runs a game of one empty room whose check fails from frame `failFrom` on.
  int run(const std::string& script, long frames, long failFrom, std::string& errors) {
    Options o;
    o.headless = true;
    o.data = TS_DATA_DIR;
    o.storage = (dir_ / "storage").string();
    o.frames = frames;
    o.stateFile = (dir_ / "end.json").string();
    if (!script.empty()) {
      o.script = (dir_ / "script.txt").string();
      std::ofstream(o.script) << script;
    }
    auto registerGame = [failFrom](Runtime& rt) {
      RoomDef room;
      room.name = "rOnly";
      rt.defineRoom(room);
      rt.setFirstRoom("rOnly");
      rt.addFrameCheck("frames stay few", [&rt, failFrom]() -> std::string {
        const long frame = rt.state()["frame"].get<long>();
        return frame >= failFrom ? "frame " + std::to_string(frame) + " is too late" : "";
      });
    };
    ::testing::internal::CaptureStderr();
    const int code = runHeadless(o, registerGame);
    errors = ::testing::internal::GetCapturedStderr();
    return code;
  }

  long endFrame() const {
    std::ifstream in(dir_ / "end.json");
    return nlohmann::json::parse(in, nullptr, false)["frame"].get<long>();
  }

  test::Scratch scratch_;
  const std::filesystem::path& dir_ = scratch_.dir();
};

TEST_F(FrameCheck, AFailedCheckEndsTheScriptWithItsMessage) {
  std::string errors;
  EXPECT_EQ(run("wait 2\nwait 10\nwait 1\n", 0, 5, errors), 2);
  EXPECT_NE(errors.find("script line 2: frame 5: check 'frames stay few' failed: frame 5 is too late"),
            std::string::npos)
      << errors;
  EXPECT_EQ(endFrame(), 5);
}

TEST_F(FrameCheck, AFailedCheckEndsTheFramesOption) {
  std::string errors;
  EXPECT_EQ(run("", 20, 7, errors), 2);
  EXPECT_NE(errors.find("frame 7: check 'frames stay few' failed"), std::string::npos) << errors;
  EXPECT_EQ(endFrame(), 7);
}

TEST_F(FrameCheck, ChecksThatHoldLetTheRunFinish) {
  std::string errors;
  EXPECT_EQ(run("wait 10\n", 5, 100, errors), 0) << errors;
  EXPECT_EQ(errors.find("failed"), std::string::npos) << errors;
  EXPECT_EQ(endFrame(), 15);
}

}  // namespace
}  // namespace ts
