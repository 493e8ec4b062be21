/*
 * Draws the level number and found count on each thumbnail, and the page number over the page
 * total between the arrows. The level numbers are worked out once at creation, while thumbnails,
 * counts and page number are looked up at each draw.
 */
#include "screens/LevelLabels.h"

#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/LevelPages.h"
#include "core/ObjectNames.h"
#include "engine/Runtime.h"
#include "screens/LevelSelect.h"
#include "screens/MenuDepths.h"

namespace ts {

namespace {
constexpr double kTextY = 80;  // from the thumbnail's top, on its plate
constexpr double kLeftX = 2, kRightX = 148;
// The page number ("12/38") stands between the two paging arrows.
constexpr double kPageX = (levellayout::kPreviousX + levellayout::kNextX) / 2;
constexpr double kPageScale = 0.85;
}  // namespace

void LevelLabels::create() {
  depth = menudepth::kLabels;
  // Slots count from 1 and the array from 0.
  for (int k = 1; k <= 8; ++k) levels_[k - 1] = levelOfSlot(gs(rt()).pantallas, k);
}

void LevelLabels::draw() const {
  TextStyle left;
  left.valign = VAlign::Middle;
  // Copied from left, so it keeps the middle alignment.
  TextStyle right = left;
  right.halign = HAlign::Right;
  for (int k = 1; k <= 8; ++k) {
    const Instance* thumb = rt().find(obj::oMiniLevels + std::to_string(k));
    // A slot whose thumbnail does not exist gets no labels, since the text is placed relative to
    // it.
    if (!thumb) continue;
    const int n = levels_[k - 1];
    drawText(asset::font0, thumb->x + kLeftX, thumb->y + kTextY, "Level " + std::to_string(n), left);
    drawText(asset::font0, thumb->x + kRightX, thumb->y + kTextY,
             std::to_string(gs(rt()).gridAt(n, row::kFoundCount)) + "/5", right);
  }
  TextStyle centred;
  centred.halign = HAlign::Center;
  centred.valign = VAlign::Middle;
  centred.xscale = centred.yscale = kPageScale;  // "38/38" clears both arrows
  drawShadowText(asset::font1, kPageX, levellayout::kArrowY,
                 std::to_string(gs(rt()).pantallas) + "/" + std::to_string(pageCount()), centred, 2);
}

}  // namespace ts
