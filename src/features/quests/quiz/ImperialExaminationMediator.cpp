/*
 * Runs the examination window as a loop of question, answer and judgement. OnLoaded draws the
 * current record and binds the buttons; OnAnswer locks them and sends the number; OnUpdate shows
 * the verdict and starts a pause, at whose end the next question is drawn and the lock opens. The
 * proxy's SEND_TYPE chooses the stage throughout, and canClick is the lock shared by these steps.
 * Walking to the retrial's examiner is separate and needs no window.
 */
#include "features/quests/quiz/ImperialExaminationMediator.h"

#include <any>
#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/quiz/ImperialExaminationView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

// Tags this window's listener on the shared cool-down, so that each judgement replaces it.
const char kJudgementTag = 0;

}  // namespace

// Without a facade both proxies stay null; the methods that use the examination proxy check for
// that.
ImperialExaminationMediator::ImperialExaminationMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        imperialExaminationProxy =
            facade->RetrieveProxy<ImperialExaminationProxy>(ImperialExaminationProxy::NAME);
        m_NewTaskProxy = facade->RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
    }
    UIViewLoader::RegisterView<ImperialExaminationView>(ImperialExaminationView::kAssetName,
                                                        {ImperialExaminationView::kAssetName});
}

host::InterestTable<ImperialExaminationMediator> ImperialExaminationMediator::Interests() {
    using M = ImperialExaminationMediator;
    return {
        {N::IMPERAIL_EXAMINATION_START, &M::OnStart},
        {N::IMPERAIL_EXAMINATION_UPDATE, &M::OnUpdate},
        {N::IMPERAIL_EXAMINATION_CLOSE, &M::OnClose},
        {N::IMPERAIL_EXAM_MOVE_TO_NPC, &M::OnMoveToNpc},
    };
}

void ImperialExaminationMediator::OnStart() {
    // Any view is taken: a template of the wrong kind is logged there.
    OpenScreenFor<BaseUIView>(self_, ImperialExaminationView::kUIPath,
                              {CanvasLayerOption::Game, true, true, true},
                              &ImperialExaminationMediator::OnLoaded);
}

void ImperialExaminationMediator::OnLoaded(BaseUIView& loaded) {
    auto* view = dynamic_cast<ImperialExaminationView*>(&loaded);
    if (!view) {
        host::Log::Error(std::string(NAME) + ": " + ImperialExaminationView::kUIPath +
                         " has no examination view");
        return;
    }
    view_ = view;
    view->Prepare();
    // A window opened anew must accept a click even if the last one closed while an answer was
    // pending.
    canClick = true;
    // Buttons are numbered from 1 here, as the record numbers its answers, so n is sent unchanged.
    // Each lambda copies its n.
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(ImperialExaminationView::kAnswers); ++n)
        BindClick(view->AnswerButton(n), self_, [n](ImperialExaminationMediator& m) { m.OnAnswer(n); });
    BindClick(view->btnClose, self_, &ImperialExaminationMediator::OnClose);
    BindData();
}

// Copies the proxy's record into data and returns the copy, so a later change in the proxy shows
// only after the next call. Without a record for the stage the earlier copy stays; null comes back
// only if there has been none.
const ExaminationVo* ImperialExaminationMediator::StageData() {
    ImperialExaminationProxy* exam = imperialExaminationProxy;
    if (const ExaminationVo* record = exam ? exam->StageRecord(exam->SEND_TYPE) : nullptr) data = *record;
    return data ? &*data : nullptr;
}

void ImperialExaminationMediator::BindData() {
    ImperialExaminationView* view = View();
    const ExaminationVo* record = StageData();
    if (!view || !record) return;
    view->Draw(*record, false);
    // The line is built from the view's labels, so it has to come after Draw has filled them.
    host::UserLines::Say(
        "exam: " + view->kindTitle->text + " " + view->txtProgress->text + " \"" + record->question +
        "\", right " + view->txtRight->text + ", exp " + view->txtExp->text +
        (view->txtExpLast->text.empty() ? std::string() : " (" + view->txtExpLast->text + ")") +
        (record->isEnd ? ", over" : ""));
}

void ImperialExaminationMediator::OnAnswer(std::int32_t n) {
    ImperialExaminationProxy* exam = imperialExaminationProxy;
    if (!canClick || !exam) return;
    // Locked before sending, so a quick second click cannot answer the same question twice.
    canClick = false;
    exam->answerQuestion(n, exam->SEND_TYPE);
}

void ImperialExaminationMediator::OnUpdate() {
    ImperialExaminationProxy* exam = imperialExaminationProxy;
    if (!exam) return;
    // The pause is started before the view is looked up, so the lock opens after 1 s even when the
    // window has been closed; BindData then draws nothing.
    if (const std::shared_ptr<GameCD> pause =
            GameCDMgr::getInstance().startCDTimer(GameCDMgr::delayCD, kJudgementSeconds, 0.05f)) {
        // Removing first keeps one listener when updates follow each other; otherwise the next
        // question would be drawn once for each of them.
        pause->removeTimeEndListener(&kJudgementTag);
        pause->addTimeEndListener(&kJudgementTag, [this](GameCD&) {
            BindData();
            canClick = true;
        });
    }
    ImperialExaminationView* view = View();
    if (!view) return;
    // Both numbers come from the proxy: with Answer 2 and rightAnswer 4, the log says 2 is wrong
    // and 4 was right.
    view->ShowJudgement(exam->Answer, exam->rightAnswer);
    host::UserLines::Say(std::string("exam: answer ") + std::to_string(exam->Answer) +
                         (exam->Answer == exam->rightAnswer
                              ? " is right"
                              : " is wrong, " + std::to_string(exam->rightAnswer) + " was right"));
    // Draws the record while the judgement shows; BindData draws it again with false when the
    // pause ends.
    if (const ExaminationVo* record = StageData()) view->Draw(*record, true);
}

void ImperialExaminationMediator::OnClose() {
    // Unlocks here too, since a close may come between an answer and its judgement.
    canClick = true;
    if (View()) UIManager::HideUI(ImperialExaminationView::kAssetName, true, true);
    view_ = {};
}

void ImperialExaminationMediator::OnMoveToNpc() {
    ImperialExaminationProxy* exam = imperialExaminationProxy;
    // The examiner comes from the retrial's record whatever stage SEND_TYPE holds. A missing proxy
    // and an unknown NPC id end the same way, with a warning and no walk.
    const NewMonsterPo* npc = exam ? NewTaskProxy::GetNpcDataByNpcID(exam->retrialData.npcId) : nullptr;
    if (!npc) {
        host::Log::Warning(std::string(NAME) + ": the retrial's examiner has no NPC row; the hero stays");
        return;
    }
    // kExamWalk is passed twice, as the task id and boxed as the parameter, so the arrival can
    // recognise the walk by either.
    SceneController::autoFindRoad(2, npc->sceneId, npc->id, glm::vec3(0, 0, 0), 0, kExamWalk,
                                  std::any(kExamWalk), "", false, 0, 0);
}
