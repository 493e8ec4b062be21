/*
 * Shows each box through a subclass's hook and logs it afterwards, so the event can carry the
 * answer.
 */
#include "engine/ui/Dialogs.h"

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"

namespace ts {

void Dialogs::message(const std::string& text) {
  showMessage(text);
  if (log_) log_->add("box", {{"type", "message"}, {"text", text}});
}

bool Dialogs::question(const std::string& text, QuestionTone tone) {
  // Set before the hook runs, since askQuestion() can read it only through tone().
  tone_ = tone;
  const bool yes = askQuestion(text);
  tone_ = QuestionTone::Plain;
  if (log_) log_->add("box", {{"type", "question"}, {"text", text}, {"answer", yes ? "yes" : "no"}});
  return yes;
}

bool ScriptedDialogs::askQuestion(const std::string& text) {
  // Queued answers go first; the fallback is asked only once the queue is empty.
  if (answers_.empty() && fallback_) return fallback_(text);
  if (answers_.empty()) {
    // The first unanswered question is the one the script missed.
    if (failure_.empty()) failure_ = "no answer queued for the question \"" + validUtf8(text) + "\"";
    return false;
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

}  // namespace ts
