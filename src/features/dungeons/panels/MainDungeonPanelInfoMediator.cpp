/*
 * Drives the in-dungeon info panel through the view it is handed. OnPanelLoaded stores that view
 * first, because the tips, the clock and the notification handlers read myPanel and return early
 * without it. The statistics page goes on to its own mediator, and GetGridTran gives out that
 * page's row container. Click and clock closures reach this object through a weak copy of self_,
 * so the view never keeps the mediator alive.
 */
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/MainDungeonItem.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"
#include "features/dungeons/panels/MainDungeonPanelInfoView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
}  // namespace

MainDungeonPanelInfoMediator::MainDungeonPanelInfoMediator()
    : TableMediator(NAME), self_(std::make_shared<MainDungeonPanelInfoMediator*>(this)) {
    UIViewLoader::RegisterView<MainDungeonPanelInfoView>(MainDungeonPanelInfoView::kAssetName,
                                                         {MainDungeonPanelInfoView::kAssetName});
    // The tips list names its row template by this same type, so the component must be registered
    // before the list makes rows.
    host::Template::RegisterComponent(
        MainDungeonItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<MainDungeonItem>(); });
}

// Clearing the shared slot means that a closure which still manages to lock it finds null instead
// of a dead mediator.
MainDungeonPanelInfoMediator::~MainDungeonPanelInfoMediator() { *self_ = nullptr; }

host::InterestTable<MainDungeonPanelInfoMediator> MainDungeonPanelInfoMediator::Interests() {
    using M = MainDungeonPanelInfoMediator;
    return {
        {N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, &M::OnToggleRightBottom},
        {N::GANG_SEVEN_DAYS_GET_TIME, &M::OnSevenDaysGetTime},
        {N::CMD_RAID_FINISH_OUT, &M::OnRaidFinish},
    };
}

MainDungeonPanelInfoMediator* MainDungeonPanelInfoMediator::Current() {
    return host::Registered<MainDungeonPanelInfoMediator>();
}

void MainDungeonPanelInfoMediator::OnPanelLoaded(MainDungeonPanelInfoView& view,
                                                 const DungeonInfoData& info) {
    myPanel = view;
    view.Prepare();
    // Removing before adding lets the panel load again without the earlier click handler staying
    // on the leave button.
    RemoveEvent();
    AddEvent();
    CreateCheatsItem(info.raidTemId);
    // The statistics page is optional: without a registered mediator or a page object, the clock
    // still starts.
    if (MainDungeonPanelInfoBattlePanelMediator* statistics =
            MainDungeonPanelInfoBattlePanelMediator::Current())
        if (MainDungeonPanelInfoBattlePanelView* page = view.BattlePanel()) statistics->Init(*page);
    // The time arrives in thousandths and the clock counts whole seconds: 95500 becomes 95, and
    // the first text shown is 01:34, since the view takes one second off at once.
    StartCountDownTime(info.time / 1000);
    host::UserLines::Say("dungeon: the info panel of " + MainDungeonProxy::GetDungeonName(info.raidTemId) +
                         " shows");
}

void MainDungeonPanelInfoMediator::RemoveEvent() {
    if (myPanel && myPanel->Button_Quit)
        PointerClickListener::Get(myPanel->Button_Quit->GetGameObject()).onClick = nullptr;
}

void MainDungeonPanelInfoMediator::AddEvent() {
    if (!myPanel) return;
    myPanel->DeclareWidgets();
    std::weak_ptr<MainDungeonPanelInfoMediator*> weak = self_;
    BindClick(myPanel->Button_Quit, weak, &MainDungeonPanelInfoMediator::ButtonQuitOnClick);
}

void MainDungeonPanelInfoMediator::ButtonQuitOnClick() {
    SendNotification(N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE);
}

void MainDungeonPanelInfoMediator::CreateCheatsItem(std::int32_t id) {
    if (!myPanel) return;
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(id);
    // An unknown dungeon or an empty skill list leaves before the tips list is touched.
    if (!row || row->skillID.empty()) return;
    std::vector<std::shared_ptr<std::string>> skills;
    // One row per comma-separated id: "101,102" gives two records. The strings are moved out of
    // the temporary split result, so the dungeon row itself stays unchanged.
    for (std::string& skill : StringUtil::Split(row->skillID, ','))
        skills.push_back(std::make_shared<std::string>(std::move(skill)));
    DynamicInfinityListRenderer& list = myPanel->CheatList();
    list.InitRendererList({}, {});
    list.SetDataProvider(MakeListRecords(skills));
}

void MainDungeonPanelInfoMediator::StartCountDownTime(std::int32_t time) {
    if (!myPanel) return;
    std::weak_ptr<MainDungeonPanelInfoMediator*> weak = self_;
    // The view stores this closure, so it holds only the weak slot and checks both the lock and
    // the pointer inside.
    myPanel->CountDownTime(time, [weak] {
        if (const auto self = weak.lock(); self && *self) (*self)->CallBackCountDownTime();
    });
}

void MainDungeonPanelInfoMediator::CallBackCountDownTime() {
    DebugUtil::log("副本倒计时结束", DebugUtil::INFO);
}

host::GameObject* MainDungeonPanelInfoMediator::GetGridTran() {
    if (!myPanel) return nullptr;
    MainDungeonPanelInfoBattlePanelView* page = myPanel->BattlePanel();
    return page ? page->Grid_Container.Get() : nullptr;
}

void MainDungeonPanelInfoMediator::OnToggleRightBottom(bool shown) {
    if (!myPanel) return;
    myPanel->GetGameObject().SetActive(shown);
    // Sent only when there is a view, with the same flag the panel has just taken, so the
    // listeners follow the panel's visibility.
    SendNotification(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, shown);
}

void MainDungeonPanelInfoMediator::OnSevenDaysGetTime() {
    // curTime is the number of seconds the clock last displayed, not the time the dungeon started
    // with.
    if (myPanel) SendNotification(N::GANG_SEVEN_DAYS_TIME, myPanel->curTime);
}

void MainDungeonPanelInfoMediator::OnRaidFinish() {
    if (!myPanel) return;
    myPanel->hideTextTime();
    myPanel->hideExit();
    host::UserLines::Say("dungeon: the info panel's clock and leave button go");
}
