// The pack is the same bytes on every run: drawing a sprite twice gives the
// same PNG, and the same as the file the build wrote in another process.
#include <gtest/gtest.h>

#include "tests/tools/artgen/PackLoader.h"
#include "tools/artgen/FontFiles.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/sound/SoundBank.h"
#include "tools/artgen/sound/Synth.h"
#include "tools/artgen/sound/Wav.h"
#include "tools/artgen/sprites/Catalogue.h"

namespace artgen::testing {
namespace {

class Determinism : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto fonts = FontFiles::find(nullptr);
    ASSERT_TRUE(fonts);
    text::useFonts(*fonts);
  }
  static const SpriteDef& sprite(const std::string& name) {
    static const std::vector<SpriteDef> all = allSprites();
    for (const auto& s : all)
      if (s.name == name) return s;
    ADD_FAILURE() << "no sprite " << name;
    return all.front();
  }
};

// Sprites with words in three scripts, blurred shadows and gradients.
TEST_F(Determinism, SpriteIsTheSameOnEveryDrawingAndInThePack) {
  for (const char* name : {"sPlay9", "sResults", "sHand"}) {
    SCOPED_TRACE(name);
    const SpriteDef& s = sprite(name);
    const auto first = renderStrip(s)->png();
    const auto second = renderStrip(s)->png();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == readBytes(packDir() / s.file()));
  }
}

TEST_F(Determinism, SoundIsTheSameAsInThePack) {
  const auto bytes = sound::encodeWav(sound::correctChime(), sound::kRate);
  EXPECT_TRUE(bytes == readBytes(packDir() / "sounds" / "correct.wav"));
}

}  // namespace
}  // namespace artgen::testing
