/*
 * Shows one quiz question with shuffled answers, counts its seconds down and marks the pick.
 * showUI keeps the dealt order in answers_, and showAnswer later finds right and wrong by
 * comparing those texts, since the shuffle loses the positions. Indexes are 0 to 3, while the
 * template's buttons are named from 1. Two things run on after their call returns: the CountDown
 * coroutine, which hides the window at 0, and a cool-down that delays the tick after a wrong pick.
 */
#include "features/quests/quiz/AnswerQuestionView.h"

#include <memory>
#include <vector>

#include "base/random/RandomUtil.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace {

// The scale a ticked button grows to, and the time for growing and shrinking back together.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1.0f;

}  // namespace

// DeclareWidgets has to run before the array is built, as the array copies the button pointers. An
// index of 4 or more gives null.
host::Button* AnswerQuestionView::AnswerButton(std::size_t index) {
    DeclareWidgets();
    const std::array<host::Button*, kAnswers> buttons{btnAnswer1, btnAnswer2, btnAnswer3, btnAnswer4};
    return index < kAnswers ? buttons[index] : nullptr;
}

host::Text* AnswerQuestionView::AnswerText(std::size_t index) {
    if (index >= kAnswers) return nullptr;
    return &DeclareWidget<host::Text>("Btn" + std::to_string(index + 1) + "/Text");
}

// Builds the child path from the index, so Mark(1, "Wrong") looks up "Btn2/Wrong". The index is
// not checked here.
host::Image& AnswerQuestionView::Mark(std::size_t index, const char* name) {
    return DeclareWidget<host::Image>("Btn" + std::to_string(index + 1) + "/" + name);
}

bool AnswerQuestionView::OutlineShown(std::size_t index) {
    return Mark(index, "OutLine").GetGameObject().ActiveSelf();
}
bool AnswerQuestionView::WrongShown(std::size_t index) {
    return Mark(index, "Wrong").GetGameObject().ActiveSelf();
}
bool AnswerQuestionView::RightShown(std::size_t index) {
    return Mark(index, "Tick").GetGameObject().ActiveSelf();
}

void AnswerQuestionView::showUI(const std::string& question, const std::string& right,
                                const std::string& wrong1, const std::string& wrong2,
                                const std::string& wrong3, std::int32_t secondsLeft) {
    DeclareWidgets();
    // The texts come from the server and must not open tags of their own in the window.
    txtQuestion->SetMarkup(host::Markup::Escape(question));
    // The right answer goes in first and is told apart after the shuffle by its text alone.
    const std::vector<std::string> dealt =
        RandomUtil::randomSortList(std::vector<std::string>{right, wrong1, wrong2, wrong3});
    std::string shown;
    for (std::size_t i = 0; i < kAnswers; ++i) {
        // The raw text is kept for sending and comparing; only the label gets the escaped one.
        answers_[i] = dealt[i];
        AnswerText(i)->text = StringUtil::EscapeRichText(dealt[i]);
        // Clears marks that an earlier question may have left on this button.
        for (const char* mark : {"OutLine", "Wrong", "Tick"}) Mark(i, mark).GetGameObject().SetActive(false);
        shown += (i ? " | " : "") + dealt[i];
    }
    secondsLeft_ = secondsLeft;
    txtTime->text = std::to_string(secondsLeft_);
    host::UserLines::Say(std::string("quiz: ") + kUIPath + " asks \"" + question + "\": " + shown + " (" +
                         std::to_string(secondsLeft_) + " s)");
    // A count-down still running from an earlier question would also lower secondsLeft_, taking
    // two off each second.
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown());
}

host::Task AnswerQuestionView::CountDown() {
    // Waits before counting: from 3 the label goes to 2, 1 and 0 a second apart, and the window
    // hides after 3 s. A start at 0 hides it without a wait.
    while (secondsLeft_ > 0) {
        co_await host::WaitForSeconds{1.0};
        --secondsLeft_;
        if (txtTime) txtTime->text = std::to_string(secondsLeft_);
    }
    // The handle is emptied before hiding, so that nobody tries to stop a coroutine that is
    // already ending.
    countDown_ = {};
    UIManager::HideUI(uiAssetName(), true, true);
}

void AnswerQuestionView::showAnswer(std::size_t picked, const std::string& rightAnswer) {
    if (picked >= kAnswers) return;
    Mark(picked, "OutLine").GetGameObject().SetActive(true);
    host::UserLines::Say("quiz: picked \"" + answers_[picked] + "\", " +
                         (answers_[picked] == rightAnswer ? "right" : "wrong"));
    if (answers_[picked] == rightAnswer) {
        Tick(picked);
        return;
    }
    Mark(picked, "Wrong").GetGameObject().SetActive(true);
    const std::shared_ptr<GameCD> delay =
        GameCDMgr::getInstance().startCDTimer(kRightTickCD, kRightTickDelay, kRightTickDelay);
    if (!delay) return;
    // The view itself is the listener's key, so a second wrong pick replaces the waiting tick.
    delay->removeTimeEndListener(this);
    const host::Handle<AnswerQuestionView> self{this};
    // The listener may fire after the window is gone, so it goes through a handle and holds its
    // own copy of the right answer. Each button with that text is ticked, which would be two if
    // the server sent the same answer twice.
    delay->addTimeEndListener(this, [self, rightAnswer](GameCD&) {
        AnswerQuestionView* view = self.Get();
        if (!view) return;
        for (std::size_t i = 0; i < kAnswers; ++i)
            if (view->answers_[i] == rightAnswer) view->Tick(i);
    });
}

void AnswerQuestionView::Tick(std::size_t index) {
    host::Image& right = Mark(index, "Tick");
    right.GetGameObject().SetActive(true);
    host::Button* button = AnswerButton(index);
    if (!button) return;
    host::Transform& transform = button->GetGameObject().GetTransform();
    // One loop takes 0.5 s; two with Yoyo grow the button to 1.2 and bring it back within 1 s.
    auto pulse = host::Tweens::Scale(transform, glm::vec3(kPulseScale), kPulseSeconds / 2);
    pulse->SetLoops(2, host::LoopType::Yoyo);
    host::TweenManager::Instance().Start(pulse);
}

void AnswerQuestionView::OnDestroy() {
    // A tick still waiting has nothing to mark any more.
    if (const std::shared_ptr<GameCD> delay = GameCDMgr::getInstance().getGameCD(kRightTickCD))
        delay->removeTimeEndListener(this);
    host::UserLines::Say(std::string("quiz: ") + kUIPath + " closes");
    DeclaredView::OnDestroy();
}
