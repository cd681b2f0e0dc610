/*
 * Plays the quiz window through real clicks: Open puts the task's executor at its walk, sends the
 * opening notification and waits for the panel. Answers are found by their text, so no test
 * depends on which button holds which answer. Tips are caught in a vector, and a finished quiz
 * shows itself as one OPEN_NPCDIALOGPANEL and the executor's step going from 0 to 1.
 */
#include <string>
#include <vector>

#include "QuestWindowsFixture.h"
#include "base/text/FloatingTip.h"
#include "features/quests/windows/QuestLocalPanel.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace quest_windows_test {
namespace {

class QuestLocalWindowTest : public QuestWindowsTest {
protected:
    void SetUp() override {
        QuestWindowsTest::SetUp();
        // The callback captures this fixture, so TearDown has to replace it with an empty one
        // before the fixture is destroyed.
        FloatingTip::Install([this](const std::string& text) { tips.push_back(text); });
    }
    void TearDown() override {
        FloatingTip::Install({});
        QuestWindowsTest::TearDown();
    }

    std::vector<std::string> tips;

    static QuestLocalMediator& Window() { return Mediator<QuestLocalMediator>(); }
    static QuestLocalPanel* Panel() { return Window().Panel(); }

    void Open(std::int32_t task) {
        Walking(task);
        Say(N::OPEN_QUESTLOCALPANEL, Row(task));
        ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    }
    // The button showing that answer text; kAnswers when none does.
    static std::size_t ButtonOf(const std::string& answer) {
        for (std::size_t i = 0; i < QuestLocalPanel::kAnswers; ++i)
            if (Panel()->AnswerText(i).text == answer) return i;
        return QuestLocalPanel::kAnswers;
    }
    static std::vector<std::string> Dealt() {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < QuestLocalPanel::kAnswers; ++i)
            texts.push_back(Panel()->AnswerText(i).text);
        return texts;
    }
    static bool Pick(std::size_t button) {
        // Clicks through the button's path in the UI, so a button that is covered or cannot be hit
        // gives false.
        return host::UiDriver::Click(Panel()->m_BtnAns.at(button)->GetGameObject().Path()).reached;
    }
    static bool PickAnswer(const std::string& answer) {
        // ButtonOf gives kAnswers for a text that is not shown; the range check keeps that value
        // from reaching Pick.
        const std::size_t button = ButtonOf(answer);
        return button < QuestLocalPanel::kAnswers && Pick(button);
    }
    static std::size_t Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }
};

TEST_F(QuestLocalWindowTest, ThreeQuestionsInTurnAndTheTaskAdvancesOnceASecondAfterTheLast) {
    Open(kQuizTask);
    // The answer columns of questions 48270, 48271 and 48272, in the order in which para3 of task
    // 48203 lists them.
    const std::string rights[] = {"甲", "子", "金"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->m_TxtIndex->text, std::to_string(i + 1));
        std::vector<std::string> dealt = Dealt();
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(Count(dealt, rights[i]), 1u);
        ASSERT_TRUE(PickAnswer(rights[i]));
        EXPECT_TRUE(Panel()->Tick(ButtonOf(rights[i])).ActiveSelf());
        EXPECT_TRUE(Window().TurningNext());
        // A second click in the pause cannot skip a question.
        ASSERT_TRUE(PickAnswer(rights[i]));
        // The pause lasts one second: after 27 frames the old question still stands, and 6 more
        // bring the next one or, after the third, close the window.
        StepFor(0.9);
        EXPECT_EQ(Panel()->m_TxtIndex->text, std::to_string(i + 1));
        StepFor(0.2);
    }
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
    EXPECT_EQ(StepOf(kQuizTask), 1);
    // Six right clicks were made but only three tips came, so the clicks during the pauses had no
    // effect.
    EXPECT_EQ(Count(tips, QuestLocalMediator::kRightTip), 3u);
}

TEST_F(QuestLocalWindowTest, AWrongPickIsMarkedStaysClickableAndAsksAgainAfterATenthOfASecond) {
    Open(kQuizTask);
    // The button is looked up once and used in both rounds, which holds only because a wrong pick
    // does not deal the answers again.
    const std::size_t wrong = ButtonOf("乙");
    ASSERT_LT(wrong, QuestLocalPanel::kAnswers);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Pick(wrong));
        EXPECT_TRUE(Panel()->Wrong(wrong).ActiveSelf());
        EXPECT_EQ(Panel()->m_BtnAns[wrong]->GetGameObject().GetComponent<host::Image>()->sprite.name, "btn1");
        EXPECT_TRUE(Panel()->m_BtnAns[wrong]->interactable);
        EXPECT_EQ(Count(tips, QuestLocalMediator::kWrongTip), static_cast<std::size_t>(round));
        // In round 2 this is still 1 right after the click and becomes 2 only after the wait, so
        // each wrong pick brings its own delayed tip.
        EXPECT_EQ(Count(tips, QuestLocalMediator::kAgainTip), static_cast<std::size_t>(round - 1));
        StepFor(0.2);
        EXPECT_EQ(Count(tips, QuestLocalMediator::kAgainTip), static_cast<std::size_t>(round));
    }
    EXPECT_EQ(Panel()->m_TxtIndex->text, "1");
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
}

TEST_F(QuestLocalWindowTest, ClosingMidwayLeavesTheTaskAtItsStepAndReopeningStartsAtQuestionOne) {
    Open(kQuizTask);
    ASSERT_TRUE(PickAnswer("甲"));
    StepFor(1.1);
    ASSERT_EQ(Panel()->m_TxtIndex->text, "2");
    ASSERT_TRUE(Click("QuestLocalPanel/m_BtnClose"));
    ASSERT_TRUE(FramesUntil([] { return Panel() == nullptr && !Find("QuestLocalPanel"); }));
    EXPECT_EQ(StepOf(kQuizTask), 0);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    // Sent directly and not through Open, so the executor is left just as closing the window left
    // it.
    Say(N::OPEN_QUESTLOCALPANEL, Row(kQuizTask));
    ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    EXPECT_EQ(Panel()->m_TxtIndex->text, "1");
    EXPECT_EQ(Panel()->m_TxtName->text, "一问");
}

TEST_F(QuestLocalWindowTest, ASecondOpeningWhileOneIsUpIsIgnored) {
    Open(kQuizTask);
    ASSERT_TRUE(PickAnswer("甲"));
    StepFor(1.1);
    Say(N::OPEN_QUESTLOCALPANEL, Row(kQuizTask));
    Frames(5);
    // A second opening that was accepted would start again at question 1, as reopening after a
    // close does.
    EXPECT_EQ(Panel()->m_TxtIndex->text, "2");
}

TEST_F(QuestLocalWindowTest, QuizzesTheTablesCannotGiveStopWithTheirConfigurationErrorAndStillClose) {
    struct Case {
        const char* what;
        const char* para3;
        const char* error;
    };
    // "48270x" begins with the id of an existing question, so the whole text has to be a number;
    // reading only its leading digits would wrongly find row 48270. The three messages differ, so
    // one case's log line cannot satisfy another's check.
    const Case cases[] = {
        {"no question ids", "", "检查 NewTask.xml 问答配置参数三 48204"},
        {"an id that is no number", "48270x", "48270x检查问答配置表"},
        {"an id without a row", "48279", "48279检查问答配置表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the row, so that changing para3 leaves the loaded table as it is for the next
        // case.
        NewTaskPo task = Row(kEmptyQuizTask);
        task.para3 = c.para3;
        Walking(task.id);
        Say(N::OPEN_QUESTLOCALPANEL, task);
        ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
        EXPECT_TRUE(Logged(c.error));
        ASSERT_TRUE(Click("QuestLocalPanel/m_BtnClose"));
        ASSERT_TRUE(FramesUntil([] { return Panel() == nullptr && !Find("QuestLocalPanel"); }));
        EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    }
}

}  // namespace
}  // namespace quest_windows_test
