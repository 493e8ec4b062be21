// Blocking message box and yes/no question box. "#" in a text breaks the line.
// While a box is open the frame does not advance: the call returns only when
// the box has been answered.
//
// Every box is recorded as a "box" event: "type" ("message" or "question"),
// "text", and for questions "answer" ("yes" or "no").
#pragma once
#include <deque>
#include <functional>
#include <string>

namespace ts {

class EventLog;

// The words on a box's buttons. The boxes stand in for the phone's own
// dialogs, so the game gives them in the device's language.
struct BoxWords {
  std::string yes = "Yes", no = "No", ok = "OK";
};

// A question whose yes destroys something shows that yes as a warning.
enum class QuestionTone { Plain, Destructive };

class Dialogs {
 public:
  explicit Dialogs(EventLog* log) : log_(log) {}
  virtual ~Dialogs() = default;

  void message(const std::string& text);
  bool question(const std::string& text, QuestionTone tone = QuestionTone::Plain);

  void setWords(BoxWords words) { words_ = std::move(words); }
  const BoxWords& words() const { return words_; }

 protected:
  virtual void showMessage(const std::string& text) = 0;
  virtual bool askQuestion(const std::string& text) = 0;
  // The tone of the question being asked, for the box's look.
  QuestionTone tone() const { return tone_; }

 private:
  EventLog* log_;
  BoxWords words_;
  QuestionTone tone_ = QuestionTone::Plain;
};

// Headless boxes: a message closes at once; a question takes the next queued
// answer. A question with no queued answer is a script failure: it answers no
// and raises failed(), which the automation reports.
class ScriptedDialogs : public Dialogs {
 public:
  using Dialogs::Dialogs;
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // Answers the questions that find no queued answer (a random player's, say)
  // instead of failing the run.
  void setFallback(std::function<bool(const std::string&)> answer) { fallback_ = std::move(answer); }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 protected:
  void showMessage(const std::string&) override {}
  bool askQuestion(const std::string& text) override;

 private:
  std::deque<bool> answers_;
  std::function<bool(const std::string&)> fallback_;
  std::string failure_;
};

}  // namespace ts
