// The statistics screen draws the counters and the score, each over its shadow.
#include <gtest/gtest.h>

#include "engine/gfx/Assets.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

struct Number {
  std::string text;
  double x, y;  // the white text; the black shadow is 2 pixels right and down
  HAlign align;
};

TEST(Statistics, EachNumberOverItsShadow) {
  GameSession::Setup setup;
  // Seven levels complete and one difference of the eighth: the 36 finds of `ok`.
  setup.saveIni = saveFile(
      "up=7\nlose=3\nhint=4\nok=36\nno=12\nmarcador=2024\n01=2\n02=2\n03=2\n04=2\n05=2\n06=2\n07=2\n", gridWith(8, 1));
  MenuSession m(setup);
  m.tapOn("oStats");
  m.g.run("until rStat max 10\nwait 1");
  const std::vector<Number> numbers = {
      {"7", 328, 308, HAlign::Right},  {"3", 328, 348, HAlign::Right},  {"4", 328, 388, HAlign::Right},
      {"36", 328, 428, HAlign::Right}, {"12", 328, 468, HAlign::Right}, {"2024", 239, 202, HAlign::Center},
  };
  Font* font1 = m.g.host().assets.font("font1");
  const auto& cmds = m.g.rt().drawList().commands();
  for (const Number& n : numbers) {
    std::vector<const DrawCmd*> drawn;
    for (const DrawCmd& d : cmds)
      if (d.kind == DrawCmd::Kind::Text && d.text == n.text) drawn.push_back(&d);
    ASSERT_EQ(drawn.size(), 2u) << n.text;
    const DrawCmd &shadow = *drawn[0], &text = *drawn[1];
    EXPECT_EQ(shadow.style.color, Color::black()) << n.text;
    EXPECT_EQ(text.style.color, Color::white()) << n.text;
    EXPECT_EQ(shadow.x, n.x + 2) << n.text;
    EXPECT_EQ(shadow.y, n.y + 2) << n.text;
    EXPECT_EQ(text.x, n.x) << n.text;
    EXPECT_EQ(text.y, n.y) << n.text;
    for (const DrawCmd* d : drawn) {
      EXPECT_EQ(d->font, font1) << n.text;
      EXPECT_EQ(d->style.halign, n.align) << n.text;
      EXPECT_EQ(d->style.valign, VAlign::Top) << n.text;
    }
  }
}

}  // namespace
}  // namespace ts::test
