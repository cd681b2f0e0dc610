// The examination's windows: entering a stage asks the realm for its reward and state with the
// exact bytes, the state's answer opens the question window, an answer is judged and the next
// question follows a second later, the retrial's kind choice, the NPC checks and their tips.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "QuizFixture.h"
#include "core/clock/GameApp.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/quests/AnswerQuestMessage.h"
#include "features/quests/quiz/ExamVewCommand.h"
#include "features/quests/quiz/ImerialExamRetrialView.h"
#include "features/quests/quiz/ImperialChooseExamMediator.h"
#include "features/quests/quiz/ImperialExaminationMediator.h"
#include "features/quests/quiz/ImperialExaminationView.h"
#include "host/widgets/Graphic.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/quests/ExamDesk.h"
#include "tests/realm/KeptDesks.h"
#include "ui/screen/UIManager.h"

namespace quiz_test {
namespace {

using Message::AnswerQuestMessage;

// Drives the examination's windows in two ways. State feeds a record straight to the client's
// decoder and needs no connection, while Connect and Received run a local realm server and compare
// the requests byte for byte. The two meet in the last test, where an attached desk answers over
// the connection and the registered decoders pass its replies on. Window here hides the base
// fixture's function of that name, but the inherited View, Open and Tap still reach the quiz
// window.
class ImperialExaminationWindowTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        // The level row makes 100 reward experience show as 150. The names of the two NewMonster
        // rows are the ones the expected retrial tips send the player to.
        WriteTables({{"NewLvConfig", R"(<R id="30" lvExpParam="150"/>)"},
                     {"NewMonster", R"(<R id="30001" name="礼部尚书" sceneId="1001"/>)"
                                    R"(<R id="30002" name="考官" sceneId="1001"/>)"},
                     {"GameSystem", R"(<R id="5121" name="会试" npcId="30001"/>)"}});
        // The facade exists only after QuizTest::SetUp has made it, so these registrations must
        // follow that call. One command serves both notifications.
        facade->RegisterMediator(std::make_unique<ImperialExaminationMediator>());
        facade->RegisterMediator(std::make_unique<ImperialChooseExamMediator>());
        facade->RegisterCommand<ExamVewCommand>(N::IMPERAIL_EXAMINATION_OPEN);
        facade->RegisterCommand<ExamVewCommand>(N::IMPERAIL_EXAMINATION_START_FINAL);
    }
    void TearDown() override {
        // The client lets go of its connection before the server stops, and both before the base
        // fixture is torn down. Some tests never connect, hence the null check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        QuizTest::TearDown();
    }
    void Connect() {
        std::string error;
        // A failed ASSERT in this helper leaves Connect only; the calling test runs on and fails
        // at its later expectations.
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's own report is one half of the connection; the test goes on once the server
        // has counted it too.
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(20)));
    }
    // The framed requests the realm received, once count of them arrived.
    std::vector<realm::Bytes> Received(std::size_t count) {
        // The count covers everything since the server started, not what came since the last call:
        // after two requests, the next single one is awaited with 3. The wait's result is not
        // looked at, so after 20 seconds the list may be shorter than asked.
        server.WaitUntil([count](const auto& received) { return received.size() >= count; },
                         std::chrono::seconds(20));
        std::vector<realm::Bytes> framed;
        // The expected bytes begin with a four-byte big-endian length of the payload, then the
        // little-endian command. 00 00 00 06 14 27 announces six bytes: two for command 10004
        // (0x2714) and four for one int.
        for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
        return framed;
    }
    // The server's state of a stage, through the client's decoder.
    static void State(std::int32_t type, std::int32_t nowIndex, std::int32_t lastAnswer,
                      std::int32_t rightNum = 0, const std::string& rewards = "") {
        Message::ExamStateRecord record;
        // The stage's number of questions, the 10 in "1/10题".
        record.length = 10;
        record.type = type;
        record.nowIndex = nowIndex;
        record.rightNum = rightNum;
        // The right answer of the question before, counted from 1, which the window uses for its
        // marks; -1 goes with a first question, when there is nothing to judge.
        record.lastAnswer = lastAnswer;
        record.notify = true;
        record.rewards = rewards;
        record.question = "题" + std::to_string(nowIndex);
        record.answer1 = "甲";
        record.answer2 = "乙";
        record.answer3 = "丙";
        record.answer4 = "丁";
        record.npcId = 30002;
        // The record is written out and read back from its bytes, so Write and the decoder must
        // agree on the layout.
        ByteArray out;
        record.Write(out);
        ByteArray msg(out.ToArray());
        AnswerQuestMessage::startAnswerExamQuestion(msg);
    }
    static ImperialExaminationMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<ImperialExaminationMediator>(
            ImperialExaminationMediator::NAME);
    }
    // Null until the window has opened, so tests wait on it before they use it.
    static ImperialExaminationView* ExamView() { return Window().View(); }

    // Declared before the server and therefore destroyed after it, so a desk attached to the
    // server outlives it.
    test::KeptDesks desks;
    realm::GameServer server;
};

TEST_F(ImperialExaminationWindowTest, EnteringAStageAsksForItsRewardFirstOnlyWhileItsRecordHasNone) {
    Connect();
    Say(N::IMPERAIL_EXAMINATION_OPEN, std::int32_t{1});
    // 10004 (stage 1), then 10001 (-1, stage 1), little-endian ints.
    EXPECT_EQ(Received(2),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x06, 0x14, 0x27, 0x01, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0x11, 0x27, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Exam().SEND_TYPE, 1);

    // A non-zero lastExp is enough for stage 0's record to count as having its reward, so only the
    // state request goes out next.
    Exam().data.lastExp = 1;
    // The stage may also come as text: "0" ends up as the int 0 in the request.
    Say(N::IMPERAIL_EXAMINATION_OPEN, std::string("0"));
    const std::vector<realm::Bytes> sent = Received(3);
    ASSERT_EQ(sent.size(), 3u) << "no reward asked for a record that has one";
    EXPECT_EQ(sent[2],
              (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x11, 0x27, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    // The final's start sends command 10003 (0x2713) with no argument, so its length is only 2,
    // and it sets SEND_TYPE to 2 itself.
    Say(N::IMPERAIL_EXAMINATION_START_FINAL, std::int32_t{2});
    EXPECT_EQ(Received(4).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0x13, 0x27}));
    EXPECT_EQ(Exam().SEND_TYPE, 2);
}

TEST_F(ImperialExaminationWindowTest, AnAnswerIsJudgedAndTheNextQuestionFollowsASecondLater) {
    // No opening command runs here, so the test sets the stage itself, to the same value as the
    // type of the states it feeds.
    Exam().SEND_TYPE = 0;
    State(0, 1, -1);
    ASSERT_TRUE(FramesUntil([] { return ExamView() != nullptr; }));
    ImperialExaminationView& view = *ExamView();
    EXPECT_EQ(view.Question->text, "题1");
    // Answers count from 1, so 2 is the second one and gets the letter B.
    EXPECT_EQ(view.AnswerText(2).text, "B:乙");
    EXPECT_EQ(view.txtProgress->text, "1/10题");
    EXPECT_EQ(view.kindTitle->text, "科考乡试");
    EXPECT_EQ(view.ScoreTip().text, "得分");

    const struct {
        std::int32_t pick;
        std::int32_t right;
        bool wrongShown;
    } cases[] = {{2, 2, false}, {3, 1, true}};
    std::int32_t index = 1;
    for (const auto& c : cases) {
        Window().OnAnswer(c.pick);
        EXPECT_EQ(Exam().Answer, c.pick);
        EXPECT_FALSE(Window().canClick);
        // A second pick while canClick is false must leave the first in place.
        Window().OnAnswer(4);
        EXPECT_EQ(Exam().Answer, c.pick) << "one answer until the judgement";
        ++index;
        // One state carries both the judgement of the last question and the next question. The
        // first round sends index 2 with reward 200, the second index 3 with reward 300.
        State(0, index, c.right, c.right == c.pick ? 1 : 0, "100001|" + std::to_string(100 * index));
        EXPECT_TRUE(view.MarkShown(c.pick, c.wrongShown ? "Wrong" : "Right")) << c.pick;
        EXPECT_TRUE(view.MarkShown(c.right, "Right"));
        EXPECT_EQ(view.Question->text, "题" + std::to_string(index - 1))
            << "the question stays for the second";
        // The steps of 0.9 and 0.2 check both sides of the one-second pause: still locked at 0.9,
        // the next question shown and its marks cleared at 1.1.
        Steps(0.9);
        EXPECT_FALSE(Window().canClick);
        Steps(0.2);
        EXPECT_TRUE(Window().canClick);
        EXPECT_EQ(view.Question->text, "题" + std::to_string(index));
        EXPECT_FALSE(view.MarkShown(c.pick, "Right"));
        EXPECT_FALSE(view.MarkShown(c.pick, "Wrong"));
    }
    // 300 experience at factor 150 is 450, after the 300 of the question before.
    EXPECT_EQ(view.txtExp->text, "450");
    EXPECT_EQ(view.txtExpLast->text, "+150");

    Say(N::IMPERAIL_EXAMINATION_CLOSE);
    EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(ImperialExaminationView::kAssetName) == nullptr; }));
}

TEST_F(ImperialExaminationWindowTest, TheRetrialShowsItsRunningTimeAndTheTimeTakenOnceOver) {
    // A fixed server second makes the running time exact: a stage begun 75 seconds earlier reads
    // 00:01:15, even after the frames stepped below.
    GameApp::serverSecond = 1700000000.0;
    Exam().SEND_TYPE = 1;
    State(1, 1, -1);
    Exam().retrialData.stageTime = 1700000000 - 75;
    ASSERT_TRUE(FramesUntil([] { return ExamView() != nullptr; }));
    ImperialExaminationView& view = *ExamView();
    EXPECT_EQ(view.kindTitle->text, "科考大比会试");
    EXPECT_EQ(view.ScoreTip().text, "答题用时");
    // Set again on the record the view itself holds, since that is the one its clock text is
    // checked against.
    view.cacheData->stageTime = 1700000000 - 75;
    Steps(1.05);
    EXPECT_EQ(view.txtScore->text, "00:01:15");
    view.cacheData->isEnd = true;
    // Once the stage is over the text comes from serverTime instead of the clock: 3725 is 3600 + 2
    // * 60 + 5, so 01:02:05.
    view.cacheData->serverTime = 3725;
    Steps(1.0);
    EXPECT_EQ(view.txtScore->text, "01:02:05");
}

TEST_F(ImperialExaminationWindowTest, TheKindChoiceSendsTheButtonsKindAndCloses) {
    Connect();
    Say(N::IMPERAIL_EXAMCHOOSE_OPEN);
    auto& chooser = *host::Facade::Current()->RetrieveMediator<ImperialChooseExamMediator>(
        ImperialChooseExamMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return chooser.View() != nullptr; }));
    const std::vector<host::Button*> buttons = chooser.View()->btns();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(chooser.View()->DeclareWidget<host::Text>("3/TxtQuest").text, "数理");
    EXPECT_STREQ(ImerialExamRetrialView::KindLabel(6), "体育");
    // The button at index 3 sends kind 4, as the request's last int shows; its command is 10002
    // (0x2712).
    host::GameObject& fourth = buttons[3]->GetGameObject();
    PointerClickListener::Get(fourth).onClick(&fourth);
    EXPECT_EQ(Received(1).front(),
              (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x12, 0x27, 0x04, 0x00, 0x00, 0x00}));
    // No desk is attached in this test, so the window closes without waiting for one to reply.
    EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(ImerialExamRetrialView::kAssetName) == nullptr; }));
}

TEST_F(ImperialExaminationWindowTest, TheRetrialIsAnsweredOnlyAtItsExaminerAfterTheKindIsChosen) {
    // The first case stands at the right examiner and is still refused, because a length of 0
    // means no kind has been chosen. The last differs from the allowed one only in isEnd.
    const struct {
        std::int32_t length;
        bool isEnd;
        std::int32_t atNpc;
        bool allowed;
        const char* tip;
    } cases[] = {
        {0, false, 30002, false, "请您到礼部尚书选择您的擅长类型"},
        {10, false, 30001, false, "请您到考官答题"},
        {10, false, 30002, true, nullptr},
        {10, true, 30002, false, "该活动已完成"},
    };
    for (const auto& c : cases) {
        // Tips pile up between cases, so each starts from none and must show exactly its own.
        PopTips::ResetForTests();
        Exam().retrialData.length = c.length;
        Exam().retrialData.isEnd = c.isEnd;
        Exam().retrialData.npcId = 30002;
        EXPECT_EQ(Exam().checkRetrialIsCurrentNPC(c.atNpc), c.allowed) << c.length << " " << c.atNpc;
        const std::vector<std::string> tips = Tips();
        if (c.tip)
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(tips.empty());
    }
    // The kind may be chosen only before the examiner is assigned.
    PopTips::ResetForTests();
    Exam().retrialData = {};
    EXPECT_TRUE(Exam().checkActivityRetrialAccepted());
    Exam().retrialData.length = 10;
    Exam().retrialData.npcId = 30002;
    EXPECT_FALSE(Exam().checkActivityRetrialAccepted());
    EXPECT_EQ(Tips(), std::vector<std::string>{"请您到考官答题"});
    // The final has its own record: the retrial's values set above leave it unfinished, and only
    // its isEnd changes the answer.
    EXPECT_FALSE(Exam().checkActivityFinalFinished());
    Exam().finalData.isEnd = true;
    EXPECT_TRUE(Exam().checkActivityFinalFinished());
}

// The whole preliminary against the realm's examination desk: the window opens on the first
// question, each answer comes back judged, and the last one ends the stage with its experience.
TEST_F(ImperialExaminationWindowTest, ThePreliminaryRunsToItsEndAgainstTheRealm) {
    Connect();
    realm::ExamDesk& desk = desks.Make<realm::ExamDesk>();
    // The desk must be attached before the stage is opened, or nobody would answer the opening
    // request.
    desk.AttachTo(server);
    // Replies arrive over the connection here, so the command manager is set up afresh with the
    // decoders that the other tests bypass by calling one directly.
    CommandManager::ResetForTests();
    const CommandManager::Registration decoders[] = {&AnswerQuestMessage::RegisterDecoders};
    CommandManager::Instance().init(decoders);
    Say(N::IMPERAIL_EXAMINATION_OPEN, std::int32_t{0});
    // Waits for the question's text as well as the view, since a view alone does not show that the
    // first question has been filled in.
    ASSERT_TRUE(FramesUntil([] { return ExamView() != nullptr && !ExamView()->Question->text.empty(); }));
    const auto& questions = realm::ExamDesk::Questions();
    // Right, wrong, right.
    const std::int32_t picks[] = {questions[0].right, questions[1].right % 4 + 1, questions[2].right};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        ASSERT_TRUE(FramesUntil([] { return Window().canClick; }));
        EXPECT_EQ(ExamView()->txtProgress->text, std::to_string(i + 1) + "/3题");
        Window().OnAnswer(picks[i]);
        // Question i + 1 is on screen, so its judgement moves nowIndex to i + 2: the first answer
        // waits for 2. The last question has no successor, and isEnd ends that wait.
        ASSERT_TRUE(FramesUntil(
            [&] { return Exam().data.nowIndex == static_cast<std::int32_t>(i + 2) || Exam().data.isEnd; }));
        EXPECT_EQ(Exam().rightAnswer, questions[i].right);
        Steps(1.1);
    }
    // The record's end and the end panel are awaited together, because the panel may appear some
    // frames after the record is marked.
    ASSERT_TRUE(FramesUntil(
        [] { return Exam().data.isEnd && ExamView()->QuestionEnd->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(ExamView()->txtRight->text, "2/3");
    EXPECT_EQ(ExamView()->txtScore->text, "20");
    // 200 experience at factor 150.
    EXPECT_EQ(ExamView()->EndExp().text, "300");
    EXPECT_FALSE(ExamView()->questionParent->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace quiz_test
