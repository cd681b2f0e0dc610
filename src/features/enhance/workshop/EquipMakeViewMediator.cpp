/*
 * Runs the workshop window from the opening notification to its closing. OnOpen checks the tab,
 * ShowView checks the workshop's unlock, and OnViewReady binds a new window and selects the tab. A
 * selection comes back through the view's Action_Int into OnChangeValue, which either reuses the
 * panel in the tab's slot or loads it and continues in OnPanelReady; both ways end in Announce.
 * The load flags, the panel slots and view_ are the shared state, and closing resets them all, so
 * a panel that arrives late is destroyed.
 */
#include "features/enhance/workshop/EquipMakeViewMediator.h"

#include <any>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/OpenSystemPo.h"
#include "features/enhance/EnhanceBodies.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

using N = NotificationConstant;

// The row index is the tab number used by LoadFlag, OnValueChange and TitleOf, so the order must
// match theirs. The slot column must also agree with the slots OnValueChange shows. Tabs 1 and 2
// name the same panel path and slot 1, so whichever is opened first loads the panel for both.
const EquipMakeViewMediator::Tab EquipMakeViewMediator::kTabs[EquipMakeView::kTabCount] = {
    {"Tab_0_UnSelect", "Tab_0_OnSelect", 0, "UI/MakeView/MakeView", 0, N::MAKEVIEW_OPEN},
    {"Tab_1_UnSelect", "Tab_1_OnSelect", kWashSystem, "UI/MakeView/WashEquipView", 1, N::WASHEQUIPVIEW_OPEN},
    {"Tab_2_UnSelect", "Tab_2_OnSelect", kRemakeSystem, "UI/MakeView/WashEquipView", 1,
     N::WASHEQUIPVIEW_OPEN},
    {"Tab_3_UnSelect", "Tab_3_OnSelect", kRefineSystem, "UI/RefineView/RefineView", 2, N::REFINEVIEW_OPEN},
};

namespace {

constexpr int kRefineTab = 3;

std::string TitleOf(int tab) {
    switch (tab) {
        case 0:
            return LocalizationText::GetText("EQUIPMAKE_EQUIP");
        case 1:
            return LocalizationText::GetText("EQUIPMAKE_XILIAN");
        case 2:
            return LocalizationText::GetText("EQUIPMAKE_REMAKE");
        default:
            return "精炼";
    }
}

// A system without a table row gets level 0, so the comparison in setTabActive passes even for a
// role at level 0.
std::int32_t OpenLevel(std::int32_t system) {
    const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(system);
    return row ? row->openLv : 0;
}

}  // namespace

EquipMakeViewMediator::EquipMakeViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) itemProxy_ = facade->RetrieveProxy<ItemProxy>();
    UIViewLoader::RegisterView<EquipMakeView>(EquipMakeView::kAssetName);
}

// Clearing the pointer inside self_ makes a callback that still holds it find no mediator.
EquipMakeViewMediator::~EquipMakeViewMediator() {
    *self_ = nullptr;
    // The window may outlive the facade (at shutdown): it must not call back into it.
    if (EquipMakeView* view = view_.Get()) {
        view->Action_Int = {};
        if (view->cwd) view->cwd->m_actClickBtn = {};
    }
}

host::InterestTable<EquipMakeViewMediator> EquipMakeViewMediator::Interests() {
    using M = EquipMakeViewMediator;
    return {
        {N::EQUIPMAKEVIEW_OPEN, &M::OnOpen},
        {N::UPDATE_ROELEQUIPMENT_ITEM, &M::RefreshRedPoint},
        {N::UPDATE_PARCEL_ITEM, &M::RefreshRedPoint},
    };
}

void EquipMakeViewMediator::OnOpen(const host::Notification& notification) {
    // A missing body or a tab outside 0 to 3 stops here, since the number later indexes kTabs
    // unchecked.
    const std::optional<std::int32_t> tab = EnhanceBodies::Int(notification);
    if (!tab || *tab < 0 || *tab >= EquipMakeView::kTabCount) {
        host::Log::Error("workshop: " + notification.Name() + " needs a tab from 0 to 3");
        return;
    }
    ShowView(*tab);
}

void EquipMakeViewMediator::ShowView(int tab) {
    if (!SharedFactsSeams::SystemOpen(kWorkshopSystem)) {
        PopTips::ShowPopTips(LocalizationText::GetText("EQUIPMAKE_DES01"));
        return;
    }
    // The tab is captured by value because the window may be ready only after this call has
    // returned.
    OpenScreenFor<EquipMakeView>(
        self_, kUIPath, {CanvasLayerOption::Game, true, true, false},
        [tab](EquipMakeViewMediator& m, EquipMakeView& view) { m.OnViewReady(view, tab); });
}

void EquipMakeViewMediator::OnViewReady(EquipMakeView& view, int tab) {
    // Closing empties view_, so each new window is bound once, while reopening a window that is
    // still held skips the binding and adds no second set of listeners.
    if (!view_) {
        view_ = &view;
        view.DeclareWidgets();
        view.Action_Int = [this](int index) { OnChangeValue(index); };
        BindClick(view.Btn_Close, self_, &EquipMakeViewMediator::OnClickBtn_Close);
        CreateTabBar(view);
    }
    host::UserLines::Say("workshop: the equipment workshop opens on tab " + std::to_string(tab));
    if (EquipMakeView* live = view_.Get(); live && live->cwd)
        CommonWidget::SetSelectedByIndex(live->cwd.get(), tab, true);
    // The window is fetched again after the selection, and the remaining steps are skipped if it
    // is gone.
    EquipMakeView* live = view_.Get();
    if (!live) return;
    SendNotification(N::OPEN_NAVIGATION, std::string(live->uiAssetName()));
    host::GameObject& menu = live->tabNode->GetGameObject();
    // Just the washing and recasting tabs are hidden by their system here. Tab 0 has no gate, and
    // the refining tab is decided by role level in setTabActive.
    for (int i = 1; i <= 2; ++i) {
        const std::string path = std::string("Tab/TabParentNode/Tab_") + kTabs[i].image;
        if (host::GameObject* object = menu.FindChild(path))
            object->SetActive(SharedFactsSeams::SystemOpen(kTabs[i].system));
    }
    setTabActive();
    RefreshRedPoint();
}

void EquipMakeViewMediator::CreateTabBar(EquipMakeView& view) {
    if (view.cwd) return;
    // The bar is stored in the view itself, so its callback holds a handle and looks the view up
    // at each click.
    host::Handle<EquipMakeView> owner(&view);
    view.cwd = TabWindow::PictureTabs(EquipMakeView::kAtlas, kTabs, &Tab::image, &Tab::selectedImage,
                                      [owner](host::GameObject* object, int32_t index, bool selected) {
                                          if (EquipMakeView* live = owner.Get())
                                              live->OnClickTabToggle(object, index, selected);
                                      });
    TabWindow::PlaceBar(view.cwd, &view.tabNode->GetGameObject());
}

void EquipMakeViewMediator::setTabActive() {
    EquipMakeView* view = view_.Get();
    if (!view) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role proxy the level counts as 0, which hides the refining tab whenever its
    // opening level is above 0.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::string path = std::string("Tab/TabParentNode/Tab_") + kTabs[kRefineTab].image;
    if (host::GameObject* object = view->tabNode->GetGameObject().FindChild(path))
        object->SetActive(level >= OpenLevel(kRefineSystem));
}

void EquipMakeViewMediator::OnChangeValue(int tab) {
    EquipMakeView* view = view_.Get();
    // A switch is refused while a panel loads, so at most one load is pending for a window.
    if (!view || tab < 0 || tab >= EquipMakeView::kTabCount || view->Loading()) return;
    const Tab& row = kTabs[tab];
    // System 0 means no gate. A refused tab returns before the title changes.
    if (row.system != 0 && !Util_ZAD::ifOpen(row.system)) return;
    view->Text_Title->text = TitleOf(tab);
    const auto slot = static_cast<std::size_t>(row.slot);
    // A filled slot needs no load. After tab 1 has loaded slot 1, choosing tab 2 finds the panel
    // there and just announces it in the other mode.
    if (host::GameObject* panel = view->List_Panel[slot].Get()) {
        if (tab == 0 || tab == kRefineTab) panel->SetParent(&view->GetGameObject(), false);
        Announce(tab, *panel);
    } else {
        // The flag is raised before the request, so it is already set if the callback runs at
        // once; OnPanelReady lowers it.
        view->LoadFlag(tab) = true;
        host::Handle<EquipMakeView> window(view);
        // By hand, not OpenScreenFor: a panel that arrives after the mediator is gone still has to go.
        const std::weak_ptr<EquipMakeViewMediator*> self = self_;
        UIManager::ShowUIAsync(row.panelPath, CanvasLayerOption::Game, false, false, false,
                               [self, window, tab](BaseUIView& loaded) {
                                   const auto alive = self.lock();
                                   if (alive && *alive)
                                       (*alive)->OnPanelReady(window, tab, loaded.GetGameObject());
                                   else
                                       host::Engine::Destroy(loaded.GetGameObject());
                               });
    }
    SendNotification(N::START_DO_NOVICE, std::int32_t{203});
    SendNotification(N::START_DO_NOVICE, std::int32_t{213});
}

void EquipMakeViewMediator::OnPanelReady(const host::Handle<EquipMakeView>& window, int tab,
                                         host::GameObject& panel) {
    EquipMakeView* view = window.Get();
    // The window that asked for it was closed (it may still be playing its hide animation): the
    // panel has nowhere to go and nobody to tell.
    if (!view || view != view_.Get() || view->IsDestroyRequested()) {
        host::Engine::Destroy(panel);
        return;
    }
    // The slot is filled and the flag lowered before the announcement, so code that reacts to it
    // sees a finished load.
    view->List_Panel[static_cast<std::size_t>(kTabs[tab].slot)] = &panel;
    panel.SetParent(&view->GetGameObject(), false);
    view->LoadFlag(tab) = false;
    Announce(tab, panel);
}

void EquipMakeViewMediator::Announce(int tab, host::GameObject& panel) {
    // The body must have the exact type host::GameObject*, because the receiver reads it back by
    // that type. Washing and recasting share one notification and differ in the second value: true
    // for tab 1, false for tab 2.
    host::GameObject* body = &panel;
    if (tab == 1 || tab == 2)
        SendNotification(N::WASHEQUIPVIEW_OPEN, std::vector<std::any>{body, tab == 1});
    else
        SendNotification(kTabs[tab].notification, body);
}

void EquipMakeViewMediator::RefreshRedPoint() {
    EquipMakeView* view = view_.Get();
    // The notifications that lead here can arrive while no window is open; the refresh then does
    // nothing, and OnViewReady repeats it at the next opening.
    if (!itemProxy_ || !view || !view->cwd) return;
    CommonWidget::ShowRedPoint(view->cwd.get(), kRefineTab, itemProxy_->IsCanRefineAtRoleEquip(nullptr));
}

void EquipMakeViewMediator::OnClickBtn_Close() {
    EquipMakeView* view = view_.Get();
    if (!view || view->IsDestroyRequested()) return;
    // Lowered flags and emptied slots leave nothing of this window's loads behind.
    view->loadEquip = view->loadXiLian = view->loadRemake = view->loadRefine = false;
    for (auto& slot : view->List_Panel) slot = host::Handle<host::GameObject>{};
    // The name is copied before hiding, because it is still needed for the navigation notification
    // afterwards.
    const std::string name = view->uiAssetName();
    // Forgotten at once: the next opening takes a new window, and a panel still loading for this
    // one finds it closed.
    view_ = host::Handle<EquipMakeView>{};
    // With the callback gone, a selection made while the window hides no longer switches tabs.
    view->Action_Int = {};
    UIManager::HideUI(name, true, true);
    SendNotification(N::CLOSE_NAVIGATION, name);
}
