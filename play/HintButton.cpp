#include "play/HintButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/storage/Random.h"
#include "play/DifferenceSpot.h"
#include "play/HelperNames.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

namespace {

constexpr int kHintsPerLevel = 3;
constexpr int kHintFrame = 4;  // of sHud
constexpr double kBox = 31;
constexpr double kPressed = 0.9;
constexpr double kHandOffset = 15;  // the first hint's hand, up and left of the ring

}  // namespace

void HintButton::create() {
  setSprite("sHud");
  imageIndex = kHintFrame;
  imageSpeed = 0;
  depth = depth::kHud;
  GameState& g = gs(rt());
  // A save edited by hand may hold any count: the button shows 0 to 3.
  const int used = levelInRange(g.level) ? g.gridAt(g.level, row::kHintsUsed) : kHintsPerLevel;
  g.help = std::clamp(kHintsPerLevel - used, 0, kHintsPerLevel);
  expose("go", go);
}

bool HintButton::inBox() const {
  const Pointer& p = rt().pointer();
  return std::abs(p.x - x) < kBox && std::abs(p.y - y) < kBox;
}

void HintButton::press() {
  if (!inBox() || gs(rt()).play != playmode::kOpen) return;
  go = 1;
  xscale = yscale = kPressed;
}

void HintButton::leave() {
  xscale = yscale = 1;
  go = 0;
}

void HintButton::release() {
  if (!inBox() || go != 1 || gs(rt()).play != playmode::kOpen) return;
  xscale = yscale = 1;
  go = 0;
  playEffect(rt(), asset::sound_button);
  if (gs(rt()).help <= 0) return;  // the click is the only answer
  giveHint();
}

std::vector<Instance*> HintButton::candidates() const {
  std::vector<Instance*> list;
  for (int d = 1; d <= kDifferences; ++d)
    if (Instance* spot = rt().find(DifferenceSpot::nameOf(d, false))) list.push_back(spot);
  return list;
}

Instance* HintButton::pick(std::vector<Instance*> list) const {
  if (Random* random = rt().svc().random) random->shuffle(list);
  return list.front();
}

void HintButton::giveHint() {
  GameState& g = gs(rt());
  const std::vector<Instance*> list = candidates();
  // A level without spots (a pack that lacks its row) has nothing to hint: no hint is spent.
  if (list.empty() || !levelInRange(g.level)) return;
  trackLevel(rt(), "Hint");
  g.help -= 1;
  g.hint += 1;
  g.setGrid(g.level, row::kHintsUsed, g.gridAt(g.level, row::kHintsUsed) + 1);
  const Instance* chosen = pick(list);
  const double x0 = chosen->x, y0 = chosen->y;
  rt().create(obj::oHint2, x0, y0);
  // The same point of the top copy, also where a level's top spot stands elsewhere.
  rt().create(obj::oHint2, x0, y0 - kCopyOffset);
  if (g.firsthint == 1) {
    rt().create(obj::oHand, x0 - kHandOffset, y0 - kHandOffset);
    g.firsthint = 0;
    SaveFile first(rt());
    first.write(&GameState::firsthint);
  }
  SaveFile save(rt());
  save.write(&GameState::hint);
  save.writeGrid();
}

void HintButton::draw() const {
  drawSelf();
  TextStyle style;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.xscale = style.yscale = go == 1 ? kPressed : 1;
  drawShadowText(asset::font1, x + 1, y, std::to_string(gs(rt()).help), style, 2);
}

}  // namespace ts
