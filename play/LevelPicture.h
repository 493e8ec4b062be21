// What stands behind the play: the screen's ground with the HUD strip and the
// bar between the copies (oPlayBg), and the level's two pictures (oLevel).
#pragma once
#include "engine/Instance.h"

namespace ts {

class PlayGround : public Instance {
 public:
  void create() override;
  void roomEnd() override;
  void draw() const override;
};

// The top copy at y 8, the bottom copy at y 312: frame level - 1 of each.
class LevelPicture : public Instance {
 public:
  void create() override;
  void draw() const override;

 private:
  bool shown_ = false;
};

}  // namespace ts
