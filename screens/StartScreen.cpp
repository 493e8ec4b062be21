#include "screens/StartScreen.h"

#include "core/GameState.h"
#include "core/NextLevel.h"
#include "core/ObjectNames.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "widgets/Button.h"

namespace ts {

namespace {

// Drawing depths: the ground at the back, buttons in front.
constexpr int kGroundDepth = 1000;

// A still image: a screen's ground.
class Decor : public Instance {
 public:
  Decor(const char* spriteName, int frame, int d) {
    setSprite(spriteName);
    imageIndex = frame;
    depth = d;
  }
};

// The play button: its word is in the player's language (frame = idioma).
class oPlay : public Button {
 public:
  oPlay() : Button(kButtonDelay) { setSprite("sPlay9"); }
  void create() override {
    Button::create();
    imageIndex = gs(rt()).idioma;
  }

 protected:
  // One step a frame until the choice opens a screen.
  void action() override {
    if (!nextUnfinishedLevelStep()) schedule("action", 1);
  }
};

}  // namespace

void registerStartScreen(Runtime& rt) {
  rt.defineObject<Decor>("oBgStart", "sBgStart", 0, kGroundDepth);
  rt.defineObject<Decor>(obj::oBgMenu, "sBgMenu", 0, kGroundDepth);
  rt.defineObject<oPlay>("oPlay");

  using namespace startlayout;
  rt.defineRoom({kStartRoom,
                 kScreenW,
                 kScreenH,
                 Color::black(),
                 {{"oBgStart", 0, 0}, {obj::oCartel, 0, 0}, {"oPlay", kPlayX, kPlayY}}});
}

}  // namespace ts
