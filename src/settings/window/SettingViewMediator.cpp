/*
 * Opens the settings window, builds its tab bar and brings up the panel behind each tab. An open
 * notification leads through OpenOnTab to OnLoaded, which binds the window and selects a tab;
 * SettingView::SelectTab then switches the panels and calls back into OnTab, which loads the panel
 * if needed and has it filled. mView marks the window as open: it is set in OnLoaded and cleared
 * in CloseView, and refreshing, tab changes and closing do nothing while it is empty.
 */
#include "settings/window/SettingViewMediator.h"

#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "settings/elf/Panel_RelationGM_elfView.h"
#include "settings/personal/Setting_CouponPanel.h"
#include "settings/personal/Setting_PersonagePanel.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/window/SettingWindowViews.h"
#include "settings/window/Setting_SystemPanel.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;

bool SystemOpen(std::int32_t id) {
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    return unlocks && unlocks->isSystemOpen(id);
}

// Loads a tab's panel under the window the first time and keeps it there.
template <class Panel>
Panel* PanelOf(SettingView& window, std::size_t index, const char* path, bool toOrigin) {
    // An empty slot gives null here too, and a failed load leaves the slot empty, so selecting the
    // tab again tries again.
    if (auto* panel = dynamic_cast<Panel*>(window.panels[index].Get())) return panel;
    Panel* panel = UIViewLoader::LoadUIView<Panel>(path, &window.GetGameObject());
    if (!panel) {
        host::UserLines::Say(std::string("settings: no screen ") + path);
        return nullptr;
    }
    panel->DeclareWidgets();
    if (toOrigin) panel->GetGameObject().GetTransform().SetLocalPosition(glm::vec3(0));
    window.panels[index] = panel;
    return panel;
}

}  // namespace

SettingViewMediator::SettingViewMediator()
    : TableMediator(NAME), self_(std::make_shared<SettingViewMediator*>(this)) {
    RegisterSettingWindowViews();
}

// Callbacks were handed self_ and may outlive the mediator; the null tells them it is gone.
SettingViewMediator::~SettingViewMediator() { *self_ = nullptr; }

host::InterestTable<SettingViewMediator> SettingViewMediator::Interests() {
    return {
        {N::SETTINGUI_OPEN, &SettingViewMediator::OnOpen},
        {N::SETTINGUI_CLOSE, &SettingViewMediator::CloseView},
        {N::OPEN_CHANGENAMEVIEW, &SettingViewMediator::OnChangeName},
        {N::REFLUSHGMDATA, &SettingViewMediator::OnReflushGmData},
    };
}

void SettingViewMediator::OnOpen(const std::int32_t* tab) { OpenOnTab(tab ? *tab : 0); }

void SettingViewMediator::OnChangeName() {
    OpenOnTab(1);
    NotifyFacade(N::CHANGEVIEWOPEN);
}

// The GM panel's slot stays empty until its tab is first shown, so a refresh before that is
// dropped.
void SettingViewMediator::OnReflushGmData() {
    SettingView* window = mView.Get();
    if (!window) return;
    if (auto* gm = dynamic_cast<Panel_RelationGM_elfView*>(window->panels[2].Get())) gm->ReflushGMView();
}

void SettingViewMediator::OpenOnTab(std::int32_t tab) {
    OpenScreenFor<SettingView>(
        self_, kPath, {CanvasLayerOption::Game, true, true, false},
        [tab](SettingViewMediator& me, SettingView& window) { me.OnLoaded(window, tab); });
}

void SettingViewMediator::OnLoaded(SettingView& loaded, std::int32_t tab) {
    // The binding is done once per window; an opening over an open one skips it and only rebuilds
    // the bar and selects the tab.
    if (!mView) {
        mView = &loaded;
        loaded.DeclareWidgets();
        BindClick(loaded.closeBtn, self_, &SettingViewMediator::CloseView);
        loaded.Action_Int = [this](std::int32_t index) { OnTab(index); };
    }
    SettingView& window = *mView;
    std::vector<std::string> pictures = {"Tab_0_BG", "Tab_1_BG"};
    std::vector<std::string> selected = {"Tab_0_FG", "Tab_1_FG"};
    // Set before a tab is selected, since SettingView::PanelOf reads it. With the GM feature
    // closed and the coupon feature open the bar has three tabs, and its index 2 maps to panel 3.
    window.gmTab = SystemOpen(kGmSystem);
    if (window.gmTab) {
        pictures.emplace_back("Tab_2_UnSelect_ELF");
        selected.emplace_back("Tab_2_OnSelect_ELF");
    }
    if (SystemOpen(kCouponSystem)) {
        pictures.emplace_back("Tab_3_BG");
        selected.emplace_back("Tab_3_FG");
    }
    host::Handle<SettingView> self(&window);
    auto data = TabWindow::PictureTabs(SettingView::kAtlas, std::move(pictures), std::move(selected),
                                       [self](host::GameObject*, std::int32_t index, bool chosen) {
                                           // Reports with chosen false are ignored, and the handle
                                           // keeps a bar that outlives its window from reaching
                                           // it.
                                           if (SettingView* view = self.Get(); view && chosen)
                                               view->SelectTab(index);
                                       });
    // An opening over an open window builds its bar in place of the one before.
    if (host::GameObject* old = window.tabBar.Get()) host::Engine::Destroy(*old);
    window.cwd = data;
    window.tabBar = &TabWindow::PlaceBar(data, &window.tabNode->GetGameObject());
    const std::int32_t count = static_cast<std::int32_t>(data->TabCount());
    // A tab the bar does not have falls back to the first: asking for 3 on a bar of three shows 0.
    const std::int32_t shown = tab >= 0 && tab < count ? tab : 0;
    window.SelectTab(shown);
    CommonWidget::SetSelectedByIndex(data.get(), shown, true);
    host::UserLines::Say("settings: the window shows " + std::to_string(count) + " tabs, tab " +
                         std::to_string(shown) + " selected");
    NotifyFacade(N::OPEN_NAVIGATION, window.uiAssetName());
}

void SettingViewMediator::OnTab(std::int32_t tab) {
    SettingView* window = mView.Get();
    if (!window) return;
    window->Text_Title->text = "系统";
    // The cases are panel indices, not bar indices. Three panels are announced by a notification
    // carrying their game object; the GM panel is bound directly.
    switch (window->PanelOf(tab)) {
        case 0:
            if (auto* panel = PanelOf<Setting_SystemPanel>(*window, 0, kSystemPath, true))
                NotifyFacade(N::SETTINGUI_SYSTEMOPEN, &panel->GetGameObject());
            return;
        case 1:
            if (auto* panel = PanelOf<Setting_PersonagePanel>(*window, 1, kPersonagePath, false))
                NotifyFacade(N::SETTINGUI_PERSONAGEOPEN, &panel->GetGameObject());
            return;
        case 2:
            if (auto* panel = PanelOf<Panel_RelationGM_elfView>(*window, 2, kGmPath, false)) panel->Bind();
            return;
        case 3:
            if (auto* panel = PanelOf<Setting_CouponPanel>(*window, 3, kCouponPath, false))
                NotifyFacade(N::SETTINGUI_COUPONOPEN, &panel->GetGameObject());
            return;
        default:
            return;
    }
}

void SettingViewMediator::CloseView() {
    SettingView* window = mView.Get();
    if (!window) return;
    // The name is copied while the window is still there. Clearing mView before HideUI makes a
    // nested or repeated close return at once, and lets the next opening bind its window afresh.
    const std::string name = window->uiAssetName();
    mView = nullptr;
    UIManager::HideUI(name, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, name);
    host::UserLines::Say("settings: the window closed");
}
