// The quiz window: the seconds left of a question that came earlier, one answer per question sent
// and marked, the close 3 s after it, the end tip of a question too old, and the server's texts
// kept inert in the window.

#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "host/widgets/Graphic.h"

namespace quiz_test {
namespace {

using AnswerQuestionWindowTest = QuizTest;

TEST_F(AnswerQuestionWindowTest, AQuestionFifteenPointEightSecondsOldCountsFortyFive) {
    Frame(100);
    openRight = "对";
    ASSERT_TRUE(Open(Record("题目", "对", Now() - 15.8)));
    EXPECT_EQ(View()->SecondsLeft(), 45);
    EXPECT_EQ(View()->txtTime->text, "45");
    EXPECT_EQ(View()->txtQuestion->text, "题目");
    const std::shared_ptr<GameCD> countDown = GameCDMgr::getInstance().getGameCD(GameCDMgr::answerQuestionCD);
    ASSERT_NE(countDown, nullptr);
    EXPECT_NEAR(countDown->leftTime(), 45, 0.2);

    Steps(3.0);
    EXPECT_EQ(View()->txtTime->text, "42");
    // At 0 the window closes itself and the question is over.
    Steps(42.2);
    EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(AnswerQuestionView::kAssetName) == nullptr; }));
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(openRight.has_value());
}

TEST_F(AnswerQuestionWindowTest, OneAnswerIsSentMarkedAndTheWindowClosesThreeSecondsLater) {
    const struct {
        const char* pick;
        bool right;
    } cases[] = {{"对", true}, {"错二", false}};
    for (const auto& c : cases) {
        cleared = 0;
        answers.clear();
        openRight = "对";
        ASSERT_TRUE(Open(Record("题目", "对", Now())));
        const std::size_t picked = IndexOf(c.pick);
        const std::size_t right = IndexOf("对");
        ASSERT_LT(picked, 4u);
        Tap(picked);
        EXPECT_EQ(answers, std::vector<std::string>{c.pick});
        EXPECT_TRUE(View()->OutlineShown(picked));
        EXPECT_EQ(View()->WrongShown(picked), !c.right);
        EXPECT_EQ(View()->RightShown(right), c.right) << "a wrong pick waits a second for the tick";
        // The other buttons take no second answer.
        Tap((picked + 1) % 4);
        EXPECT_EQ(answers.size(), 1u);
        Steps(1.1);
        EXPECT_TRUE(View()->RightShown(right)) << c.pick;
        Steps(1.8);
        ASSERT_NE(View(), nullptr) << "still open before the 3 s";
        EXPECT_EQ(cleared, 0);
        Steps(0.2);
        EXPECT_EQ(cleared, 1);
        EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(AnswerQuestionView::kAssetName) == nullptr; }));
    }
}

TEST_F(AnswerQuestionWindowTest, ANewQuestionMarksThePickAgainstItsOwnRightAnswer) {
    openRight = "对";
    ASSERT_TRUE(Open(Record("题目", "对", Now())));
    // The second question arrives while the window shows the first.
    openRight = "错一";
    const std::size_t first = IndexOf("对");
    Tap(first);
    EXPECT_TRUE(View()->WrongShown(first));
    Steps(1.1);
    EXPECT_TRUE(View()->RightShown(IndexOf("错一")));
}

TEST_F(AnswerQuestionWindowTest, AQuestionSixtySecondsOldOrClosedShowsNoQuestion) {
    Frame(100);
    openRight = "对";
    ASSERT_TRUE(Open(Record("题目", "对", Now() - 60)));
    EXPECT_EQ(Tips(), std::vector<std::string>{AnswerQuestionMediator::kOverTip});
    EXPECT_TRUE(View()->txtQuestion->text.empty());
    Tap(0);
    EXPECT_TRUE(answers.empty()) << "nothing was dealt, nothing is answered";

    // A question cleared while the window is open takes no answer.
    UIManager::HideUI(AnswerQuestionView::kAssetName, true, false);
    ASSERT_TRUE(FramesUntil([] { return UIManager::GetUI(AnswerQuestionView::kAssetName) == nullptr; }));
    ASSERT_TRUE(Open(Record("题目", "对", Now() - 59.9)));
    EXPECT_EQ(View()->SecondsLeft(), 1);
    openRight.reset();
    Tap(IndexOf("对"));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(View()->OutlineShown(IndexOf("对")));
}

TEST_F(AnswerQuestionWindowTest, TheServersTextsAreInertInTheWindowAndSentAsTheyCame) {
    openRight = "<color=red>甲</color>";
    ASSERT_TRUE(Open(Record("<b>问</b>", "<color=red>甲</color>", Now())));
    EXPECT_EQ(View()->txtQuestion->text, "＜b＞问＜/b＞");
    const std::size_t right = IndexOf("<color=red>甲</color>");
    ASSERT_LT(right, 4u);
    EXPECT_EQ(View()->AnswerText(right)->text, "＜color=red＞甲＜/color＞");
    Tap(right);
    EXPECT_EQ(answers, std::vector<std::string>{"<color=red>甲</color>"});
    EXPECT_TRUE(View()->RightShown(right));
}

// A window still on screen after its mediator is gone, under the next facade: its answer buttons
// call nobody, so no answer is sent for the question still open.
TEST_F(AnswerQuestionWindowTest, TheAnswersOfAWindowWhoseMediatorIsGoneSendNothing) {
    openRight = "对";
    ASSERT_TRUE(Open(Record("题目", "对", Now())));
    AnswerQuestionView* view = View();
    facade.reset();
    MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
               [](login_test::ScreensFacade&) {}, {});
    for (std::size_t i = 0; i < AnswerQuestionView::kAnswers; ++i) {
        host::GameObject& button = view->AnswerButton(i)->GetGameObject();
        PointerClickListener::Get(button).onClick(&button);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(view->OutlineShown(0));
}

}  // namespace
}  // namespace quiz_test
