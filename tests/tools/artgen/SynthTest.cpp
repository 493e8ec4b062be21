// The synthesizer's contracts that the sounds rely on: a looping track wraps
// a note's tail to its start (the seamless loop), a one-shot track drops it,
// and the WAV encoder clips instead of wrapping around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/artgen/sound/Synth.h"
#include "tools/artgen/sound/Wav.h"

namespace artgen::sound {
namespace {

double energy(const std::vector<float>& s, size_t from, size_t count) {
  double e = 0;
  for (size_t i = from; i < from + count && i < s.size(); ++i) e += double(s[i]) * s[i];
  return e;
}

TEST(Track, LoopWrapsANoteRunningPastTheEndToTheStart) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "one-shot");
    Track t(1.0, loop);
    // A steady tone from 0.9 s to 1.2 s: its last 0.2 s lie past the end.
    t.note(0.9, 0.3, 440, 0.5, Voice{{{1, 1, 0}}, 0.001, 0.01});
    const size_t head = static_cast<size_t>(0.15 * kRate);
    if (loop)
      EXPECT_GT(energy(t.samples(), 0, head), 0.25 * energy(t.samples(), t.size() - head, head));
    else
      EXPECT_EQ(energy(t.samples(), 0, head), 0.0);
    EXPECT_EQ(t.size(), static_cast<size_t>(kRate));
  }
}

TEST(Wav, EncodesSixteenBitSamplesAndClipsOutOfRangeOnes) {
  const std::vector<float> in = {0.0f, 1.0f, -1.0f, 3.0f, -3.0f, 0.5f};
  const std::vector<int16_t> expected = {0, 32767, -32767, 32767, -32767, 16384};
  const auto bytes = encodeWav(in, 22050);
  ASSERT_EQ(bytes.size(), 44 + 2 * in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const int16_t v = static_cast<int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
    EXPECT_EQ(v, expected[i]) << "sample " << i;
  }
}

}  // namespace
}  // namespace artgen::sound
