// The buttons of the results panel, common buttons: Retry (the same level
// again), Next (the next level not yet complete), Levels (level select on the
// page of the current level) and Menu (the start screen).
#pragma once
#include "widgets/Button.h"

namespace ts {

class RetryButton : public Button {
 public:
  RetryButton();

 protected:
  void action() override;
};

class NextButton : public Button {
 public:
  NextButton();

 protected:
  void action() override;
};

class LevelsButton : public Button {
 public:
  LevelsButton();
  void create() override;

 protected:
  void action() override;
};

class MenuButton : public Button {
 public:
  MenuButton();

 protected:
  void action() override;
};

}  // namespace ts
