/*
 * Draws an exam record into the question window and, for stages after the first, keeps a clock in
 * the score field. Draw copies the record into cacheData, and the TimeDisplay coroutine reads that
 * copy once a second, so the clock follows the last record drawn. ShowJudgement puts marks on the
 * answers, and a full Draw hides them again. The coroutine is started in OnEnable and stopped in
 * OnDisable.
 */
#include "features/quests/quiz/ImperialExaminationView.h"

#include <cmath>
#include <string>

#include "core/clock/GameApp.h"
#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kLetters[] = {"A:", "B:", "C:", "D:"};

std::string StageTitle(std::int32_t type) {
    if (type == EXAM_CONSTANT::EXAM_RETRIAL) return "科考大比会试";
    if (type == EXAM_CONSTANT::EXAM_FINAL) return "科考大比殿试";
    // Any unknown type gets the first stage's title too.
    return "科考乡试";
}

}  // namespace

void ImperialExaminationView::Prepare() {
    DeclareWidgets();
    // Hides the parent of the gold value, so the figure Draw writes there stays unseen while the
    // line is off.
    DeclareWidget<host::CanvasGroup>("TxtHistoryGold").GetGameObject().SetActive(false);
}

host::Button* ImperialExaminationView::AnswerButton(std::int32_t n) {
    // The button pointers must be bound before they are copied into the array.
    DeclareWidgets();
    const std::array<host::Button*, kAnswers> buttons{btn1, btn2, btn3, btn4};
    return n >= 1 && n <= static_cast<std::int32_t>(kAnswers) ? buttons[static_cast<std::size_t>(n - 1)]
                                                              : nullptr;
}

host::Text& ImperialExaminationView::AnswerText(std::int32_t n) {
    return DeclareWidget<host::Text>("QuestionParent/" + std::to_string(n) + "/TxtQuest");
}

// There is no range check as in AnswerButton: n goes straight into the widget path, so callers
// keep to 1 to 4.
host::Image& ImperialExaminationView::Mark(std::int32_t n, const char* name) {
    return DeclareWidget<host::Image>("QuestionParent/" + std::to_string(n) + "/" + name);
}

bool ImperialExaminationView::MarkShown(std::int32_t n, const char* name) {
    return Mark(n, name).GetGameObject().ActiveSelf();
}

host::Text& ImperialExaminationView::ScoreTip() { return DeclareWidget<host::Text>("TxtScoreTip"); }

host::Text& ImperialExaminationView::EndExp() {
    return DeclareWidget<host::Text>("QuestionEnd/Expbar/Value");
}

void ImperialExaminationView::Draw(const ExaminationVo& record, bool scoreOnly) {
    DeclareWidgets();
    // Stored even for a score-only draw, so the clock sees the new end flag and times.
    cacheData = record;
    txtRight->text = std::to_string(record.rightNum) + "/" + std::to_string(record.length);
    // For timed stages only the label and font size are set; the text itself is left to
    // TimeDisplay.
    if (record.type != EXAM_CONSTANT::EXAM_FIRST) {
        ScoreTip().text = "答题用时";
        txtScore->fontSize = 20;
    } else {
        ScoreTip().text = "得分";
        txtScore->text = std::to_string(record.score);
        txtScore->fontSize = 30;
    }
    // Stopping here keeps the question and any marks from ShowJudgement on screen.
    if (scoreOnly) return;
    txtProgress->text = std::to_string(record.nowIndex) + "/" + std::to_string(record.length) + "题";
    // Questions and answers come from the server and must not open tags of their own.
    Question->SetMarkup(host::Markup::Escape(record.question));
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(kAnswers); ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        // A record with fewer than four answers leaves the bare letter on the remaining buttons.
        const std::string answer = index < record.answers.size() ? record.answers[index] : std::string();
        AnswerText(n).text = kLetters[index] + StringUtil::EscapeRichText(answer);
        Mark(n, "Right").GetGameObject().SetActive(false);
        Mark(n, "Wrong").GetGameObject().SetActive(false);
    }
    kindTitle->text = StageTitle(record.type);
    txtGold->text = std::to_string(record.gold);
    txtExp->text = std::to_string(record.exp);
    // Going from 100 to 120 shows "+20", and no change shows nothing. The subtraction is done in
    // 64 bits so that it cannot overflow.
    txtExpLast->text = record.lastExp == record.exp
                           ? std::string()
                           : "+" + std::to_string(static_cast<std::int64_t>(record.exp) - record.lastExp);
    if (record.isEnd) {
        QuestionEnd->GetGameObject().SetActive(true);
        questionParent->GetGameObject().SetActive(false);
        EndExp().text = std::to_string(record.exp);
    }
}

void ImperialExaminationView::ShowJudgement(std::int32_t answer, std::int32_t rightAnswer) {
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(kAnswers); ++n) {
        Mark(n, "Right").GetGameObject().SetActive(false);
        Mark(n, "Wrong").GetGameObject().SetActive(false);
    }
    // An answer outside 1 to 4, such as -1, leaves all marks hidden.
    if (!AnswerButton(answer)) return;
    if (rightAnswer == answer) {
        Mark(answer, "Right").GetGameObject().SetActive(true);
        return;
    }
    // Answer 2 with right answer 3 puts "Wrong" on 2 and "Right" on 3.
    Mark(answer, "Wrong").GetGameObject().SetActive(true);
    if (AnswerButton(rightAnswer)) Mark(rightAnswer, "Right").GetGameObject().SetActive(true);
}

void ImperialExaminationView::OnEnable() {
    DeclaredView::OnEnable();
    // Stops a former run first, so that two clocks never write the same field.
    if (timeDisplay_) StopCoroutine(timeDisplay_);
    timeDisplay_ = StartCoroutine(TimeDisplay());
}

void ImperialExaminationView::OnDisable() {
    if (timeDisplay_) StopCoroutine(timeDisplay_);
    timeDisplay_ = {};
    DeclaredView::OnDisable();
}

// The retrial and the final show the time taken: running from the stage's start, then the
// server's figure once the stage is over.
host::Task ImperialExaminationView::TimeDisplay() {
    for (;;) {
        co_await host::WaitForSeconds{1.0};
        // Keeps waiting instead of ending, because a timed record may be drawn later.
        if (!cacheData || cacheData->type == EXAM_CONSTANT::EXAM_FIRST || cacheData->length <= 0) continue;
        if (cacheData->isEnd) {
            txtScore->text = StringUtil::parseLongToTimeStr(cacheData->serverTime);
            // The final time stays put; a new clock starts only with the next OnEnable.
            break;
        }
        const auto now = static_cast<std::int64_t>(std::trunc(GameApp::serverSecond.load()));
        // At server second 1100 a stage begun at 1040 shows 60 seconds.
        txtScore->text = StringUtil::parseLongToTimeStr(now - cacheData->stageTime);
    }
    timeDisplay_ = {};
}
