/*
 * Runs the party's ready check on a view that is already loaded: Init binds the buttons, picks the
 * set for the player's part and starts the count-down, and an answer or the timeout leaves as
 * facade notifications. Callbacks given to the view hold self_ weakly, so they do nothing once the
 * mediator is gone. Readies are matched to dict_item by role id, and whoever fills the rows calls
 * MarkEarlyReadies afterwards to apply the ones that came first.
 */
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/panels/MainDungeonItemReadyView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
using State = MainDungeonPanelEnterReadyView::State;

const char* StateText(State state) {
    switch (state) {
        case State::Captain:
            return "the captain may cancel";
        case State::MemberNoReady:
            return "confirm or give up";
        case State::MemberYesReady:
            return "confirmed, waiting for the others";
    }
    // Reached only by a value outside the enum; an empty text rather than nullptr, because the
    // callers append it to a std::string.
    return "";
}
}  // namespace

MainDungeonPanelEnterReadyMediator::MainDungeonPanelEnterReadyMediator()
    : TableMediator(NAME), self_(std::make_shared<MainDungeonPanelEnterReadyMediator*>(this)) {
    UIViewLoader::RegisterView<MainDungeonPanelEnterReadyView>(MainDungeonPanelEnterReadyView::kAssetName,
                                                               {MainDungeonPanelEnterReadyView::kAssetName});
    UIViewLoader::RegisterView<MainDungeonItemReadyView>(MainDungeonItemReadyView::kAssetName,
                                                         {MainDungeonItemReadyView::kAssetName});
}

// Empties the shared cell itself, so a callback that already holds a locked copy reads null
// instead of a dead mediator.
MainDungeonPanelEnterReadyMediator::~MainDungeonPanelEnterReadyMediator() { *self_ = nullptr; }

host::InterestTable<MainDungeonPanelEnterReadyMediator> MainDungeonPanelEnterReadyMediator::Interests() {
    return {};
}

MainDungeonPanelEnterReadyMediator* MainDungeonPanelEnterReadyMediator::Current() {
    return host::Registered<MainDungeonPanelEnterReadyMediator>();
}

void MainDungeonPanelEnterReadyMediator::Init(MainDungeonPanelEnterReadyView& view, State state) {
    // The view's button pointers start as nullptr, so the widgets are declared before the first
    // BindClick reads one.
    view.DeclareWidgets();
    myPanel = &view;
    std::weak_ptr<MainDungeonPanelEnterReadyMediator*> self = self_;
    // The mask only takes the click, so that nothing under it answers.
    BindClick(view.Button_Mask, self, [](MainDungeonPanelEnterReadyMediator&) {});
    BindClick(view.Button_Close, self, &MainDungeonPanelEnterReadyMediator::ButtonCloseOnClick);
    BindClick(view.Button_Ready, self, &MainDungeonPanelEnterReadyMediator::ButtonReadyOnClick);
    BindClick(view.Button_CloseReady, self, &MainDungeonPanelEnterReadyMediator::ButtonCloseReadyOnClick);
    view.SetState(state);
    // Needs myPanel from above: without a view DownCountTime returns and no timeout would ever
    // come.
    DownCountTime(kReadySeconds);
    NotifyFacade(N::CLOSE_NPCDIALOGPANEL_DELETECONDI);
    host::UserLines::Say(std::string("dungeons: the ready check opens, ") + StateText(state) + ", " +
                         std::to_string(kReadySeconds) + " s");
}

host::GameObject* MainDungeonPanelEnterReadyMediator::GetItemContainer() const {
    MainDungeonPanelEnterReadyView* view = GetView();
    return view ? &view->TeamMembers_Container->GetGameObject() : nullptr;
}

void MainDungeonPanelEnterReadyMediator::DownCountTime(std::int32_t time) {
    MainDungeonPanelEnterReadyView* view = GetView();
    if (!view) return;
    std::weak_ptr<MainDungeonPanelEnterReadyMediator*> self = self_;
    // The count-down belongs to the view and may outlast this mediator, hence the check of both
    // the lock and the pointer inside.
    view->DownCountTime(time, [self] {
        if (const auto m = self.lock(); m && *m) (*m)->DownCountTimeCallBack();
    });
}

void MainDungeonPanelEnterReadyMediator::DownCountTimeCallBack() {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
    PopTips::ShowPopTips("超时未准备，取消进入！");
}

void MainDungeonPanelEnterReadyMediator::ButtonCloseOnClick() {
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
}

// A member's give-up sends the same two notifications as the captain's cancel, so a listener
// cannot tell the two apart by them.
void MainDungeonPanelEnterReadyMediator::ButtonCloseReadyOnClick() { ButtonCloseOnClick(); }

void MainDungeonPanelEnterReadyMediator::ButtonReadyOnClick() {
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER);
    // Hides confirm and give-up, so the player cannot answer twice; the count-down is untouched
    // and goes on in the captain's label.
    if (MainDungeonPanelEnterReadyView* view = GetView()) view->SetState(State::MemberYesReady);
    if (SceneController* scene = SceneController::instance()) scene->heroRunStop();
    NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("maindungeon"));
    host::UserLines::Say(std::string("dungeons: ready confirmed, ") + StateText(State::MemberYesReady));
}

void MainDungeonPanelEnterReadyMediator::MarkReady(std::int64_t roleId) {
    const auto row = dict_item.find(roleId);
    if (row == dict_item.end() || !row->second) {
        // Kept only while there is no row at all. Once rows exist, a ready for an unknown role or
        // a destroyed row is dropped. The set holds a repeated ready once.
        if (dict_item.empty()) earlyReadies_.insert(roleId);
        return;
    }
    row->second->SetState(MainDungeonItemReadyView::State::Ready);
    host::UserLines::Say("dungeons: " + row->second->Text_Name->text + " is ready");
}

void MainDungeonPanelEnterReadyMediator::MarkEarlyReadies() {
    std::set<std::int64_t> early;
    // MarkReady puts an id back into earlyReadies_ when dict_item is still empty, so the loop
    // walks a local copy. With 7 and 9 waiting and a row only for 7, 7 is marked and 9 is dropped;
    // with no rows both go on waiting.
    early.swap(earlyReadies_);
    for (const std::int64_t roleId : early) MarkReady(roleId);
}
