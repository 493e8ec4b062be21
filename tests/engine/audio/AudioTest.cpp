// The silent output of headless runs: a sound plays for its length in frames,
// a loop until it is stopped, and every call is recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/EventLog.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Assets.h"

namespace ts::test {
namespace {

// A PCM WAV of `seconds` of silence at 22050 Hz, 16-bit mono.
void writeWav(const std::filesystem::path& file, double seconds) {
  const uint32_t rate = 22050, bytes = static_cast<uint32_t>(seconds * rate) * 2;
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, rate);
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  std::vector<char> silence(bytes, 0);
  o.write(silence.data(), bytes);
}

class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    dir = std::filesystem::temp_directory_path() / ("twinsight-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    writeWav(dir / "half.wav", 0.5);  // 30 frames
    assets.addSound("sound_half", (dir / "half.wav").string());
    assets.addSound("sound_loop", (dir / "half.wav").string());
  }
  ~SilentAudio() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  EventLog log;
  Assets assets;
  Audio audio{assets, &log, Audio::Output::Silent};
};

TEST_F(SilentAudio, ASoundPlaysForItsLengthInFrames) {
  EXPECT_EQ(assets.sound("sound_half")->frames, 30);
  audio.tick(10);
  audio.play("sound_half");
  audio.tick(39);
  EXPECT_TRUE(audio.isPlaying("sound_half"));
  audio.tick(40);
  EXPECT_FALSE(audio.isPlaying("sound_half"));
}

TEST_F(SilentAudio, ALoopPlaysUntilStoppedAndStopEndsEveryInstance) {
  audio.loop("sound_loop");
  audio.play("sound_loop");
  audio.tick(100000);
  EXPECT_TRUE(audio.isPlaying("sound_loop"));
  audio.stop("sound_loop");
  EXPECT_FALSE(audio.isPlaying("sound_loop"));
}

TEST_F(SilentAudio, GainStaysWithTheSoundAndEveryCallIsRecorded) {
  audio.setGain("sound_loop", 0);
  audio.loop("sound_loop");
  audio.setGain("sound_loop", 1.5);  // held to full
  EXPECT_EQ(audio.gain("sound_loop"), 1);
  EXPECT_EQ(audio.gain("sound_half"), 1);
  std::vector<std::string> ops;
  for (auto& e : log.events())
    ops.push_back(e["op"].get<std::string>() + ":" + std::to_string(e["gain"].get<double>()));
  EXPECT_EQ(ops, (std::vector<std::string>{"gain:0.000000", "loop:0.000000", "gain:1.000000"}));
}

TEST_F(SilentAudio, ASoundThePackLacksIsRecordedButNeverPlays) {
  audio.play("sound_nowhere");
  EXPECT_FALSE(audio.isPlaying("sound_nowhere"));
  ASSERT_EQ(log.events().size(), 1u);
  EXPECT_EQ(log.events()[0]["name"], "sound_nowhere");
}

// The device output opens on a worker: a loop asked for before it is open
// starts with it, a sound played once meanwhile stays silent, and every call
// is recorded either way. (SDL's dummy driver stands in for a sound card.)
TEST(DeviceAudio, ALoopAskedForBeforeTheDeviceOpensStartsWithIt) {
  const auto dir = std::filesystem::temp_directory_path() / ("twinsight-device-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  writeWav(dir / "half.wav", 0.5);
  {
    EventLog log;
    Assets assets;
    assets.addSound("sound_loop", (dir / "half.wav").string());
    Audio audio(assets, &log, Audio::Output::Device);
    audio.setGain("sound_loop", 0.5);
    audio.loop("sound_loop");
    ASSERT_TRUE(audio.waitForDevice()) << "the dummy driver always opens";
    EXPECT_TRUE(audio.isPlaying("sound_loop"));
    audio.play("sound_loop");
    audio.stop("sound_loop");
    EXPECT_FALSE(audio.isPlaying("sound_loop"));
    EXPECT_EQ(log.events().size(), 4u);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ts::test
