// The browser's own blocking boxes for the game's message and question boxes:
// a page cannot run frames inside a call, and alert() and confirm() block the
// page just as the game's boxes block the frame.
#pragma once
#include "engine/ui/Dialogs.h"

namespace ts {

class WebDialogs : public Dialogs {
 public:
  using Dialogs::Dialogs;

 protected:
  void showMessage(const std::string& text) override;
  bool askQuestion(const std::string& text) override;
};

}  // namespace ts
