// Pictures from the network in the asset store: adopted under their load's
// id, released by their owner, freed only once no frame can draw them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx/Assets.h"
#include "engine/gfx/Sprite.h"

namespace ts {
namespace {

SDL_Surface* picture() { return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32); }

TEST(AssetsPictureTest, AReleasedPictureIsGoneAtOnceButFreedOnlyWhenDropped) {
  Assets assets;
  assets.adoptPicture(5, picture());
  const Sprite* drawn = assets.spriteById(5);
  ASSERT_NE(drawn, nullptr);
  assets.releasePicture(5);
  EXPECT_EQ(assets.spriteById(5), nullptr);
  EXPECT_EQ(assets.sprite("@picture5"), nullptr);
  EXPECT_EQ(drawn->name(), "@picture5");  // the frame just drawn may still read it
  assets.dropReleased();
}

TEST(AssetsPictureTest, APictureReleasedBeforeItArrivesIsNotKept) {
  Assets assets;
  assets.releasePicture(7);
  assets.adoptPicture(7, picture());
  EXPECT_EQ(assets.spriteById(7), nullptr);
  assets.adoptPicture(8, picture());  // other loads are kept as before
  EXPECT_NE(assets.spriteById(8), nullptr);
}

TEST(AssetsPictureTest, ThePacksOwnSpritesCannotBeReleased) {
  Assets assets;
  const Sprite* own = assets.addPicture("sOwn", picture());
  ASSERT_LT(own->id(), 0);
  assets.releasePicture(own->id());
  assets.dropReleased();
  EXPECT_EQ(assets.sprite("sOwn"), own);
}

}  // namespace
}  // namespace ts
