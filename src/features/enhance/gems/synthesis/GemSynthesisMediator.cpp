/*
 * Runs the gem synthesis window, which two notifications open on different tabs. OnLoaded binds
 * the loaded window, has the tab bar built if there is none and selects a tab. The bar reports
 * selections to OnClickTabToggle, which has the tab's screen loaded; OnTabLoaded then hangs it
 * under the background and announces it to the tab's own mediator. Screens arrive through
 * callbacks, so view_ is checked again at each stage.
 */
#include "features/enhance/gems/synthesis/GemSynthesisMediator.h"

#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/enhance/gems/synthesis/OrdinarySynthesisView.h"
#include "features/enhance/gems/synthesis/QuickSynthesisView.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "role/VipProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"
#include "util/sound/SoundUtil.h"

using N = NotificationConstant;
using Type = CommonEnum::GemSynthesisType;

namespace {

// One row per tab: the two pictures for the bar, the path of the screen, the text key of the
// window title and the notification that hands the loaded screen on.
struct Tab {
    const char* normal;
    const char* selected;
    const char* path;
    const char* titleKey;
    const char* notification;
};

// The order matters: index 0 is the ordinary tab and index 1 the quick one in OnLoaded,
// OnClickTabToggle, ShowTab and OnTabLoaded.
const Tab kTabs[] = {
    {"tab_nor_normal", "tab_nor_selected", GemSynthesisMediator::kOrdinaryPath, "OrdinarySynthesis",
     N::SHOW_ORDINARYSYNTHESIS},
    {"tab_quick_normal", "tab_quick_selected", GemSynthesisMediator::kQuickPath, "QuickSysthesis",
     N::SHOW_QUICKSYNTHESIS},
};

// A slot is empty until its tab has been loaded once, so an empty handle is passed over.
void Hide(const host::Handle<host::GameObject>& screen) {
    if (host::GameObject* object = screen.Get()) object->SetActive(false);
}

}  // namespace

GemSynthesisMediator::GemSynthesisMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<GemSynthesisView>(GemSynthesisView::kAssetName);
    UIViewLoader::RegisterView<OrdinarySynthesisView>(OrdinarySynthesisView::kAssetName);
    UIViewLoader::RegisterView<QuickSynthesisView>(QuickSynthesisView::kAssetName);
    DataModelManager::RegisterDataModel(this);
}

// Nulls the shared pointer before anything else, so whoever still holds a copy of self_ finds no
// mediator behind it.
GemSynthesisMediator::~GemSynthesisMediator() {
    *self_ = nullptr;
    // The cached window may outlive the facade: its tab bar must not call back into this one.
    if (cwd) cwd->m_actClickBtn = {};
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<GemSynthesisMediator> GemSynthesisMediator::Interests() {
    using M = GemSynthesisMediator;
    return {
        {N::GEMORDINARYSYNTHESIS_OPEN, &M::OnOrdinaryOpen},
        {N::GEMQUICKSYNTHESIS_OPEN, &M::OnQuickOpen},
    };
}

void GemSynthesisMediator::OnOrdinaryOpen() { showView(N::GEMORDINARYSYNTHESIS_OPEN); }
void GemSynthesisMediator::OnQuickOpen() { showView(N::GEMQUICKSYNTHESIS_OPEN); }

// The name is copied into the callback, so it is still valid if loading ends after this call has
// returned.
void GemSynthesisMediator::showView(const std::string& name) {
    OpenScreenFor<GemSynthesisView>(
        self_, kUIPath, {CanvasLayerOption::Game, true, true, false},
        [name](GemSynthesisMediator& m, GemSynthesisView& view) { m.OnLoaded(view, name); });
}

void GemSynthesisMediator::OnLoaded(GemSynthesisView& loaded, const std::string& name) {
    // A window already held is kept, and the rest of the method works on view_ rather than on the
    // argument.
    if (!view_) view_ = &loaded;
    GemSynthesisView* view = view_.Get();
    if (!view) return;
    view->DeclareWidgets();
    SendNotification(N::OPEN_NAVIGATION, std::string(view->uiAssetName()));
    BindClick(view->CloseBtn, self_, &GemSynthesisMediator::CloseView);
    BuildTabBar(*view);
    host::UserLines::Say(std::string("gems: the synthesis window opens on the ") +
                         (name == N::GEMQUICKSYNTHESIS_OPEN ? "quick" : "ordinary") + " tab");
    // Needs the bar from BuildTabBar, hence the order. The quick notification selects index 1, and
    // any other name index 0.
    CommonWidget::SetSelectedByIndex(cwd.get(), name == N::GEMQUICKSYNTHESIS_OPEN ? 1 : 0, true);
    SendNotification(N::START_DO_NOVICE, std::int32_t{175});
}

// Does nothing while cwd is held. Reset() drops cwd, so the next opening builds a new bar.
void GemSynthesisMediator::BuildTabBar(GemSynthesisView& view) {
    if (cwd) return;
    // A bar of the last login still hangs in the cached window: the new one takes its place.
    host::GameObject& menu = view.TabMenu->GetGameObject();
    // The walk by index relies on Destroy leaving the child in place for the moment; if children
    // vanished at once, the indices would shift and some would be skipped.
    for (std::size_t i = 0; i < menu.ChildCount(); ++i) host::Engine::Destroy(menu.GetChild(i));
    // The callback holds a plain this, which is why the destructor empties m_actClickBtn.
    cwd = TabWindow::PictureTabs(kAtlas, kTabs, &Tab::normal, &Tab::selected,
                                 [this](host::GameObject* tab, int32_t index, bool selected) {
                                     OnClickTabToggle(tab, index, selected);
                                 });
    TabWindow::PlaceBar(cwd, &menu);
}

void GemSynthesisMediator::OnClickTabToggle(host::GameObject*, int index, bool selected) {
    // Reports of a tab losing its selection are dropped, so just the newly chosen tab acts.
    if (!selected) return;
    SoundUtil::PlayUIDefaultSound();
    if (index == 0) {
        BtnOrdinarySynthesisOnClick(true);
    } else if (index == 1) {
        // If the VIP check fails, ShowTab is not reached and the screen shown so far stays up.
        VipProxy* vip = host::Registered<VipProxy>();
        if (vip && vip->VipDetect(kVipQuick, true)) BtnQuickSynthesisOnClick(true);
    }
}

void GemSynthesisMediator::BtnOrdinarySynthesisOnClick(bool flag) {
    if (flag) ShowTab(false);
}

void GemSynthesisMediator::BtnQuickSynthesisOnClick(bool flag) {
    if (flag) ShowTab(true);
}

// Hides both screens before it starts the load, so the previous tab does not stay visible behind
// the new one.
void GemSynthesisMediator::ShowTab(bool quick) {
    GemSynthesisView* view = view_.Get();
    if (!view) return;
    Hide(view->OrdinarySynthesis);
    Hide(view->QuickSynthesis);
    gemSynthesisType = quick ? Type::QucikView : Type::OrdinaryView;
    // The handle ties the load to this window: if the window is gone or view_ holds another by
    // then, the loaded tab is ignored.
    host::Handle<GemSynthesisView> window(view);
    OpenScreenFor<BaseUIView>(self_, kTabs[quick ? 1 : 0].path, {},
                              [window, quick](GemSynthesisMediator& m, BaseUIView& screen) {
                                  if (window.Get() && window.Get() == m.view_.Get())
                                      m.OnTabLoaded(quick, screen);
                              });
}

void GemSynthesisMediator::OnTabLoaded(bool quick, BaseUIView& screen) {
    GemSynthesisView* view = view_.Get();
    if (!view) return;
    host::Handle<host::GameObject>& slot = quick ? view->QuickSynthesis : view->OrdinarySynthesis;
    host::GameObject& object = screen.GetGameObject();
    // The first load fills the slot, and Hide() uses it at later tab changes.
    if (!slot) slot = &object;
    object.SetActive(true);
    const Tab& tab = kTabs[quick ? 1 : 0];
    view->title->SetMarkup(host::Markup::Own(LocalizationText::GetText(tab.titleKey)));
    object.SetParent(&view->Bg->GetGameObject(), false);
    // The cast settles the type of the notification body, since each tab mediator looks for a
    // pointer to its own view class. A screen of another class is still shown but not announced.
    if (quick) {
        if (auto* tabView = dynamic_cast<QuickSynthesisView*>(&screen))
            SendNotification(tab.notification, tabView);
    } else if (auto* tabView = dynamic_cast<OrdinarySynthesisView*>(&screen)) {
        SendNotification(tab.notification, tabView);
    }
}

// Closes navigation under the same asset name that OnLoaded opened it with, so the two
// notifications match.
void GemSynthesisMediator::CloseView() {
    GemSynthesisView* view = view_.Get();
    if (!view) return;
    const std::string name = view->uiAssetName();
    SendNotification(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, false, true);
}
