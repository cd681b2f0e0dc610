/*
 * Opens the quiz window for a notice record, starts the cool-down for the time left and sends one
 * picked answer through QuestSeams. OnOpen loads the screen, OnLoaded checks the record and hands
 * its texts to the view, and OnAnswer sends the pick and gives the view the right answer for
 * marking. The open question behind QuestSeams is cleared when either cool-down ends: the
 * answering time, or the pause after a pick.
 */
#include "features/quests/quiz/AnswerQuestionMediator.h"

#include <memory>
#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/quests/QuestSeams.h"
#include "features/quests/quiz/AnswerQuestionView.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"

using N = NotificationConstant;

namespace {

// The parsed record; arrived is game time in seconds, on the same clock as Now(), so the two can
// be subtracted.
struct Question {
    std::string text;
    std::string right;
    std::string wrong[3];
    double arrived = 0;
};

// The notice record as the HUD keeps it; none for a record of another shape.
std::optional<Question> Read(const std::vector<std::any>& record) {
    // Entries past the sixth are ignored; with fewer than six, record[5] below would be out of
    // range.
    if (record.size() < 6) return std::nullopt;
    Question q;
    std::string* texts[] = {&q.text, &q.right, &q.wrong[0], &q.wrong[1], &q.wrong[2]};
    for (std::size_t i = 0; i < 5; ++i) {
        // Given a pointer, any_cast returns null for another type instead of throwing, so one
        // entry that is not a std::string rejects the record.
        const std::string* text = std::any_cast<std::string>(&record[i]);
        if (!text) return std::nullopt;
        *texts[i] = *text;
    }
    // any_cast matches the exact type, so the time is tried as double and then as float; a boxed
    // int is rejected.
    if (const double* at = std::any_cast<double>(&record[5])) {
        q.arrived = *at;
    } else if (const float* atf = std::any_cast<float>(&record[5])) {
        q.arrived = *atf;
    } else {
        return std::nullopt;
    }
    return q;
}

// Gives 0 without an engine; a question that arrived at 1 s or later then has a negative age and
// counts as over.
double Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

void ClearOpenQuestion() { QuestSeams::Instance().clearOpenQuestion(); }

// Tags the listeners this window puts on the shared cool-downs, so that a reopening replaces
// them instead of adding more.
const char kQuizTag = 0;

}  // namespace

AnswerQuestionMediator::AnswerQuestionMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<AnswerQuestionView>(AnswerQuestionView::kAssetName,
                                                   {AnswerQuestionView::kAssetName});
}

host::InterestTable<AnswerQuestionMediator> AnswerQuestionMediator::Interests() {
    return {{N::ANSWER_QUESTION_UI_OPEN, &AnswerQuestionMediator::OnOpen}};
}

void AnswerQuestionMediator::OnOpen(const std::vector<std::any>& question) {
    // Any view is taken: a template of the wrong kind is logged there.
    OpenScreenFor<BaseUIView>(
        self_, AnswerQuestionView::kUIPath, {CanvasLayerOption::Game, true, true, false},
        [question](AnswerQuestionMediator& m, BaseUIView& loaded) { m.OnLoaded(loaded, question); });
}

void AnswerQuestionMediator::OnLoaded(BaseUIView& loaded, const std::vector<std::any>& record) {
    auto* view = dynamic_cast<AnswerQuestionView*>(&loaded);
    if (!view) {
        host::Log::Error(std::string("AnswerQuestionMediator: ") + AnswerQuestionView::kUIPath +
                         " has no quiz view");
        return;
    }
    view_ = view;
    view->DeclareWidgets();
    // view_ must be set before this, since BindAnswers reaches the buttons through View(). A tap
    // while no question is dealt sends nothing, because OnAnswer stops at the empty answer at the
    // latest.
    BindAnswers(true);
    PointerClickListener::Get(view->btnClose->GetGameObject()).onClick = [](host::GameObject*) {
        UIManager::HideUI(AnswerQuestionView::kAssetName, true, true);
    };
    // An empty record leaves the window open without a question and starts no count-down.
    if (record.empty()) return;
    const std::optional<Question> question = Read(record);
    if (!question) {
        host::Log::Warning(
            "AnswerQuestionMediator: the quiz record is not a question and four answers with "
            "its time; the window shows none");
        return;
    }
    // The cast drops the fraction: arrival at 100.0 and now at 130.7 give 30 elapsed and 30 left,
    // and an age of 59.9 still gives 59 and 1 left. From 60 on the question is over, so left below
    // lies between 1 and 60.
    const auto elapsed = static_cast<std::int64_t>(Now() - question->arrived);
    if (elapsed < 0 || elapsed >= static_cast<std::int64_t>(kAnswerSeconds)) {
        PopTips::ShowPopTips(kOverTip);
        return;
    }
    const auto left = static_cast<std::int32_t>(kAnswerSeconds - static_cast<double>(elapsed));
    // Runs beside the view's own count-down: that one hides the window, this one clears the open
    // question. Its listener captures nothing, so it does not depend on the window still being
    // there.
    if (const std::shared_ptr<GameCD> countDown =
            GameCDMgr::getInstance().startCDTimer(GameCDMgr::answerQuestionCD, static_cast<float>(left), 1)) {
        countDown->removeTimeEndListener(&kQuizTag);
        countDown->addTimeEndListener(&kQuizTag, [](GameCD&) { ClearOpenQuestion(); });
    }
    view->showUI(question->text, question->right, question->wrong[0], question->wrong[1], question->wrong[2],
                 left);
    BindAnswers(true);
}

// With live false the buttons get empty handlers, so they stay visible but a tap does nothing.
void AnswerQuestionMediator::BindAnswers(bool live) {
    AnswerQuestionView* view = View();
    if (!view) return;
    for (std::size_t i = 0; i < AnswerQuestionView::kAnswers; ++i) {
        host::Button* button = view->AnswerButton(i);
        if (!button) continue;
        if (live)
            BindClick(button, self_, [i](AnswerQuestionMediator& m) { m.OnAnswer(i); });
        else
            PointerClickListener::Get(button->GetGameObject()).onClick = [](host::GameObject*) {};
    }
}

void AnswerQuestionMediator::OnAnswer(std::size_t index) {
    AnswerQuestionView* view = View();
    // The index must be checked before AnswerOf, whose at() throws for an index past 3.
    if (!view || index >= AnswerQuestionView::kAnswers) return;
    const auto& rightOf = QuestSeams::Instance().openQuestionRightAnswer;
    const std::optional<std::string> right = rightOf();
    if (!right) return;
    // This is the raw text of the deal; the button shows an escaped form, which may differ from
    // what the server sent.
    const std::string answer = view->AnswerOf(index);
    if (answer.empty()) return;  // no question was dealt onto the buttons
    const std::shared_ptr<GameCD> close =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::delayCD, kCloseDelay, 0.05f);
    QuestSeams::Instance().answerQuest(answer);
    view->showAnswer(index, *right);
    // One question takes one answer.
    BindAnswers(false);
    // The answer is already sent and marked here; without a timer the window stays until its
    // count-down or the close button hides it.
    if (!close) return;
    close->removeTimeEndListener(&kQuizTag);
    close->addTimeEndListener(&kQuizTag, [this](GameCD&) {
        CloseView();
        ClearOpenQuestion();
    });
}

void AnswerQuestionMediator::CloseView() {
    // The player or the count-down may have closed the window during the 3 s, so it is hidden only
    // while the view still exists.
    if (View()) UIManager::HideUI(AnswerQuestionView::kAssetName, true, true);
    view_ = {};
}
