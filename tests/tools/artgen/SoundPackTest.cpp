// The pack's sounds are 16-bit PCM files the game can play: the six the game
// names, none clipped or silent, and a background loop of a minute or more
// whose end runs smoothly into its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/tools/artgen/PackLoader.h"

namespace artgen::testing {
namespace {

std::optional<Wav> soundFromManifest(const std::string& name) {
  const auto ini = loadManifest("sounds.ini");
  if (!ini) return std::nullopt;
  const std::string file = valueOf(*ini, "sound:" + name, "file");
  if (file.empty()) return std::nullopt;
  return readWav(packDir() / file);
}

class EverySound : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySound, IsPlayablePcmAtAGoodLevel) {
  const auto wav = soundFromManifest(GetParam());
  ASSERT_TRUE(wav) << GetParam() << " is not declared or not a 16-bit PCM WAV";
  EXPECT_EQ(wav->channels, 1);
  EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100);
  ASSERT_FALSE(wav->samples.empty());
  int peak = 0;
  for (int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767 * 0.95) << "too close to clipping";
  EXPECT_GT(peak, 32767 * 0.1) << "too quiet to hear";
}

INSTANTIATE_TEST_SUITE_P(Pack, EverySound,
                         ::testing::Values("sound_button", "sound_correct", "sound_error", "sound_victory",
                                           "sound_lose", "sound_background"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(BackgroundMusic, LastsAMinuteAndLoopsWithoutAJump) {
  const auto wav = soundFromManifest("sound_background");
  ASSERT_TRUE(wav);
  EXPECT_GE(wav->seconds(), 60.0);
  const auto& s = wav->samples;
  // The step from the last sample back to the first is no bigger than the
  // steps inside the music are in 99 cases out of 100.
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); i += 7) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
  // And neither faded out at the end nor faded in at the start: the outermost
  // 20 ms are about as loud as the 20 ms next to them.
  auto rms = [&](size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / count);
  };
  const size_t w = static_cast<size_t>(wav->sampleRate / 50);
  EXPECT_GE(rms(s.size() - w, w), 0.8 * rms(s.size() - 2 * w, w));
  EXPECT_GE(rms(0, w), 0.8 * rms(w, w));
}

}  // namespace
}  // namespace artgen::testing
