// The bonfire party: its messages from literal bytes, the bonfire window and its count-down, the
// quiz with its answers in random order, the dice with the automatic throw, the result window, the
// closing of every window, and a party over the realm's guild activities desk.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/records/ScenePo.h"
#include "features/guildwar/GuildWarDump.h"
#include "features/guildwar/bonfire/FactionBonfireMediator.h"
#include "features/guildwar/bonfire/FactionBonfireMessage.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/guildwar/GuildActivityDesk.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"

namespace {

// Fixture for tests that play the server: a test feeds raw messages with Data, State or Feed, lets
// time pass with Tick or Seconds, then reads the model through fire(), the windows through
// screens() and the outgoing requests through Answers or Sent. The base's SetUp must run first,
// since the tables, the decoders and the fire object are added on top of it.
class BonfireTest : public GuildActivitiesTest {
protected:
    // Rows 4 to 9, where the realm's questions start at 5: question N answered by "答N".
    static std::string RealmsQuestions() {
        std::string rows;
        // i = 4 gives id 48304 and i = 9 gives 48309. Behind the three hand-written rows they take
        // positions 4 to 9, so the table holds nine questions.
        for (int i = 4; i <= 9; ++i)
            rows += "<R id=\"" + std::to_string(48300 + i) + "\" question=\"问" + std::to_string(i) +
                    "\" answer=\"答" + std::to_string(i) +
                    "\" wrongAnswer1=\"x\" wrongAnswer2=\"y\" wrongAnswer3=\"z\"/>";
        return rows;
    }

    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // Row order matters in QuestionBank, because a state message names a question by its
        // position from 1: question 3 is row 48290, whatever its id. SystemParam 168 holds 1030,
        // the id of the scene that the scene-load test treats as the bonfire's own.
        WriteTables(
            {{"GameSystem", Records(R"(<R id="5130" name="帮派篝火" openLv="30"/>)")},
             {"SystemParam", Records(R"(<R id="168" param="1030"/>)")},
             {"Scene", Records(R"(<R id="1030" name="帮会领地"/><R id="1001" name="主城"/>)")},
             {"QuestionBank",
              Records(
                  R"(<R id="48270" type="1" question="甲？" answer="a" wrongAnswer1="b" wrongAnswer2="c" wrongAnswer3="d" isGuildQuestion="0" isWorldQuestion="0"/>)"
                  R"(<R id="48271" type="1" question="乙？" answer="e" wrongAnswer1="f" wrongAnswer2="g" wrongAnswer3="h"/>)"
                  R"(<R id="48290" type="3" question="帮会篝火在哪里点燃？" answer="帮会领地" wrongAnswer1="主城")"
                  R"( wrongAnswer2="江边" wrongAnswer3="后山" isGuildQuestion="1" isWorldQuestion="0"/>)" +
                  RealmsQuestions())}});
        StaticDataManager::ResetForTests();
        // The guild is the one the realm's desk serves, and level 40 lies above the openLv of 30
        // in row 5130.
        role().guildId = realm::GuildActivityDesk::kGuild;
        role().level = 40;
        capture->RegisterProxy(std::make_unique<FactionBonfireProxy>());
        capture->RegisterMediator(std::make_unique<FactionBonfireMediator>());
        Message::FactionBonfireMessage::RegisterDecoders(table);
        fire_ = &host::GameObject::Create(FactionBonfireMediator::kFireEffect);
        // With playOnAwake off, the flames stand still until the code under test plays them, so a
        // later isPlaying() of true is the mediator's doing.
        host::GameObject::Create("Flames", fire_).AddComponent<host::ParticleSystem>().playOnAwake = false;
    }

    FactionBonfireProxy& fire() { return *FactionBonfireProxy::Current(); }
    FactionBonfireMediator& screens() {
        return *capture->RetrieveMediator<FactionBonfireMediator>(FactionBonfireMediator::kRegisteredName);
    }
    // Whole seconds of the count-downs, a frame each tenth.
    void Seconds(int seconds) {
        // Ten ticks of 0.1 make one second. Tests that wait for the end of a count pass one second
        // more than it holds, such as Seconds(4) for a count of 3.
        for (int i = 0; i < seconds * 10; ++i) Tick();
    }
    // The clock moves first, so the engine's frame and the timers both work with the new time.
    void Tick() {
        clock_.Advance(0.1);
        engine_.Step();
        TimerController::Instance().update();
    }
    // Builds a message as the id followed by its 32-bit values in the order given. Nothing checks
    // the number of values, which lets a test build a message that is too short.
    static Bytes Ints(std::int32_t id, const std::vector<std::int32_t>& values) {
        Bytes out = Id(id);
        for (std::int32_t v : values) Int32(out, v);
        return out;
    }
    // The fire's data: seconds left, 12 people, 150 as the experience rate and the number of
    // questions asked, where -1 stands for all five.
    void Data(std::int32_t seconds, std::int32_t asked) { Feed(Ints(22107, {seconds, 12, 150, asked})); }
    // The phase, its seconds left, the right answers so far and the question's position in the
    // table. Phases 1 to 5 are the questions, 6 the dice and 7 the result.
    void State(std::int32_t state, std::int32_t left, std::int32_t right, std::int32_t question) {
        Feed(Ints(22100, {state, left, right, question}));
    }
    // The row that holds the right answer, and one that holds a wrong one.
    std::size_t RightRow() { return static_cast<std::size_t>(screens().m_curNumList.at(0)); }
    // m_curNumList maps answers to rows, with the right answer at index 0 and wrong ones behind
    // it. A list of {2, 0, 3, 1} puts the right answer in row 2, lettered C, and makes row 0 the
    // wrong one picked here. at() throws if no quiz has been dealt.
    std::size_t WrongRow() { return static_cast<std::size_t>(screens().m_curNumList.at(1)); }
    // The range takes in both the throw, 22101, and the quiz answer, 22105. Reading empties what
    // was collected, so a second call shows just what went out since the first.
    std::vector<Bytes> Answers() { return Sent(22101, 22105); }
    // A null view counts as not shown, so the same check serves windows that are destroyed and
    // windows that are merely hidden, be it by themselves or by a parent.
    static bool Shown(const BaseUIView* view) { return view && view->GetGameObject().ActiveInHierarchy(); }

    // Kept as a pointer from SetUp because the mediator switches the object off without destroying
    // it, and the tests must still reach it then.
    host::GameObject* fire_ = nullptr;
};

TEST_F(BonfireTest, TheFiresDataFillsTheWindowAndAllQuestionsAskedReadsFiveOfFive) {
    Data(65, -1);
    EXPECT_EQ(fire().m_curQuestionCount, 5);
    FactionBonFireView* window = screens().view();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->AnswerCountValue->text, "5/5");
    EXPECT_EQ(window->NumsValue->text, "12");
    EXPECT_EQ(window->ExpValue->text, "1%") << "150 hundredths of a percent, divided as integers";
    EXPECT_EQ(window->TimeValue->text, "01：05");
    EXPECT_TRUE(fire_->GetComponentInChildren<host::ParticleSystem>(true)->isPlaying()) << "the fire burns";
    // 65 seconds less 6 leaves 59, which also takes the text across the minute.
    Seconds(6);
    EXPECT_EQ(window->TimeValue->text, "00：59");
    Data(65, 2);
    EXPECT_EQ(window->AnswerCountValue->text, "2/5");
    // The guild-war dump tells the fire it holds, and only that.
    std::ostringstream dump;
    GuildWarDump::Write(dump, *capture);
    EXPECT_NE(dump.str().find("bonfire state="), std::string::npos) << dump.str();
    EXPECT_EQ(dump.str().find("bonfire: no model"), std::string::npos) << dump.str();
}

TEST_F(BonfireTest, TheTimeTextPadsMinutesUpToTenAndSecondsUpToNine) {
    // 599 and 600 stand on either side of the minute's padding, 9 and 0 check that of the seconds,
    // and 6000 shows that a hundred minutes are not turned into hours.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {3599, "59：59"}, {65, "01：05"}, {6000, "100：00"}, {599, "09：59"},
        {600, "10：00"},  {9, "00：09"},  {0, "00：00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FactionBonfireMediator::TimeText(seconds), text) << seconds;
}

TEST_F(BonfireTest, NoSecondsOfFireLeftCloseEveryWindowAndTheFire) {
    // Opens the windows one after another before the fire ends: the data brings the main window,
    // phase 1 the quiz, phase 6 the dice, and the own throw with an empty ranking the result.
    Data(120, 0);
    State(1, 10, 3, 3);
    State(6, 10, 3, 0);
    Feed(Ints(22101, {1, 2, 3}));
    Feed(Ints(22102, {0, 0}));
    ASSERT_TRUE(Shown(screens().resultView()));
    Data(0, 0);
    EXPECT_EQ(screens().view(), nullptr);
    EXPECT_FALSE(Shown(screens().answerView())) << "the quiz is hidden";
    EXPECT_EQ(screens().diceView(), nullptr);
    EXPECT_EQ(screens().resultView(), nullptr);
    EXPECT_FALSE(fire_->ActiveSelf());
    EXPECT_FALSE(fire_->GetComponentInChildren<host::ParticleSystem>(true)->isPlaying());
    // Asks the UI manager as well, since a null pointer in the mediator alone would not prove that
    // the window is gone.
    EXPECT_EQ(UIManager::GetUI(FactionBonFireView::kAssetName), nullptr) << "destroyed";

    // New data after the end must build the window afresh and switch the same fire object on
    // again.
    Data(3, 0);
    ASSERT_NE(screens().view(), nullptr);
    EXPECT_TRUE(fire_->ActiveSelf()) << "the fire kept is lit again";
    Seconds(4);
    EXPECT_EQ(screens().view(), nullptr) << "the fire's count-down closes all at its end";
}

TEST_F(BonfireTest, TheStatesBeyondTheResultCarryNoTimeAndStoreNothing) {
    // Zero seconds left still updates the model, but no window may open for a phase that is
    // already over.
    State(2, 0, 1, 3);
    EXPECT_EQ(fire().m_state, 2) << "stored";
    EXPECT_EQ(screens().answerView(), nullptr) << "a phase with no time left opens nothing";
    // This message ends after its state, so the decoder must not go on to read the time, the right
    // answers and the question that phases 1 to 7 carry.
    Feed(Ints(22100, {8}));
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"地图内出现宝箱，大家快去抢吧！"});
    EXPECT_EQ(fire().m_state, 2) << "the box tip stores nothing";
    PopTips::ResetForTests();
    Feed(Ints(22100, {9}));
    Feed(Ints(22100, {10}));
    EXPECT_EQ(fire().m_state, 2);
    EXPECT_TRUE(TipTexts().empty());

    State(-4, 5, 1, 3);
    EXPECT_EQ(fire().m_state, -4);
    EXPECT_EQ(screens().answerView(), nullptr) << "an unknown phase is logged and ignored";
    // The fourth value is missing. As m_state must still be -4 afterwards, the message has to be
    // read to its end before any of it is stored.
    EXPECT_THROW(FeedMessage(table, Ints(22100, {1, 10, 0})), std::exception)
        << "a state short of its question is malformed";
    EXPECT_EQ(fire().m_state, -4) << "and changes nothing";
}

TEST_F(BonfireTest, TheDrinkAnswersAndBroadcastsTipTheirOutcome) {
    struct Case {
        std::vector<std::int32_t> drink;
        std::vector<std::string> tips;
    };
    // The first value tells success, the second the reason for a refusal. A reason of 3 gives no
    // tip, and {1, 2} gives none either: on success the reason is not looked at, though 2 would
    // otherwise mean too little money.
    const std::vector<Case> cases = {
        {{0, 2}, {"元宝不够，请酒失败！"}}, {{0, 1}, {"提升倍率已达上限！"}}, {{0, 3}, {}}, {{1, 2}, {}}};
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Feed(Ints(22103, c.drink));
        EXPECT_EQ(TipTexts(), c.tips) << c.drink[0] << " " << c.drink[1];
    }
    // Rates are hundredths of a percent, shown here with their fraction and without trailing
    // zeros: 155 reads 1.55 and 1500 reads 15. The window's own experience text differs, as it
    // drops the fraction.
    const std::vector<std::pair<std::int32_t, std::string>> rates = {{155, "1.55"}, {1500, "15"}, {100, "1"}};
    for (const auto& [rate, text] : rates) {
        PopTips::ResetForTests();
        Bytes out = Id(22104);
        Text(out, "<color=red>秦霜</color>");
        Int32(out, rate);
        Feed(out);
        EXPECT_EQ(TipTexts(),
                  std::vector<std::string>{"玩家 " + StringUtil::EscapeRichText("<color=red>秦霜</color>") +
                                           " 请大家喝酒，倍率已达" + text + "%"})
            << rate;
    }
    // Checks the helper itself. Were it to leave the text as it is, the comparison above would
    // hold even with the colour tag still at work in the tip.
    EXPECT_EQ(StringUtil::EscapeRichText("<color=red>秦霜</color>").find("<color"), std::string::npos);

    // The drink button belongs to the main window, so the fire's data has to open that first.
    Data(60, 0);
    Frames();
    Notes();
    ASSERT_TRUE(
        host::UiDriver::Click("UIRoot/CanvasLayers/Game/FactionBonfire/ButtonSet/ButtonDrink").reached);
    Frames();
    const std::string ok = "UIRoot/CanvasLayers/Overlay/MessageBoxView-OK_CANCLE_SPECIAL_0/BG/BtnOK";
    ASSERT_NE(host::GameObject::Find(ok), nullptr) << "the drink asks first";
    ASSERT_TRUE(host::UiDriver::Click(ok).reached);
    Frames();
    // A request without a body: the length 2, high byte first, then the id 22103 (0x5657), low
    // byte first.
    EXPECT_EQ(Sent(22103, 22103), (std::vector<Bytes>{{0, 0, 0, 2, 0x57, 0x56}}));
}

TEST_F(BonfireTest, ARightAnswerToQuestionThreeGoesOutOnceAndIsMarked) {
    Data(120, 2);
    State(3, 10, 2, 3);
    FactionAnswerView* quiz = screens().answerView();
    ASSERT_TRUE(Shown(quiz));
    EXPECT_EQ(quiz->QuestionText().text, "帮会篝火在哪里点燃？") << "position 3 of the table, not an id";
    ASSERT_TRUE(fire().m_curQbp);
    EXPECT_EQ(fire().m_curQbp->type, 3);
    EXPECT_EQ(fire().m_curQbp->isGuildQuestion, 1);
    EXPECT_EQ(fire().m_curQbp->isWorldQuestion, 0);
    // Two different counts: the quiz shows the right answers, 2 from the state message, while the
    // main window shows the questions asked, which phase 3 raises from 2 to 3.
    EXPECT_EQ(quiz->AnswerNum->text, "2/5");
    EXPECT_EQ(quiz->Time->text, "10秒");
    EXPECT_EQ(screens().view()->AnswerCountValue->text, "3/5");
    // The deal is random, so a sorted copy is compared: the four rows must each occur once, in
    // whatever order.
    std::vector<std::int32_t> order = screens().m_curNumList;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 2, 3}));
    const std::vector<AnswerData*> rows = quiz->Answers();
    const char* letters[] = {"A ", "B ", "C ", "D "};
    // Letters belong to the rows and not to the answers, so they read A to D from the top however
    // the answers were dealt. The marks stay hidden until an answer is given.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->m_textAnswer->text.substr(0, 2), letters[i]);
        EXPECT_FALSE(rows[i]->check->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(rows[RightRow()]->m_textAnswer->text, std::string(letters[RightRow()]) + "帮会领地");
    // The question's id is stored on the right row alone, and the wrong row carries -1, which is
    // how a click can be judged without comparing texts.
    EXPECT_EQ(rows[RightRow()]->m_answerId, 48290);
    EXPECT_EQ(rows[WrongRow()]->m_answerId, -1);

    screens().Answer(RightRow());
    // Length 10 covers the id 22105 and two values: the phase, 3, and 1 for a right answer.
    EXPECT_EQ(Answers(), (std::vector<Bytes>{{0, 0, 0, 0x0A, 0x59, 0x56, 3, 0, 0, 0, 1, 0, 0, 0}}));
    // The count goes from 2 to 3 at the click, before any reply from the server.
    EXPECT_EQ(quiz->AnswerNum->text, "3/5");
    EXPECT_EQ(rows[RightRow()]->check->sprite.name, "touzi_right");
    screens().Answer(WrongRow());
    EXPECT_TRUE(Answers().empty()) << "one answer a question";
}

TEST_F(BonfireTest, AWrongAnswerMarksItAndTheRightOne) {
    State(1, 10, 0, 3);
    const std::vector<AnswerData*> rows = screens().answerView()->Answers();
    screens().Answer(WrongRow());
    // The phase here is 1 while the question's position is 3, so the first value sent is seen to
    // be the phase. The second is 0 for a wrong answer.
    EXPECT_EQ(Answers(), (std::vector<Bytes>{{0, 0, 0, 0x0A, 0x59, 0x56, 1, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(rows[WrongRow()]->check->sprite.name, "touzi_wrong");
    EXPECT_TRUE(rows[RightRow()]->check->GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[RightRow()]->check->sprite.name, "touzi_right");
    EXPECT_EQ(screens().m_rightAnswerCount, 0);
}

TEST_F(BonfireTest, AQuestionOutsideTheTableShowsNothingAndTakesNoAnswer) {
    // A valid question comes first, so that position 99 in a table of nine rows must clear the old
    // text and model and not merely leave them unset.
    State(1, 10, 0, 3);
    State(2, 10, 0, 99);
    EXPECT_FALSE(fire().m_curQbp);
    FactionAnswerView* quiz = screens().answerView();
    EXPECT_EQ(quiz->QuestionText().text, "");
    screens().Answer(0);
    EXPECT_TRUE(Answers().empty()) << "no claim for a question that is not there";
}

TEST_F(BonfireTest, TheLastQuestionsEndShortOfThreeRightClosesTheQuiz) {
    struct Case {
        std::int32_t state, right;
        bool tip;
    };
    // Only phase 5 with fewer than three right ends in the tip and a closed quiz. With three right
    // the quiz stays for the dice phase to close, and in phase 4 more questions are to come, so
    // even 0 right closes nothing.
    for (const Case& c : std::vector<Case>{{5, 2, true}, {5, 3, false}, {4, 0, false}}) {
        PopTips::ResetForTests();
        State(c.state, 3, c.right, 3);
        ASSERT_TRUE(Shown(screens().answerView()));
        // Four seconds take the count of 3 past its end, which is when the right answers are
        // judged.
        Seconds(4);
        const std::vector<std::string> tips = TipTexts();
        EXPECT_EQ(!tips.empty(), c.tip) << c.state << " " << c.right;
        if (c.tip) {
            EXPECT_EQ(tips, std::vector<std::string>{"很遗憾，您答对的题数未达到3道，不能参与投骰子活动！"});
        }
        EXPECT_EQ(Shown(screens().answerView()), !c.tip) << c.state << " " << c.right;
    }
}

TEST_F(BonfireTest, TheAnswerButtonReopensTheQuizWhileItsCountRuns) {
    Data(120, 0);
    State(1, 3, 0, 3);
    const std::vector<std::int32_t> dealt = screens().m_curNumList;
    // Hides the window through the UI manager, behind the mediator's back, so its count goes on
    // and the answer button can bring the quiz back.
    UIManager::HideUI(FactionAnswerView::kAssetName, false, false);
    screens().OnClickAnswer();
    EXPECT_TRUE(Shown(screens().answerView()));
    EXPECT_EQ(screens().m_curNumList, dealt) << "the same layout";
    Seconds(4);
    UIManager::HideUI(FactionAnswerView::kAssetName, false, false);
    screens().OnClickAnswer();
    EXPECT_FALSE(Shown(screens().answerView())) << "not once the count has run out";
}

TEST_F(BonfireTest, TheDicePhaseNeedsThreeRightAnswers) {
    State(1, 10, 0, 3);
    State(6, 10, 2, 0);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"因你答题数不足3题，无法参加掷骰子！"});
    EXPECT_EQ(screens().diceView(), nullptr);
    EXPECT_FALSE(Shown(screens().answerView()));
    // The result phase is closed to this player as well: two right answers open neither the dice
    // nor the result.
    State(7, 5, 2, 0);
    EXPECT_EQ(screens().resultView(), nullptr);

    // Shows the quiz again, so that its closing by phase 6 can be seen.
    State(1, 10, 2, 3);
    State(6, 10, 3, 0);
    ASSERT_NE(screens().diceView(), nullptr) << "3 right answers open the dice";
    EXPECT_FALSE(Shown(screens().answerView())) << "the quiz closes";
    EXPECT_EQ(screens().diceView()->Time->text, "10秒");
}

TEST_F(BonfireTest, TheArmedAutomaticThrowGoesOutWhenTheCountReadsFive) {
    State(6, 10, 3, 0);
    // The count starts at 10. Two loops, one down to 6 and one down to 5, pin the throw to the
    // very tick on which the count changes: nothing has gone out at 6, and one request has at 5.
    FactionBonfireMediator& m = screens();
    while (m.m_diceTime > 6) Tick();
    EXPECT_TRUE(Answers().empty());
    while (m.m_diceTime > 5) Tick();
    EXPECT_EQ(Answers(), (std::vector<Bytes>{{0, 0, 0, 2, 0x55, 0x56}}));
    // The throw disarms the automatic one and bars another in this phase, which the click further
    // down relies on.
    EXPECT_TRUE(m.m_hasDice);
    EXPECT_FALSE(m.m_isAuto);
    // The reply carries the three faces. A face of n selects the sprite touzi_n, and the 0 checks
    // that a face which is no die's leaves its image without one.
    Feed(Ints(22101, {6, 2, 0}));
    // Together with the five ticks this is 3.5 seconds after the throw, past the shake but still
    // inside the 5 seconds left, so the window is open to be read.
    Seconds(3);
    for (int i = 0; i < 5; ++i) Tick();
    ASSERT_NE(m.diceView(), nullptr);
    EXPECT_EQ(m.diceView()->Dice1->sprite.name, "touzi_6") << "shown once the bowl's shake ends";
    EXPECT_EQ(m.diceView()->Dice2->sprite.name, "touzi_2");
    EXPECT_EQ(m.diceView()->Dice3->sprite.name, "") << "a face of 0 is not shown";
    Seconds(1);
    ASSERT_NE(m.diceView(), nullptr);
    EXPECT_FLOAT_EQ(m.diceView()->Wan->color.a, 0.0F) << "the bowl faded";
    ASSERT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/FactionDice/ButtonSet/ButtonDice").reached);
    Frames();
    EXPECT_TRUE(Answers().empty()) << "one throw a phase";
    Seconds(2);
    EXPECT_EQ(m.diceView(), nullptr) << "closed at the count's end";

    // Another phase has to come in between, for it is the change into phase 6 that arms the
    // automatic throw and allows a new one.
    State(0, 5, 3, 0);
    State(6, 10, 3, 0);
    EXPECT_TRUE(m.m_isAuto) << "a new phase arms it again";
    ASSERT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/FactionDice/ButtonSet/ButtonDice").reached);
    Frames();
    EXPECT_EQ(Answers().size(), 1u) << "the throw button";
}

TEST_F(BonfireTest, AClosedDiceWindowDoesNotThrowByItself) {
    State(6, 10, 3, 0);
    ASSERT_TRUE(
        host::UiDriver::Click("UIRoot/CanvasLayers/Game/FactionDice/CommonTitle/BtnClose/Close").reached);
    Frames();
    EXPECT_EQ(screens().diceView(), nullptr);
    // Eleven seconds pass both the reading of 5, where an open window would throw, and the end of
    // the count.
    Seconds(11);
    EXPECT_TRUE(Answers().empty());
    EXPECT_LE(screens().m_diceTime, 0) << "the count ran out silently";
}

TEST_F(BonfireTest, TheResultWaitsForBothTheOwnThrowAndTheRankingAndShowsItsRows) {
    State(6, 10, 3, 0);
    Feed(Ints(22101, {6, 5, 4}));
    EXPECT_EQ(screens().resultView(), nullptr) << "the ranking is not in yet";
    // The second value is the number of rows. Each row follows as a name and three faces, so it
    // must match the rows appended below.
    Bytes rank = Ints(22102, {0, 2});
    Text(rank, "<b>秦霜</b>");
    for (std::int32_t v : {6, 6, 5}) Int32(rank, v);
    Text(rank, "聂风");
    for (std::int32_t v : {6, 5, 4}) Int32(rank, v);
    Feed(rank);
    FactionDiceResultView* result = screens().resultView();
    ASSERT_TRUE(Shown(result));
    EXPECT_EQ(result->MyDice1->sprite.name, "touzi_6");
    EXPECT_EQ(result->MyDice3->sprite.name, "touzi_4");
    EXPECT_EQ(result->Time->text, "10秒");
    const FactionDiceResultView::Row first = result->RankRow(0);
    EXPECT_EQ(first.name->text, StringUtil::EscapeRichText("<b>秦霜</b>"));
    EXPECT_EQ(first.faces[2]->sprite.name, "touzi_5");
    EXPECT_TRUE(result->RankRow(1).object->ActiveSelf());
    // The window has more row objects than this ranking fills, and the spare ones are switched
    // off.
    EXPECT_FALSE(result->RankRow(2).object->ActiveSelf()) << "two rows, the third hidden";
    Seconds(11);
    EXPECT_EQ(screens().resultView(), nullptr) << "closed at the count's end";
}

TEST_F(BonfireTest, LoadingAnotherSceneThanTheBonfiresClosesEverything) {
    Data(120, 0);
    State(1, 10, 0, 3);
    // The row's id is what counts: 1030 equals the scene set in SystemParam and keeps the windows,
    // 1001 does not and closes them.
    capture->SendNotification(N::ON_SCENE_LOADED,
                              *StaticDataManager::Instance().GetStaticData<ScenePo>(1030));
    EXPECT_NE(screens().view(), nullptr) << "the bonfire's own scene";
    capture->SendNotification(N::ON_SCENE_LOADED,
                              *StaticDataManager::Instance().GetStaticData<ScenePo>(1001));
    EXPECT_EQ(screens().view(), nullptr);
    EXPECT_FALSE(Shown(screens().answerView()));
    EXPECT_FALSE(fire_->GetComponentInChildren<host::ParticleSystem>(true)->isPlaying());
}

TEST_F(BonfireTest, ALogoutResetsTheModel) {
    Data(120, 3);
    State(6, 10, 3, 0);
    Feed(Ints(22101, {6, 5, 4}));
    Bytes rank = Ints(22102, {0, 1});
    Text(rank, "秦霜");
    for (std::int32_t v : {6, 6, 5}) Int32(rank, v);
    Feed(rank);
    // Proves that there is a ranking to lose before the reset.
    ASSERT_EQ(fire().m_drList->size(), 1u);
    fire().Reset();
    EXPECT_EQ(fire().m_state, -1);
    EXPECT_EQ(fire().m_rightNum, 0);
    // The starting value, which is not the 12 that the data message set.
    EXPECT_EQ(fire().m_peopleNums, 50);
    EXPECT_EQ(fire().m_expCount, 150);
    EXPECT_EQ(fire().m_diceRusult1, -1);
    EXPECT_EQ(fire().m_curQuestionCount, -1);
    // The list must exist and be empty, since a null one would fail here: readers can go through
    // it without asking first.
    ASSERT_TRUE(fire().m_drList);
    EXPECT_TRUE(fire().m_drList->empty());
}

// The party over the realm's desk: the entry, the spawn in the guild scene, five questions of
// which three are answered right, the dice phase the realm opens for them, the throw and the
// ranking.
class BonfireRoadTest : public BonfireTest {
protected:
    void SetUp() override {
        BonfireTest::SetUp();
        desk.AttachTo(realm.server);
        // Messages now arrive from the realm's server and not from Feed, so the decoders are also
        // registered with the command manager.
        const CommandManager::Registration decoders[] = {&Message::FactionBonfireMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // Steps client and desk in turn until the condition holds, and returns false once kPatience
    // has run out. The condition is asked once more at the end, so one that comes true in the last
    // pass still counts.
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // One millisecond of game time goes with a real sleep of at least as long, so the
            // count-downs do not run ahead of the realm.
            clock_.Advance(0.001);
            engine_.Step();
            TimerController::Instance().update();
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // As a member of the derived class it is destroyed before the base's realm, whose server it is
    // attached to.
    realm::GuildActivityDesk desk;
};

TEST_F(BonfireRoadTest, ThreeRightAnswersOpenTheDiceAndTheThrowBringsTheRanking) {
    fire().SendToOpenBonFire();
    // The hero's spawn in the guild scene, as the world asks for it once the scene is loaded.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1, {realm::GuildFieldDesk::kScene});
    ASSERT_TRUE(FramesUntil([this] { return screens().view() && fire().m_state == 1; }));
    EXPECT_EQ(screens().view()->TimeValue->text, "02：00");
    for (std::int32_t question = 1; question <= 5; ++question) {
        // The new phase alone is not enough: m_isAnswerOne must be clear too, because an answer
        // given while it is set is dropped.
        ASSERT_TRUE(FramesUntil([&] { return fire().m_state == question && !screens().m_isAnswerOne; }))
            << question;
        // Questions 1 to 3 right and 4 and 5 wrong make exactly three, the least that opens the
        // dice.
        screens().Answer(question <= 3 ? RightRow() : WrongRow());
    }
    ASSERT_TRUE(FramesUntil([this] { return screens().diceView() != nullptr; }));
    EXPECT_EQ(fire().m_rightNum, 3);
    EXPECT_EQ(desk.RightAnswers(), 3);
    screens().Throw();
    ASSERT_TRUE(FramesUntil(
        [this] { return screens().resultView() && fire().m_drList && fire().m_drList->size() == 2; }));
    EXPECT_EQ(fire().m_diceRusult1, 6);
    const std::vector<std::int32_t> heard = desk.Heard();
    // The desk hears five answers, the wrong ones included, and a single throw.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 22105), 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 22101), 1);
}

}  // namespace
