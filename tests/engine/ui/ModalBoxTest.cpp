#include "engine/ui/ModalBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/engine/gfx/Canvas.h"

namespace ts {
namespace {

constexpr Color kGrey{128, 128, 128};
const std::string kJapanese = "あなたはこのゲームが好きでしたか？";

int distance(Canvas::Pixel a, Canvas::Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Points well inside a button's face, away from its centred label.
std::vector<std::pair<int, int>> facePoints(const RectD& b) {
  const int y = int(b.y + b.h * 0.4);
  return {{int(b.x + b.w * 0.12), y}, {int(b.x + b.w * 0.88), y}};
}

class ModalBoxTest : public FontTest {
 protected:
  // Paints `box` over a plain grey frame.
  void paint(const ModalBox& box) {
    canvas_.clear(kGrey);
    box.paint(canvas_.renderer(), font());
  }
  Canvas canvas_;
};

TEST_F(ModalBoxTest, QuestionButtonsAreDrawnWhereTheyHitTest) {
  ModalBox box;
  box.text = kJapanese;
  box.question = true;
  paint(box);
  const std::vector<RectD> buttons = box.buttons(font());
  ASSERT_EQ(buttons.size(), 2u);

  // The frame around the box is dimmed, not hidden.
  const Canvas::Pixel backdrop = canvas_.at(8, 8);
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 3 * 128);
  EXPECT_GT(backdrop.r + backdrop.g + backdrop.b, 0);
  EXPECT_EQ(box.buttonAt(font(), 8, 8), -1);

  Canvas::Pixel face[2];
  for (int i = 0; i < 2; ++i) {
    const RectD& b = buttons[i];
    EXPECT_GE(b.h, 56);
    EXPECT_GE(b.x, 0);
    EXPECT_LE(b.x + b.w, kScreenW);
    // The button stands on the panel, which shows just above it.
    const Canvas::Pixel panel = canvas_.at(int(b.x + b.w / 2), int(b.y) - 10);
    EXPECT_GT(distance(panel, backdrop), 60);
    for (auto [x, y] : facePoints(b)) {
      EXPECT_EQ(box.buttonAt(font(), x, y), i);
      face[i] = canvas_.at(x, y);
      EXPECT_GT(distance(face[i], backdrop), 60) << "button " << i << " at " << x << "," << y;
      EXPECT_GT(distance(face[i], panel), 60) << "button " << i << " at " << x << "," << y;
    }
    EXPECT_EQ(box.buttonAt(font(), b.x + b.w / 2, b.y + b.h / 2), i);
  }
  EXPECT_LT(buttons[0].x, buttons[1].x);  // Yes on the left
  EXPECT_GT(distance(face[0], face[1]), 60) << "yes and no look the same";
  // Between the two buttons is neither.
  EXPECT_EQ(box.buttonAt(font(), (buttons[0].x + buttons[0].w + buttons[1].x) / 2, buttons[0].y + 20), -1);
}

TEST_F(ModalBoxTest, HoveredButtonIsHighlighted) {
  ModalBox box;
  box.text = "Exit Game?";
  box.question = true;
  const std::vector<RectD> buttons = box.buttons(font());
  ASSERT_EQ(buttons.size(), 2u);
  auto [yx, yy] = facePoints(buttons[0])[0];
  auto [nx, ny] = facePoints(buttons[1])[0];
  paint(box);
  const Canvas::Pixel yes = canvas_.at(yx, yy), no = canvas_.at(nx, ny);
  box.hovered = 0;
  paint(box);
  EXPECT_GT(distance(canvas_.at(yx, yy), yes), 20);
  EXPECT_EQ(canvas_.at(nx, ny), no);
}

// A question that destroys progress warns on its yes: a red face, where a
// plain question's yes is green; the no is not drawn as the warning.
TEST_F(ModalBoxTest, DestructiveQuestionShowsItsYesAsAWarning) {
  ModalBox box;
  box.text = "Delete all progress?";
  box.question = true;
  const std::vector<RectD> buttons = box.buttons(font());
  ASSERT_EQ(buttons.size(), 2u);
  auto [yx, yy] = facePoints(buttons[0])[0];
  auto [nx, ny] = facePoints(buttons[1])[0];
  paint(box);
  const Canvas::Pixel plainYes = canvas_.at(yx, yy);
  box.destructive = true;
  EXPECT_EQ(box.buttons(font()).size(), 2u);
  paint(box);
  const Canvas::Pixel warningYes = canvas_.at(yx, yy), calmNo = canvas_.at(nx, ny);
  EXPECT_GT(plainYes.g, plainYes.r) << "a plain yes is green";
  EXPECT_GT(warningYes.r, warningYes.g + 80) << "a destructive yes is red";
  EXPECT_GT(warningYes.r, warningYes.b + 80);
  EXPECT_GT(distance(warningYes, calmNo), 100) << "the warning and the way out look alike";
  EXPECT_LT(calmNo.r, calmNo.b + 20) << "the no of a destructive question is not a second warning";
}

TEST_F(ModalBoxTest, MessageHasOneCentredButtonUnderItsText) {
  ModalBox box;
  box.text = "Level: 12#Web: www.example.com #Author: Someone#Url: https://example.com/photo";
  paint(box);
  const std::vector<RectD> buttons = box.buttons(font());
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_NEAR(buttons[0].x + buttons[0].w / 2, kScreenW / 2.0, 1);
  EXPECT_GE(buttons[0].h, 56);
  const Canvas::Pixel backdrop = canvas_.at(8, 8);
  for (auto [x, y] : facePoints(buttons[0])) {
    EXPECT_EQ(box.buttonAt(font(), x, y), 0);
    EXPECT_GT(distance(canvas_.at(x, y), backdrop), 60);
  }
  // Four lines of text stand above the button: some dark ink between the
  // screen's middle column and the button's top.
  int ink = 0;
  const Canvas::Pixel panel = canvas_.at(kScreenW / 2 - 150, int(buttons[0].y) - 8);
  for (int y = 0; y < int(buttons[0].y); ++y)
    for (int x = kScreenW / 2 - 120; x < kScreenW / 2 + 120; ++x) ink += distance(canvas_.at(x, y), panel) > 200;
  EXPECT_GT(ink, 400);
}

// However much a text says, the box's buttons stay on the screen.
TEST_F(ModalBoxTest, LongTextKeepsTheButtonsOnScreen) {
  ModalBox box;
  box.question = true;
  for (int i = 0; i < 200; ++i) box.text += "Are you sure? ";
  paint(box);
  for (const RectD& b : box.buttons(font())) {
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.y + b.h, kScreenH);
  }
}

}  // namespace
}  // namespace ts
