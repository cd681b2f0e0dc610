/*
 * Runs the role window on the notifications it listens to: opens it at a requested tab, switches
 * its sub-panels and sets the tabs' red points. A request passes through showTabView to
 * OnViewReady, which sets the window up; setSubPanelVisible then announces a loaded panel or opens
 * a missing one, which OnPanelReady attaches and announces. These steps share tabIndex, the tab
 * last chosen, and view_, a handle read afresh in each step because the window can go away in
 * between.
 */
#include "role/screens/RoleTabMediator.h"

#include <any>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreenSeams.h"
#include "role/screens/RoleViews.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"
#include "util/string/StringUtil.h"

using NC = NotificationConstant;

// A row's position is the tab's index in the bar, in RoleTabView::panels and in the red point
// constants below, so rows can't be reordered alone. The digits in the picture names don't follow
// it: index 1 uses "t5", index 2 uses "t2".
const RoleTabMediator::Tab RoleTabMediator::kTabs[RoleTabView::kTabCount] = {
    {"t1", "t1_s", "UI/RoleTabTemplate/RoleAttributePanel", "ROLE_ATTRIBUTE_PANEL_SHOW", 0},
    {"t5", "t5_s", "UI/Bagpack/MedicamentView", "MEDICAMENTVIEW_OPEN", kMedicineSystem},
    {"t2", "t2_s", "UI/RoleTabTemplate/AdvancedView", "ADVANCED_OPEN", 5230},
    {"t3", "t3_s", "UI/RoleTabTemplate/StrengthenView", "STRENGTHEN_OPEN", 5231},
    {"t4", "t4_s", "UI/RoleTabTemplate/GemPanel/GemPanel", "ROLE_STRENGTHEN_BAOSHI_SHOW", 5232},
};

namespace {

constexpr int kGemTab = 4;
constexpr int kAdvancedTab = 2;
constexpr int kStrengthenTab = 3;
constexpr int kEquipSlots = 8;

RoleInfoProxy* Role() { return host::Registered<RoleInfoProxy>(); }

// The tab a body names: an integer of any width or a decimal text; tab 0 without one.
int TabOf(const std::any& body) {
    if (!body.has_value()) return 0;
    // any_cast matches the exact type only, so a long holding 3 fails the int test and is caught
    // by the next one. Text that doesn't parse gives tab 0.
    if (const int* v = std::any_cast<int>(&body)) return *v;
    if (const long* v = std::any_cast<long>(&body)) return static_cast<int>(*v);
    if (const long long* v = std::any_cast<long long>(&body)) return static_cast<int>(*v);
    if (const unsigned* v = std::any_cast<unsigned>(&body)) return static_cast<int>(*v);
    if (const std::string* v = std::any_cast<std::string>(&body)) return StringUtil::TryParseInt(*v).value_or(0);
    return 0;
}

}  // namespace

// self_ is a shared slot holding this mediator's address. Screen openings and click bindings
// receive the slot instead of the bare pointer, and the destructor sets it to null, so whoever
// still holds it can tell that the mediator is gone.
RoleTabMediator::RoleTabMediator() : TableMediator(NAME), self_(std::make_shared<RoleTabMediator*>(this)) {
    RegisterRoleViews();
}

RoleTabMediator::~RoleTabMediator() {
    *self_ = nullptr;
    // The window may outlive the facade (at shutdown): it must not call back into it.
    if (RoleTabView* view = view_.Get()) view->onDeactivated = {};
}

host::InterestTable<RoleTabMediator> RoleTabMediator::Interests() {
    return {
        {NC::ROLE_ATTRIBUTE_TAB_SHOW, &RoleTabMediator::OnTabShow},
        {NC::ROLE_ATTRIBUTE_TAB_HIDE, &RoleTabMediator::OnTabHide},
        {NC::GEM_SHOWREDPOINT, &RoleTabMediator::OnGemRedPoint},
        {NC::ADVANCEDREDPOINT, &RoleTabMediator::OnAdvancedRedPoint},
        {NC::STRENGTHREDPOINT, &RoleTabMediator::OnStrengthRedPoint},
        {NC::MEDICAMENT_OPEN, &RoleTabMediator::OnMedicamentOpen},
        {NC::UPDATE_ROELEQUIPMENT_ITEM, &RoleTabMediator::OnEquipmentChanged},
    };
}

void RoleTabMediator::OnTabShow(const host::Notification& n) {
    if (RoleScreenSeams::Disguised()) {
        PopTips::ShowPopTips(kDisguisedTip);
        return;
    }
    if (GeneralOperationBox::IsRunning()) return;
    showTabView(TabOf(n.Body()));
}

// Without this check closeBtnEvent would send its close notifications even with no window there.
void RoleTabMediator::OnTabHide() {
    if (view_) closeBtnEvent();
}

void RoleTabMediator::OnGemRedPoint(bool on) { RedPoint(kGemTab, on); }
void RoleTabMediator::OnAdvancedRedPoint(bool on) { RedPoint(kAdvancedTab, on); }
void RoleTabMediator::OnStrengthRedPoint(bool on) { RedPoint(kStrengthenTab, on); }

void RoleTabMediator::OnMedicamentOpen() {
    if (RoleScreenSeams::Disguised()) {
        PopTips::ShowPopTips(kDisguisedTip);
        return;
    }
    showTabView(1);
}

void RoleTabMediator::OnEquipmentChanged() {
    if (view_) showEquipRed();
}

void RoleTabMediator::RedPoint(int index, bool on) {
    RoleTabView* view = view_.Get();
    if (!view || !view->cwd) return;
    CommonWidget::ShowRedPoint(view->cwd.get(), index, on);
}

// Medicine has its own rule: MedicamentOpen asks the medicine subsystem first and falls back to a
// system check when no answer is installed.
bool RoleTabMediator::TabOpen(int index) {
    if (index == 1) return RoleScreenSeams::MedicamentOpen();
    return kTabs[index].system == 0 || RoleScreenSeams::SystemOpen(kTabs[index].system);
}

void RoleTabMediator::showTabView(int i) {
    OpenScreenFor<RoleTabView>(self_, kUIPath, {CanvasLayerOption::Game, true, true, false},
                               [i](RoleTabMediator& me, RoleTabView& view) { me.OnViewReady(view, i); });
}

// The order matters: view_ must be set and creatTab must have built the bar before the first
// RedPoint call, which does nothing without either.
void RoleTabMediator::OnViewReady(RoleTabView& view, int i) {
    view_ = &view;
    view.DeclareWidgets();
    view.onDeactivated = [this] { OnDeactivated(); };
    creatTab(view);
    RoleInfoProxy* role = Role();
    if (role && role->CheckGemRedPoint()) RedPoint(kGemTab, true);
    BindClick(view.closeBtn, self_, &RoleTabMediator::closeBtnEvent);
    SendNotification(NC::OPEN_NAVIGATION, std::string(view.uiAssetName()));
    if (RoleScreenSeams::AdvancedRedPoint()) RedPoint(kAdvancedTab, true);
    if (RoleScreenSeams::StrengthenRedPoint()) RedPoint(kStrengthenTab, true);
    showEquipRed();
    // Resetting to 0 makes the guard in setSubPanelVisible predictable: tab 0 has to be forced,
    // while for i = 3 the values differ and the switch goes through. Without the reset, reopening
    // at the tab used last would return early and announce no panel.
    tabIndex = 0;
    if (i == 0) {
        setSubPanelVisible(0, true);
        if (RoleTabView* live = view_.Get(); live && live->cwd)
            CommonWidget::SetSelectedByIndex(live->cwd.get(), 0, true);
        return;
    }
    setSubPanelVisible(i, false);
    // The switch above sent notifications, and a handler may have closed the window, so the handle
    // is read again. tabIndex already equals i here, so a selection reported back through
    // OnClickTabToggle stops at the guard.
    RoleTabView* live = view_.Get();
    if (live && live->cwd && i >= 1 && i < RoleTabView::kTabCount)
        CommonWidget::SetSelectedByIndex(live->cwd.get(), i, true);
}

void RoleTabMediator::creatTab(RoleTabView& view) {
    host::GameObject& menu = view.tabMenu->GetGameObject();
    // The bar is built once per view and kept when the same view is opened again; the loop below
    // still runs at each opening, so newly opened systems show their tabs.
    if (!view.cwd) {
        view.cwd = TabWindow::PictureTabs(RoleTabView::kAtlas, kTabs, &Tab::image, &Tab::selectedImage,
                                          [this](host::GameObject* obj, int32_t index, bool selected) {
                                              OnClickTabToggle(obj, index, selected);
                                          });
        TabWindow::PlaceBar(view.cwd, &menu);
    }
    // Starts at 1 because tab 0 needs no system. For index 1 the path ends in "Tab_t5".
    for (int i = 1; i < RoleTabView::kTabCount; ++i) {
        const std::string path = std::string("Tab/TabParentNode/Tab_") + kTabs[i].image;
        if (host::GameObject* tab = menu.FindChild(path)) tab->SetActive(TabOpen(i));
    }
}

void RoleTabMediator::OnClickTabToggle(host::GameObject*, int index, bool) {
    setSubPanelVisible(index, false);
}

// Choosing the current tab again does nothing unless Setimmediately is true. An index outside the
// table hides every loaded panel and announces none.
void RoleTabMediator::setSubPanelVisible(int TabIndex, bool Setimmediately) {
    if (!Setimmediately && TabIndex == tabIndex) return;
    tabIndex = TabIndex;
    RoleTabView* view = view_.Get();
    if (view) view->SetActivePanel(tabIndex);
    if (view && TabIndex >= 0 && TabIndex < RoleTabView::kTabCount) {
        const Tab& tab = kTabs[TabIndex];
        if (host::GameObject* panel = view->panels[static_cast<std::size_t>(TabIndex)].Get()) {
            SendNotification(tab.notification, panel);
        } else {
            // OnMedicamentOpen comes here without asking TabOpen, so the system is checked again
            // before the panel is opened.
            if (TabIndex == 1 && !RoleScreenSeams::SystemOpen(kMedicineSystem)) {
                PopTips::ShowPopTips(kMedicineClosedTip);
                return;
            }
            // The load may finish after tabIndex has moved on, so the callback carries the index
            // it was started for.
            const int index = TabIndex;
            OpenScreenFor<BaseUIView>(self_, tab.panelPath, {CanvasLayerOption::Game, false, false, false},
                                      [index](RoleTabMediator& me, BaseUIView& loaded) {
                                          me.OnPanelReady(index, loaded.GetGameObject());
                                      });
        }
    }
    SendNotification(NC::EQUIPMENT_LIST_CLOSE);
}

void RoleTabMediator::OnPanelReady(int index, host::GameObject& panel) {
    RoleTabView* view = view_.Get();
    // A panel for a window that closed meanwhile has nowhere to go.
    if (!view) return;
    // Stored before the notification goes out, so that a later switch to this tab finds the panel
    // instead of opening it again, and HideOtherTab can reach it.
    view->panels[static_cast<std::size_t>(index)] = &panel;
    panel.SetParent(&view->tabParent->GetGameObject(), false);
    SendNotification(kTabs[index].notification, &panel);
    // A panel that arrives after the player moved on is shown all the same, over the newer tab.
    HideOtherTab(index);
}

void RoleTabMediator::HideOtherTab(int index) {
    if (RoleTabView* view = view_.Get()) view->SetActivePanel(index);
}

void RoleTabMediator::showEquipRed() {
    if (!view_) return;
    RoleInfoProxy* role = Role();
    bool on = false;
    // Slots count from 1 to 8 and the search stops at the first one with a better item. Without a
    // role proxy the result stays false, which also clears a point shown earlier.
    for (int slot = 1; role && slot <= kEquipSlots && !on; ++slot) on = role->hasBetterEquip(slot);
    RedPoint(0, on);
}

void RoleTabMediator::closeBtnEvent() {
    SendNotification(NC::ROLE_ATTRIBUTE_PANEL_HIDE);
    SendNotification(NC::ROLE_ATTRIBUTE_DETAIL_CLOSE);
    SendNotification(NC::EQUIPMENT_LIST_CLOSE);
    SendNotification(NC::ROLE_EQUIPLIST_PANEL_CLOSE);
    // Read only after the notifications above, whose handlers may already have closed the window.
    // A window already due for destruction isn't closed twice.
    RoleTabView* view = view_.Get();
    if (!view || view->IsDestroyRequested()) return;
    // Copied into a string because the name is needed again after CLOSE_NAVIGATION, when the view
    // may no longer exist.
    const std::string name = view->uiAssetName();
    SendNotification(NC::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
}

// Reached through RoleTabView::OnDisable, so popups also close when the window is hidden by
// something other than its close button.
void RoleTabMediator::OnDeactivated() {
    SendNotification(NC::EQUIPMENT_LIST_CLOSE);
    SendNotification(NC::CLOSE_BAGPOPUP);
    RoleScreenSeams::HidePropTip();
}
