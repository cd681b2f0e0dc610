/*
 * Reacts to three notifications of the level-rush task: one opens the announcement, one enters the
 * trial dungeon, one opens the finish screen. Opening the announcement stores the view's handle,
 * binds its widgets, hooks the buttons and only then fills in the task. The stored task links that
 * filling with the later tap on the go button, which looks the task up by its id. The finish
 * screen closes itself after a pause, so ClosePanel deals with the announcement alone.
 */
#include "features/quests/windows/LevelRushMediator.h"

#include <memory>
#include <string>

#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonInfoVO.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/records/BreakPo.h"
#include "features/quests/windows/LevelRushItem.h"
#include "features/quests/windows/LevelRushPanel.h"
#include "features/quests/windows/RushFinishPanel.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// Looked up at each use, so that callbacks hold no pointer to the mediator and do nothing when
// none is registered.
LevelRushMediator* Live() { return host::Registered<LevelRushMediator>(); }

// Null both when there is no proxy and when the proxy has no such task, so callers need one check
// only.
IQuestTask* Accepted(std::int32_t taskId) {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    return tasks ? tasks->GetITriggerTask(taskId) : nullptr;
}

// The handler is a plain function pointer, so the lambdas passed in cannot capture anything; they
// get the mediator as their argument.
void BindTap(host::Button* button, void (*handler)(LevelRushMediator&)) {
    PointerClickListener::Get(button->GetGameObject()).onClick = [handler](host::GameObject*) {
        if (LevelRushMediator* self = Live()) handler(*self);
    };
}

}  // namespace

LevelRushMediator::LevelRushMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<LevelRushPanel>(LevelRushPanel::kAssetName, {LevelRushPanel::kAssetName});
    UIViewLoader::RegisterView<RushFinishPanel>(RushFinishPanel::kAssetName, {RushFinishPanel::kAssetName});
    // The list in LevelRushPanel::BindParts names its cell by this type string, so the
    // registration has to exist before a panel builds its list.
    host::Template::RegisterComponent(
        LevelRushItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<LevelRushItem>(); });
}

host::InterestTable<LevelRushMediator> LevelRushMediator::Interests() {
    using M = LevelRushMediator;
    return {
        {N::OPEN_LEVELRUSHPANEL, &M::OnOpen},
        {N::LEVELRUSH_DUNGEON, &M::GoDungeon},
        {N::OPEN_RUSHFINISHPANEL, &M::OnOpenFinish},
    };
}

void LevelRushMediator::OnOpen(const NewTaskPo& task) {
    // The task is captured by value because the callback may run after the notification's
    // reference has ended.
    OpenScreenFor<LevelRushPanel>(&Live, LevelRushPanel::kUIPath,
                                  {CanvasLayerOption::Game, true, true, false},
                                  [task](LevelRushMediator& self, LevelRushPanel& view) {
                                      // The handle comes first, as AddEvent and SetInfo both reach
                                      // the view through Panel() and return early without it.
                                      // BindParts comes next because both use the widgets it sets.
                                      self.panel = &view;
                                      view.BindParts();
                                      self.AddEvent();
                                      self.SetInfo(task);
                                  });
}

void LevelRushMediator::AddEvent() {
    LevelRushPanel* view = Panel();
    if (!view) return;
    // The list is initialised here, before SetInfo hands it its rows.
    view->m_Dl->InitRendererList(nullptr, nullptr);
    BindTap(view->m_BtnClose, [](LevelRushMediator& self) { self.ClosePanel(); });
    BindTap(view->m_BtnThink, [](LevelRushMediator& self) { self.ClosePanel(); });
    BindTap(view->m_BtnGo, [](LevelRushMediator& self) { self.OnGo(); });
}

void LevelRushMediator::SetInfo(const NewTaskPo& body) {
    // Kept even when no view is up; OnGo reads the id from this copy.
    m_TaskPo = body;
    LevelRushPanel* view = Panel();
    if (!view) return;
    // The title names the level after activeLv: 30 puts 31 in place of {0}.
    const std::string title = TextFormat::FormatPositional(kTitleFormat, {std::to_string(body.activeLv + 1)});
    view->m_TxtTitle->text = title;
    std::vector<std::shared_ptr<BreakPo>> rows;
    std::string unlocks;
    for (const BreakPo* row : BreakPo::RowsOfTask(body.id)) {
        // Each row is copied into a shared record, the form in which LevelRushItem reads it back
        // through GetData.
        rows.push_back(std::make_shared<BreakPo>(*row));
        // Only the log line uses this text, so breakDes stays unsplit: two rows read "A|x, B|y".
        unlocks += (unlocks.empty() ? "" : ", ") + row->breakDes;
    }
    view->m_Dl->SetDataProvider(MakeListRecords(rows));
    host::UserLines::Say(std::string("level rush: ") + LevelRushPanel::kUIPath + " shows \"" + title +
                         "\"; " + std::to_string(rows.size()) + " unlocks" +
                         (unlocks.empty() ? "" : ": " + unlocks));
}

void LevelRushMediator::OnGo() {
    if (!Panel()) return;
    // The task is looked up at the tap, not at opening. If the proxy no longer has it, nothing
    // starts and the panel still closes.
    if (IQuestTask* task = Accepted(m_TaskPo.id)) {
        host::UserLines::Say("level rush: task " + std::to_string(m_TaskPo.id) + " starts");
        KitLite::StartTriggerTaskItemImplByManuallyClick(*task);
    }
    ClosePanel();
}

void LevelRushMediator::GoDungeon(const NewTaskPo& po) {
    if (!Accepted(po.id)) return;
    host::UserLines::Say("level rush: task " + std::to_string(po.id) + " enters its trial dungeon " +
                         std::to_string(po.para1));
    // With para1 12 and task id 5 the dungeon request carries {12, 0, 5}. The request to enter
    // goes out before the one that turns auto battle on.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{po.para1, 0, po.id});
    NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
}

void LevelRushMediator::OnOpenFinish() {
    OpenScreenFor<RushFinishPanel>(
        &Live, RushFinishPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
        [](LevelRushMediator& self, RushFinishPanel& view) {
            self.finishPanel = &view;
            host::UserLines::Say(std::string("level rush: ") + RushFinishPanel::kUIPath + " shows");
            // Starts the countdown that destroys the screen; nothing else here closes it.
            view.PlayEffect();
        });
}

void LevelRushMediator::ClosePanel() {
    if (LevelRushPanel* view = Panel()) {
        host::UserLines::Say(std::string("level rush: ") + LevelRushPanel::kUIPath + " closes");
        view->DestoryUI();
    }
    // Emptied here so that Panel() is null from now on, whenever the destroyed view itself goes.
    panel = {};
}
