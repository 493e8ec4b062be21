#include "engine/ui/Dialogs.h"

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"

namespace ts {

namespace {

// The log ends up in JSON dumps, which need valid UTF-8: a text read from a
// broken file is logged with its bad bytes replaced.
std::string loggable(const std::string& text) {
  using nlohmann::json;
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

}  // namespace

void Dialogs::message(const std::string& text) {
  showMessage(text);
  if (log_) log_->add("box", {{"type", "message"}, {"text", loggable(text)}});
}

bool Dialogs::question(const std::string& text, QuestionTone tone) {
  tone_ = tone;
  const bool yes = askQuestion(text);
  tone_ = QuestionTone::Plain;
  if (log_) log_->add("box", {{"type", "question"}, {"text", loggable(text)}, {"answer", yes ? "yes" : "no"}});
  return yes;
}

bool ScriptedDialogs::askQuestion(const std::string& text) {
  if (answers_.empty() && fallback_) return fallback_(text);
  if (answers_.empty()) {
    // The first unanswered question is the one the script missed.
    if (failure_.empty()) failure_ = "no answer queued for the question \"" + loggable(text) + "\"";
    return false;
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

}  // namespace ts
