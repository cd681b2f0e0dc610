/*
 * Runs a quiz inside one panel, from the opening notification to the step that moves the task on.
 * SetDataInfo splits the task's para3 into question ids and shows the first; a right pick starts
 * DoQuestNext, which waits, then shows the next question or finishes the task. A wrong pick only
 * marks its button and leaves the question open. The flag turingNext links the two sides, as
 * clicks are ignored while the pause runs. Configuration errors are thrown by the filling methods
 * and caught and logged by OnOpen and DoQuestNext.
 */
#include "features/quests/windows/QuestLocalMediator.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/random/RandomUtil.h"
#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/windows/QuestLocalPanel.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

QuestLocalMediator* LiveLocal() { return host::Registered<QuestLocalMediator>(); }

void SetSprite(host::Button& button, const char* sprite) {
    if (auto* image = button.GetGameObject().GetComponent<host::Image>())
        image->sprite = screen_parts::Sprite(QuestLocalPanel::kAtlas, sprite);
}

}  // namespace

QuestLocalMediator::QuestLocalMediator() : TableMediator(NAME) {
    // Without a facade the proxy stays null; a finished quiz then closes without moving its task
    // on.
    if (host::Facade* facade = host::Facade::Current())
        m_NewTaskProxy = facade->RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
    questIt.SetSource(questIds);
    UIViewLoader::RegisterView<QuestLocalPanel>(QuestLocalPanel::kAssetName, {QuestLocalPanel::kAssetName});
}

host::InterestTable<QuestLocalMediator> QuestLocalMediator::Interests() {
    return {{N::OPEN_QUESTLOCALPANEL, &QuestLocalMediator::OnOpen}};
}

void QuestLocalMediator::OnOpen(const NewTaskPo& task) {
    // A second request while a panel is live is ignored, so a running quiz keeps its task and its
    // progress.
    if (Panel()) return;
    OpenScreenFor<QuestLocalPanel>(
        &LiveLocal, QuestLocalPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
        [task](QuestLocalMediator& self, QuestLocalPanel& view) {
            self.panel = &view;
            view.BindParts();
            host::UserLines::Say(std::string("quiz: ") + QuestLocalPanel::kUIPath + " opens for task " +
                                 std::to_string(task.id));
            // Hooked before the data is read, because SetDataInfo can throw and the close button
            // has to work even then.
            self.AddUiEvent();
            try {
                self.SetDataInfo(task);
            } catch (const std::exception& error) {
                // The quiz cannot go on; the close button still works.
                host::Log::Error(std::string("QuestLocalMediator: ") + error.what());
            }
        });
}

void QuestLocalMediator::AddUiEvent() {
    QuestLocalPanel* view = Panel();
    if (!view) return;
    PointerClickListener::Get(view->m_BtnClose->GetGameObject()).onClick = [](host::GameObject*) {
        if (QuestLocalMediator* self = LiveLocal()) self->ClosePanel();
    };
    for (host::Button* button : view->m_BtnAns) {
        // The click holds a handle, not the raw pointer, so a button that is gone by then is
        // skipped.
        host::Handle<host::Button> handle(button);
        PointerClickListener::Get(button->GetGameObject()).onClick = [handle](host::GameObject*) {
            QuestLocalMediator* self = LiveLocal();
            if (self && handle) self->OnClickAns(handle.Get());
        };
    }
}

void QuestLocalMediator::SetDataInfo(const NewTaskPo& taskpo) {
    // A quiz closed during the pause after a right answer may have left this set, which would
    // block every answer of the next one.
    turingNext = false;
    currentTask = taskpo;
    // Para3 "101|102|103" gives three ids in that order. An empty para3 is not split, so the list
    // stays empty and the check below raises the error.
    questIds.clear();
    if (!taskpo.para3.empty())
        for (const std::string& id : StringUtil::Split(taskpo.para3, '|'))
            questIds.push_back(std::make_shared<std::string>(id));
    questIt.SetSource(questIds);
    if (questIds.empty())
        throw std::runtime_error("检查 NewTask.xml 问答配置参数三 " + std::to_string(taskpo.id));
    // The first question is taken straight from the list; later ones come from questIt, which
    // moves before it is read.
    SetInfoImpl(*questIds.front(), 0);
}

void QuestLocalMediator::SetInfoImpl(const std::string& currentID, int questIndex) {
    QuestLocalPanel* view = Panel();
    if (!view) return;
    // Clears the marks of the previous question. The sprites are set back separately in the loop
    // below.
    view->ResetAllButtonState();
    // An id that is not a number and an id without a row raise the same error, which names the id.
    const std::optional<std::int32_t> id = screen_parts::Integer(currentID);
    if (!id) throw std::runtime_error(currentID + "检查问答配置表");
    view->m_TxtIndex->text = std::to_string(questIndex + 1);
    const QuestionBankPo* row = StaticDataManager::Instance().GetStaticData<QuestionBankPo>(*id);
    if (!row) throw std::runtime_error(currentID + "检查问答配置表");
    // A copy, since OnClickAns compares later picks with its answer.
    currentQuest = *row;
    view->m_TxtName->text = row->question;
    std::vector<std::string> left{row->answer, row->wrongAnswer1, row->wrongAnswer2, row->wrongAnswer3};
    std::string dealt;
    for (std::size_t i = 0; i < QuestLocalPanel::kAnswers; ++i) {
        // Each draw removes its text, so no entry is dealt twice. From {A, B, C, D} a draw of 2
        // puts C on the first button and leaves {A, B, D}; another 2 then puts D on the second.
        // The last draw has the range 0 to 0. kAnswers must not exceed the four texts, or a draw
        // would be made from an empty list.
        const auto at =
            static_cast<std::size_t>(RandomUtil::getRandomInt(0, static_cast<std::int32_t>(left.size()) - 1));
        view->AnswerText(i).text = left[at];
        SetSprite(*view->m_BtnAns[i], QuestLocalPanel::kNormalSprite);
        dealt += (i ? " | " : "") + left[at];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    host::UserLines::Say("quiz: question " + std::to_string(questIndex + 1) + " \"" + row->question +
                         "\": " + dealt);
}

void QuestLocalMediator::OnClickAns(host::Button* btn) {
    QuestLocalPanel* view = Panel();
    // Ignores clicks during the pause, so a second tap on the right answer cannot skip a question.
    if (!view || !btn || turingNext || !btn->interactable) return;
    const std::size_t index = view->IndexOf(btn);
    if (index >= QuestLocalPanel::kAnswers) return;
    const std::string& picked = view->AnswerText(index).text;
    // Judged by the text on the button, since its position says nothing after the shuffle.
    if (picked == currentQuest.answer) {
        FloatingTip::Show(kRightTip);
        host::UserLines::Say("quiz: \"" + picked + "\" is right");
        view->Tick(index).SetActive(true);
        view->StartCoroutine(DoQuestNext());
        return;
    }
    FloatingTip::Show(kWrongTip);
    host::UserLines::Say("quiz: \"" + picked + "\" is wrong");
    view->Wrong(index).SetActive(true);
    SetSprite(*btn, QuestLocalPanel::kWrongSprite);
    // The button stays clickable and keeps its wrong mark and sprite until the next question is
    // filled in.
    view->StartCoroutine(ShowChooseAgain());
}

host::Task QuestLocalMediator::ShowChooseAgain() {
    co_await host::WaitForSeconds{kAgainDelay};
    FloatingTip::Show(kAgainTip);
}

host::Task QuestLocalMediator::DoQuestNext() {
    turingNext = true;
    co_await host::WaitForSeconds{kNextDelay};
    // Cleared before the next question is shown, so its buttons accept clicks even if filling it
    // fails.
    turingNext = false;
    if (questIt.HasNext()) {
        questIt.MoveNext();
        // The error is caught inside the coroutine: a broken question is logged and the panel
        // stays open.
        try {
            SetInfoImpl(*questIt.GetCurrent(), questIt.GetCurrentIndex());
        } catch (const std::exception& error) {
            host::Log::Error(std::string("QuestLocalMediator: ") + error.what());
        }
        // Leaves whether or not the question could be shown, so the task moves on only when no
        // question remains.
        co_return;
    }
    host::UserLines::Say("quiz: task " + std::to_string(currentTask.id) + " is answered");
    // The task moves on first and the panel closes last, because this coroutine was started on the
    // view that ClosePanel destroys.
    if (m_NewTaskProxy) m_NewTaskProxy->Move2NextTriggerAndExecute(currentTask.id);
    ClosePanel();
}

void QuestLocalMediator::ClosePanel() {
    QuestLocalPanel* view = Panel();
    // Makes a repeated close harmless.
    if (!view) return;
    host::UserLines::Say(std::string("quiz: ") + QuestLocalPanel::kUIPath + " closes");
    view->DestoryUI();
    panel = {};
}
