// The HUD's notice queues, the quiz question from its message to the answer on the wire, and the
// chat bar's quiz answer button.

#include <any>
#include <string>
#include <vector>

#include "ChatBarFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "core/records/IdValueVO.h"
#include "core/seam/SeamOverride.h"
#include "features/quests/AnswerQuestMessage.h"
#include "role/RoleDecoderFeed.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Tests the notice proxy beside the chat bar. The fixture has a command table of its own, so a
// quiz message can be fed in as bytes without a connection; only the test of the outgoing answer
// starts a server.
class GameNoticeTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        notices = facade->RetrieveProxy<GameNoticeProxy>();
        Message::AnswerQuestMessage::RegisterDecoders(table);
    }
    static GameNoticeProxy::Args Question(const std::string& text) { return {text, std::string("a")}; }
    static std::string TextAt(const GameNoticeProxy::Args& args, std::size_t i) {
        return std::any_cast<std::string>(args.at(i));
    }
    void ClickAnswer() {
        host::PointerEventData data;
        PointerClickListener::Get(*Child("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"))
            .OnPointerClick(data);
    }

    GameNoticeProxy* notices = nullptr;
    CommandManager table;
};

// Only enqueue announces: three dequeues follow the two calls, yet just two notifications are
// heard. The body is the kind as a number, 1 for ANSWERQUESTION. An empty queue gives an empty
// optional and does not throw.
TEST_F(GameNoticeTest, EachKindQueuesFirstInFirstOutAndAnnouncesItsKind) {
    notices->enqueue(GameNotice::ANSWERQUESTION, Question("一"));
    notices->enqueue(GameNotice::ANSWERQUESTION, Question("二"));
    EXPECT_EQ(TextAt(*notices->dequeue(GameNotice::ANSWERQUESTION), 0), "一");
    EXPECT_EQ(TextAt(*notices->dequeue(GameNotice::ANSWERQUESTION), 0), "二");
    EXPECT_FALSE(notices->dequeue(GameNotice::ANSWERQUESTION).has_value());
    ASSERT_EQ(Heard(), (std::vector<std::string>{"GAME_NOTICE_ADD", "GAME_NOTICE_ADD"}));
    EXPECT_EQ(*facade->Heard()[0].BodyAs<std::int32_t>(), 1);

    // Reading a kind that was never queued must not insert it into the map, as a plain operator[]
    // lookup would.
    EXPECT_FALSE(notices->dequeue(GameNotice::GUILDANSWER).has_value());
    EXPECT_EQ(notices->dicNotices.count(GameNotice::GUILDANSWER), 0u) << "asking makes no queue";
}

// Each message replaces the open question, and nothing may stay behind in the queue, or an old
// question would be waiting there after the newest one.
TEST_F(GameNoticeTest, TwoQuizMessagesInARowLeaveTheNewestOpenAndTheQueueEmpty) {
    // The clock is moved off zero so that the sixth entry checked below proves the time of arrival
    // was stored.
    clock.Advance(12.5);
    Frame();
    ASSERT_TRUE(FeedMessage(table, {0x10, 0x27, 1, 0, 'Q', 1, 0, 'A', 1, 0, 'B', 1, 0, 'C', 1, 0, 'D'}));
    // The length is 3 for a single character because lengths count UTF-8 bytes, and 问 takes three.
    ASSERT_TRUE(
        FeedMessage(table, {0x10, 0x27, 3, 0, 0xE9, 0x97, 0xAE, 1, 0, '1', 1, 0, '2', 1, 0, '3', 1, 0, '4'}));
    ASSERT_TRUE(notices->answerQuestionData.has_value());
    const GameNoticeProxy::Args& open = *notices->answerQuestionData;
    // Question, four answers and arrival time make six entries; the checks below index up to 5.
    ASSERT_EQ(open.size(), 6u);
    EXPECT_EQ(TextAt(open, 0), "问");
    EXPECT_EQ(TextAt(open, 1), "1");
    EXPECT_EQ(TextAt(open, 4), "4");
    EXPECT_DOUBLE_EQ(std::any_cast<double>(open[5]), 12.5);
    EXPECT_TRUE(notices->dicNotices.at(GameNotice::ANSWERQUESTION).empty());
    // The first answer claims five bytes and only one follows, so decoding has to throw and not
    // read past the end.
    EXPECT_THROW(FeedMessage(table, {0x10, 0x27, 1, 0, 'Q', 5, 0, 'A'}), std::runtime_error);
}

// An update overwrites the count and does not add to it: map 3 gets 2, then 0, and ends at 0. The
// zero entry stays in the map; only Reset removes it.
TEST_F(GameNoticeTest, MapNoticesKeepTheirCountsAndResetEmptiesEverything) {
    notices->UpdateMapNotice(3, 2);
    notices->UpdateMapNotice(3, 0);
    notices->UpdateMapNotice(5, 1);
    EXPECT_EQ(notices->m_MapNoticeDict, (std::map<std::int32_t, std::int32_t>{{3, 0}, {5, 1}}));
    notices->OnAnswerQuestion({"Q", "A", "B", "C", "D"}, 1);
    notices->enqueue(GameNotice::GUILDANSWER, Question("帮"));
    notices->Reset();
    EXPECT_TRUE(notices->m_MapNoticeDict.empty());
    EXPECT_TRUE(notices->dicNotices.empty());
    EXPECT_FALSE(notices->answerQuestionData.has_value());
    // What was heard from the earlier calls is dropped, so the last check sees only what
    // answerQuest sends.
    facade->ClearHeard();
    notices->answerQuest("A");
    EXPECT_TRUE(facade->Heard().empty()) << "no question open after the reset";
}

// The first answer comes before any question and must send nothing. The stream is compared from
// its first byte, so a stray send would show up.
TEST_F(GameNoticeTest, AnAnswerGoesOnTheWireOnTheWorldChannelAndHidesTheButton) {
    StartServer();
    Connect();
    notices->answerQuest("甲");  // nothing open: nothing
    notices->OnAnswerQuestion({"Q", "甲", "B", "C", "D"}, 1);
    facade->ClearHeard();
    notices->answerQuest("甲");
    // The answer, then the same text as a world line.
    EXPECT_TRUE(server.WaitUntil([](const auto& received) { return received.size() >= 2; }, kPatience));
    // Each frame starts with a big-endian length, while the payload is little-endian. The first
    // holds 7 bytes: command 10000, length 3 and the three bytes of 甲. The second holds 0x1B = 27
    // bytes: command 20000, channel 1011 in four bytes, eight zeros, the same text with its
    // length, and eight more zeros.
    EXPECT_EQ(
        server.ReceivedStream(),
        (realm::Bytes{0x00, 0x00, 0x00, 0x07, 0x10, 0x27, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x00, 0x00, 0x00,
                      0x1B, 0x20, 0x4E, 0xF3, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_EQ(Heard(), std::vector<std::string>{"MAIN_UI_ADDITIONAL_VIEW_OPEN"});
    // The body pairs a widget path with a flag, and false hides the widget. BodyAs gives null for
    // another body type, hence the check before use.
    const auto* hide = facade->Heard()[0].BodyAs<IdValueVO<std::string, bool>>();
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->id, "CenterBottom/Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion");
    EXPECT_FALSE(hide->value);
    EXPECT_TRUE(notices->answerQuestionData.has_value()) << "the quiz window clears it, not the answer";
}

TEST_F(GameNoticeTest, AQuizQuestionOffersTheAnswerButtonForSixtySeconds) {
    HandOver(bar);
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5297; });
    // Read before the question arrives, because the hop starts by moving the button 190 units to
    // the left.
    const glm::vec3 rest =
        Child("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion")->GetTransform().LocalPosition();
    notices->OnAnswerQuestion({"Q", "A", "B", "C", "D"}, 0);
    ASSERT_TRUE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));
    EXPECT_FLOAT_EQ(Child("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion")->GetTransform().LocalPosition().x,
                    rest.x - 190);
    Run(1);
    EXPECT_FLOAT_EQ(Child("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion")->GetTransform().LocalPosition().x,
                    rest.x)
        << "hopped back to its place";
    // With the second already run this makes 59 seconds, just inside the limit; the next 1.5 bring
    // it to 60.5, just past it.
    Run(58);
    EXPECT_TRUE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));
    Run(1.5);
    EXPECT_FALSE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));
}

// Two separate gates: the first question finds no bar to draw on and must pass without harm, the
// second finds a bar but a locked system. The button is checked after both.
TEST_F(GameNoticeTest, WithoutTheQuizUnlockedOrWithoutABarTheQuestionShowsNoButton) {
    notices->OnAnswerQuestion({"Q", "A", "B", "C", "D"}, 0);  // no bar bound yet
    HandOver(bar);
    notices->OnAnswerQuestion({"Q", "A", "B", "C", "D"}, 0);  // 5297 closed
    EXPECT_FALSE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));
}

// The same tap has two outcomes, decided by whether a question is open: a tip and a hidden button,
// or the quiz window. A moving hero is stopped and its operation ended; for an idle hero the
// operation goes on.
TEST_F(GameNoticeTest, ATapOnTheAnswerButtonOpensTheQuizOrSaysItIsOver) {
    HandOver(bar);
    CharacterFms& status = *MakeHero().fms;
    status.changeStatus(CharacterStatusType::MOVE, true, {std::any(0)});
    ASSERT_EQ(status.currentStatus(), CharacterStatusType::MOVE);
    // A collection under way.
    GeneralOperationBox::Show("采集", 2, 0, 0);
    // No question has been raised yet, so the button is shown by hand; otherwise the later check
    // that the tap hides it would prove nothing.
    Child("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion")->SetActive(true);
    ClickAnswer();
    EXPECT_EQ(status.currentStatus(), CharacterStatusType::IDLE) << "a walking hero stops";
    EXPECT_FALSE(GeneralOperationBox::IsRunning()) << "and its operation ends";
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting()[0].text, "答题已结束，少侠，下次再来碰碰运气吧!");
    EXPECT_FALSE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));

    notices->OnAnswerQuestion({"Q", "A", "B", "C", "D"}, 0);
    facade->ClearHeard();
    // A new operation is started because the first tap ended the earlier one, and this time it has
    // to survive.
    GeneralOperationBox::Show("采集", 2, 0, 0);
    ClickAnswer();
    ASSERT_EQ(Heard(), std::vector<std::string>{"ANSWER_QUESTION_UI_OPEN"});
    // The window receives the open question's own entries as the body, so it needs no lookup.
    const auto* question = facade->Heard()[0].BodyAs<GameNoticeProxy::Args>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextAt(*question, 0), "Q");
    EXPECT_TRUE(GeneralOperationBox::IsRunning()) << "an idle hero is left as it is";
}

}  // namespace
