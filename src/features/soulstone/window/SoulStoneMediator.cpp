/*
 * Runs a window of five tabs whose screens are loaded on demand. OnOpenTab stores the wanted tab
 * and an optional extra value, then asks for the window; once it is ready, Shown builds the tab
 * bar and selects the tab. A toggle ends in OnClickTabToggle, which shows a stored screen or loads
 * it, and RaiseOpen then hands that screen over by notification. curTabIndex is the shared state:
 * toggles write it and finished loads compare against it. Callbacks reach the mediator through
 * self_ rather than a bare this.
 */
#include "features/soulstone/window/SoulStoneMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/soulstone/SoulStoneViews.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;

// A row's position in kTabs is the tab's index, and the same index addresses tabViews, so the rows
// must keep the order of that array and kMakeTab must stay the index of the making row.
struct TabRow {
    const char* normal;
    const char* selected;
    const char* title;
    const char* path;
    const char* open;
};
// clang-format off
constexpr TabRow kTabs[SoulStoneMediator::kTabCount] = {
    {"Tab_SetUp_Normal", "Tab_SetUp_Highlight", "绝学", "UI/SoulStoneView/SoulStoneSetUpView", N::OPEN_SOULSTONE_SETUP},
    {"Tab_Upgrade_Normal", "Tab_Upgrade_Highlight", "升级", "UI/SoulStoneView/SoulStoneUpgradeView", N::OPEN_SOULSTONE_UPGRADE},
    // The washing tab has no highlight of its own.
    {"Tab_Clear_Normal", "Tab_Clear_Normal", "洗练", "UI/SoulStoneView/SoulStoneClearView", N::OPEN_SOULSTONE_CLEAR},
    {"Tab_Melting_Normal", "Tab_Melting_Highlight", "熔炼", "UI/SoulStoneView/SoulStoneMeltingView", N::OPEN_SOULSTONE_MELTING},
    {"Tab_Make_Normal", "Tab_Make_Highlight", "打造", "UI/SoulStoneView/SoulStoneMakeView", N::OPEN_SOULSTONE_MAKE},
};
// clang-format on

bool ValidTab(int index) { return index >= 0 && index < SoulStoneMediator::kTabCount; }

}  // namespace

// self_ is a shared cell holding this. Callbacks keep a weak pointer to the cell, so one that
// fires after the mediator is gone can notice it.
SoulStoneMediator::SoulStoneMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneMediator*>(this)) {
    // Without a current facade both proxies stay null, which is why the red point code tests
    // soulStoneProxy before each use.
    if (host::Facade* facade = host::Facade::Current()) {
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStoneView>(SoulStoneView::kAssetName, {SoulStoneView::kAssetName});
    RegisterSoulStoneViews();
}

// Nulling the cell also covers a callback that has already locked it and so keeps it alive: it
// finds a null mediator.
SoulStoneMediator::~SoulStoneMediator() { *self_ = nullptr; }

host::InterestTable<SoulStoneMediator> SoulStoneMediator::Interests() {
    return {{N::OPEN_SOULSTONE_SOMEONE_TAB, &SoulStoneMediator::OnOpenTab},
            {N::UPDATE_ROEL_SOULSTONE_ITEM, &SoulStoneMediator::OnItemsChanged},
            {N::UPDATE_PARCEL_ITEM, &SoulStoneMediator::OnItemsChanged}};
}

// Dropping cwd makes the next Shown treat the window as new and build its tab bar again, even if
// view_ still points at the same window.
void SoulStoneMediator::Reset() {
    curTabIndex = 0;
    parm.reset();
    cwd = nullptr;
}

void SoulStoneMediator::OnOpenTab(const host::Notification& n) {
    const auto* body = std::any_cast<std::vector<std::any>>(&n.Body());
    // any_cast matches the exact type, so the tab must be sent as std::int32_t. Another integer
    // type, an empty list or another kind of body gives null and the request is refused below.
    const auto* tab = body && !body->empty() ? std::any_cast<std::int32_t>(&(*body)[0]) : nullptr;
    if (!tab || !ValidTab(*tab)) {
        host::Log::Error("soul stone: the window was asked for no tab it has");
        return;
    }
    curTabIndex = *tab;
    // Assigned on every open, so a request with only a tab number clears the value an earlier one
    // left behind.
    parm = body->size() > 1 ? (*body)[1] : std::any();
    OpenScreenFor<SoulStoneView>(self_, SoulStoneView::kPath, {CanvasLayerOption::Game, true, true, false},
                                 &SoulStoneMediator::Shown);
}

void SoulStoneMediator::OnItemsChanged(const host::Notification&) {
    if (!soulStoneProxy) return;
    soulStoneProxy->UpdateRedPoint();
    // The red point sits on tab 0. The model is refreshed even when no window is up, so Shown can
    // draw the right state later.
    if (view() && cwd) CommonWidget::ShowRedPoint(cwd.get(), 0, soulStoneProxy->haveRedPoint);
}

void SoulStoneMediator::Shown(SoulStoneView& shown) {
    // Asked to open while open (the set-up tab's make button), the window keeps its tab bar.
    const bool wasShown = view_.Get() == &shown && cwd;
    view_ = &shown;
    shown.DeclareWidgets();
    SendNotification(N::OPEN_NAVIGATION, std::string(SoulStoneView::kAssetName));
    std::weak_ptr<SoulStoneMediator*> self = self_;
    BindClick(shown.CloseBtn, self, &SoulStoneMediator::CloseView);
    if (!wasShown) {
        // The parents only hold what the window places in them; taps go through to their children.
        for (host::Image* parent : {shown.tabParent, shown.viewParent, shown.childUIParent})
            parent->raycastTarget = false;
        // Pads the area to three children, so tab screens land at index 3 or higher, as hiddenAll
        // expects. An area with one child gets Layout1 and Layout2.
        host::GameObject& content = shown.viewParent->GetGameObject();
        while (content.ChildCount() < SoulStoneView::kFixedChildren)
            host::GameObject::Create("Layout" + std::to_string(content.ChildCount()), &content);
        // Empties the slots so that each tab's screen is loaded again under this window instead of
        // being taken from an earlier showing.
        for (host::Handle<BaseUIView>& tab : shown.tabViews) tab = nullptr;
        createTab();
    }
    // Needs cwd, so it comes after createTab; on a window that was already up it moves the
    // existing bar to the requested tab.
    CommonWidget::SetSelectedByIndex(cwd.get(), curTabIndex, true);
    if (soulStoneProxy) CommonWidget::ShowRedPoint(cwd.get(), 0, soulStoneProxy->haveRedPoint);
    SetTitle();
    host::UserLines::Say("soulstone: the window shows tab " + std::to_string(curTabIndex) + " \"" +
                         shown.Title->text + "\"");
}

void SoulStoneMediator::createTab() {
    SoulStoneView* window = view();
    if (!window) return;
    std::weak_ptr<SoulStoneMediator*> self = self_;
    cwd = TabWindow::PictureTabs("SpriteSheet/soulStone", kTabs, &TabRow::normal, &TabRow::selected,
                                 [self](host::GameObject* tab, int32_t index, bool selected) {
                                     if (const auto m = self.lock(); m && *m)
                                         (*m)->OnClickTabToggle(tab, index, selected);
                                 });
    TabWindow::PlaceBar(cwd, &window->tabParent->GetGameObject());
}

// Starts at index 3 to leave the window's own layout visible. With two screens loaded, children 3
// and 4 are switched off.
void SoulStoneMediator::hiddenAll() {
    SoulStoneView* window = view();
    if (!window) return;
    host::GameObject& content = window->viewParent->GetGameObject();
    for (std::size_t i = SoulStoneView::kFixedChildren; i < content.ChildCount(); ++i)
        content.GetChild(i).SetActive(false);
}

void SoulStoneMediator::SetTitle() {
    SoulStoneView* window = view();
    if (window && ValidTab(curTabIndex))
        window->Title->SetMarkup(host::Markup::Own(LocalizationText::GetText(kTabs[curTabIndex].title)));
}

// Called for the tab being left as well as for the one chosen. Only the chosen one changes
// curTabIndex and the title; the one left merely has its screen hidden, if it was loaded.
void SoulStoneMediator::OnClickTabToggle(host::GameObject*, int index, bool isSelect) {
    SoulStoneView* window = view();
    if (!window || !ValidTab(index)) return;
    if (isSelect) {
        // Has to run before the chosen screen is activated below, as it would otherwise hide that
        // screen too.
        hiddenAll();
        curTabIndex = index;
        SetTitle();
    }
    if (BaseUIView* screen = window->tabViews[static_cast<std::size_t>(index)].Get()) {
        screen->GetGameObject().SetActive(isSelect);
        if (isSelect) RaiseOpen(index);
        return;
    }
    if (!isSelect) return;
    OpenScreenFor<BaseUIView>(
        self_, kTabs[index].path, {CanvasLayerOption::Game, false, false, false},
        [index](SoulStoneMediator& mediator, BaseUIView& loaded) {
            // The load may finish after the window has gone, so the window is looked up again here
            // rather than captured.
            SoulStoneView* window = mediator.view();
            if (!window) return;
            host::Handle<BaseUIView>& slot = window->tabViews[static_cast<std::size_t>(index)];
            // A second arrival for the same tab finds the slot filled and changes nothing.
            if (slot) return;
            slot = &loaded;
            loaded.GetGameObject().SetParent(&window->viewParent->GetGameObject(), false);
            // The player may have moved on during the load: if tab 1 was requested but curTabIndex
            // is 3 by now, the screen is stored inactive.
            loaded.GetGameObject().SetActive(index == mediator.curTabIndex);
            mediator.RaiseOpen(index);
        });
}

// Expects a valid tab, which OnClickTabToggle has checked. Receivers get the bare screen pointer,
// except for the making tab, whose body is a list of the screen and parm.
void SoulStoneMediator::RaiseOpen(int tab) {
    SoulStoneView* window = view();
    BaseUIView* screen = window ? window->tabViews[static_cast<std::size_t>(tab)].Get() : nullptr;
    if (!screen) return;
    if (tab == kMakeTab)
        SendNotification(kTabs[tab].open, std::vector<std::any>{screen, parm});
    else
        SendNotification(kTabs[tab].open, screen);
}

void SoulStoneMediator::CloseView() {
    if (!view()) return;
    // Pairs with the OPEN_NAVIGATION sent in Shown, under the same asset name.
    SendNotification(N::CLOSE_NAVIGATION, std::string(SoulStoneView::kAssetName));
    UIManager::HideUI(SoulStoneView::kAssetName, true, true);
}
