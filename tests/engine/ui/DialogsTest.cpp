/*
 * Checks what Dialogs writes to the event log and how ScriptedDialogs answers from a queue in
 * place of a player. message and question are the public calls; SlowBoxes overrides the hooks
 * behind them to make the moment of logging visible. An unanswered question counts as no and marks
 * the script as failed.
 */
#include "engine/ui/Dialogs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"

namespace ts {
namespace {

using nlohmann::json;

// Merges the given fields into what the expected box events share. The frame is 0 because no frame
// is run here.
json boxEvent(json fields) {
  json e = {{"kind", "box"}, {"frame", 0}};
  e.update(fields);
  return e;
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryBox) {
  EventLog log;
  ScriptedDialogs boxes(&log);
  boxes.queueAnswer(true);
  boxes.queueAnswer(false);
  boxes.message("Level: 3#Web: example.com");
  EXPECT_TRUE(boxes.question("Did you like this game?"));
  EXPECT_FALSE(boxes.question("Exit Game?"));
  EXPECT_FALSE(boxes.failed());
  EXPECT_EQ(log.events(), (std::vector<json>{
                              boxEvent({{"type", "message"}, {"text", "Level: 3#Web: example.com"}}),
                              boxEvent({{"type", "question"}, {"text", "Did you like this game?"}, {"answer", "yes"}}),
                              boxEvent({{"type", "question"}, {"text", "Exit Game?"}, {"answer", "no"}}),
                          }));
}

TEST(ScriptedDialogs, AQuestionWithoutAnAnswerFailsTheScript) {
  EventLog log;
  ScriptedDialogs boxes(&log);
  EXPECT_FALSE(boxes.question("Exit Game?"));
  EXPECT_TRUE(boxes.failed());
  EXPECT_NE(boxes.failure().find("Exit Game?"), std::string::npos) << boxes.failure();
  ASSERT_EQ(log.events().size(), 1u);
  EXPECT_EQ(log.events()[0]["answer"], "no");
  // The first question missed is the one reported.
  boxes.queueAnswer(true);
  EXPECT_TRUE(boxes.question("Did you like this game?"));
  // The one queued answer is used up, so this is a second miss, and failure() must still name the
  // first.
  EXPECT_FALSE(boxes.question("Level completed. Do you want to play again?"));
  EXPECT_NE(boxes.failure().find("Exit Game?"), std::string::npos) << boxes.failure();
}

// A box the player answers later in the frame: whatever happened while it was
// open is logged before it.
class SlowBoxes : public Dialogs {
 public:
  explicit SlowBoxes(EventLog* log) : Dialogs(log), events_(log) {}

 protected:
  void showMessage(const std::string&) override { events_->add("while-open"); }
  bool askQuestion(const std::string&) override {
    events_->add("while-open");
    return true;
  }

 private:
  EventLog* events_;
};

// Hook and base class share one log, so each box gives two entries: 0 and 1 for the message, 2 and
// 3 for the question.
TEST(Dialogs, RecordsTheBoxOnceAnswered) {
  EventLog log;
  SlowBoxes boxes(&log);
  boxes.message("Hello");
  EXPECT_TRUE(boxes.question("Really?"));
  ASSERT_EQ(log.events().size(), 4u);
  EXPECT_EQ(log.events()[0]["kind"], "while-open");
  EXPECT_EQ(log.events()[1]["kind"], "box");
  EXPECT_EQ(log.events()[2]["kind"], "while-open");
  EXPECT_EQ(log.events()[3]["answer"], "yes");
}

TEST(ScriptedDialogs, BrokenTextIsStillLoggedAsText) {
  EventLog log;
  ScriptedDialogs boxes(&log);
  // C3 starts a two-byte UTF-8 character that never ends, and FF is never valid in UTF-8; by
  // default dump() throws on such text.
  boxes.message("caf\xC3");
  // No answer is queued, so the failure text checked below is about a broken question.
  boxes.question("\xFF?");
  for (const json& e : log.events()) EXPECT_NO_THROW((void)e.dump());
  EXPECT_NO_THROW((void)json(boxes.failure()).dump());
  ScriptedDialogs unlogged(nullptr);
  unlogged.message("no log");
  EXPECT_FALSE(unlogged.question("no log?"));
}

}  // namespace
}  // namespace ts
