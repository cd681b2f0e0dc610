/*
 * Runs the companion window: it opens at a requested tab, loads each tab's content on first use
 * and tells that content when to fill. OnOpenTab stores the tab and its parameter, and Shown reads
 * them once the window exists, building the tab bar for a new window or only reselecting in one
 * already up. Each tab change comes through OnClickTabToggle, which shows the cached content or
 * loads it into its slot, and Fill then sends the tab's own notification. Beside this, a routine
 * refreshes the red points every frame while the window lives.
 */
#include "features/companions/window/TovanViewMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/OpenSystemPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/window/TovanShowView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Template.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kShownGuide = 402;
constexpr std::int32_t kInfoGuide = 405;
constexpr float kInfoGuideDelay = 0.4f;

// The row's position is the tab index. OnClickTabToggle and Fill test for fixed indices, so
// reordering the rows means changing those tests too.
struct TabRow {
    const char* title;
    const char* path;
    const char* assetName;
    const char* fill;
};
// clang-format off
constexpr TabRow kTabs[TovanViewMediator::kTabCount] = {
    {"Tovan", "UI/TovanView/TovanInfoView", "TovanInfoView", N::OPEN_TOVAN_INFO_VIEW},
    {"培养", "UI/TovanView/TovanCultureView", "TovanCultureView", N::OPEN_TOVAN_CULTURE_VIEW},
    {"传功", "UI/TovanView/TovanDevourView", "TovanDevourView", N::OPEN_TOVAN_DEVOUR_VIEW},
    {"潜能", "UI/TovanView/TovanPotentialView", "TovanPotentialView", N::OPEN_TOVAN_POTENTIAL_VIEW},
    {"招募", "UI/TovanView/TovanRecruitView", "TovanRecruitView", N::OPEN_TOVAN_RECRUIT_VIEW},
    {"图鉴", "UI/TovanView/TovanAlbumView", "TovanAlbumView", N::OPEN_TOVAN_ALBUM_VIEW},
};
// clang-format on

bool ValidTab(int index) { return index >= 0 && index < TovanViewMediator::kTabCount; }

// Takes the weak pointer by value, because the routine outlives the call that starts it. It ends
// by itself once the mediator or the window is gone.
host::Task RedPoints(std::weak_ptr<TovanViewMediator*> self) {
    for (;;) {
        co_await RenderTextureKit::WaitNextFrame;
        // Locked again after every wait, and released before the next one, so the routine never
        // keeps the pointer alive while suspended.
        const auto alive = self.lock();
        if (!alive || !*alive) co_return;
        TovanViewMediator& mediator = **alive;
        if (!mediator.view()) co_return;
        mediator.lastrecruitRed = TovanRecruitProxy::RedPoint();
        mediator.lastTovanRed = TovanProxy::Current() && TovanProxy::Current()->GetTovanRedPoint();
        // Reset drops the bar data, so there may be nothing to paint on even while the window
        // exists.
        if (mediator.cwd) {
            CommonWidget::ShowRedPoint(mediator.cwd.get(), TovanViewMediator::kRecruitTab,
                                       mediator.lastrecruitRed);
            CommonWidget::ShowRedPoint(mediator.cwd.get(), 0, mediator.lastTovanRed);
        }
    }
}

// Prefers the kit and falls back to the engine; with neither, the task is not started.
void StartOnKit(host::Task task) {
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(task));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(task));
}

}  // namespace

TovanViewMediator::TovanViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanViewMediator*>(this)) {
    // Without a facade the proxy stays null, which is why its users here test it first.
    if (host::Facade* facade = host::Facade::Current()) proxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanView>(TovanView::kAssetName, {TovanView::kAssetName});
    host::Template::RegisterComponent(
        TovanShowView::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TovanShowView>(); });
}

TovanViewMediator::~TovanViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanViewMediator> TovanViewMediator::Interests() {
    return {{N::OPEN_TOVAN_SOMEONE_TAB, &TovanViewMediator::OnOpenTab}};
}

BaseUIView* TovanViewMediator::Content(int tab) const {
    // An index outside the table gives null, the same as a tab not loaded yet.
    return ValidTab(tab) ? slots_[static_cast<std::size_t>(tab)].Get() : nullptr;
}

void TovanViewMediator::Reset() {
    if (proxy) proxy->curTovanVO = nullptr;
    curTabIndex = 0;
    parm.reset();
    cwd = nullptr;
}

void TovanViewMediator::OnOpenTab(const host::Notification& n) {
    if (!SystemOpenProxy::GetSystemOpenState(kFeature)) {
        // Looked up only to name the required level in the message; a missing row shows 0.
        const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kFeature);
        PopTips::ShowPopTips(std::to_string(row ? row->openLv : 0) + "级开启Tovan功能！");
        return;
    }
    // The body is a list whose first element is the tab as a 32-bit integer and whose optional
    // second is a parameter for the tab. Any other shape is ignored.
    const auto* body = std::any_cast<std::vector<std::any>>(&n.Body());
    if (!body || body->empty()) return;
    const auto* tab = std::any_cast<std::int32_t>(&(*body)[0]);
    if (!tab) return;
    // Stored before opening, because Shown takes no arguments for them and reads these fields.
    curTabIndex = *tab;
    parm = body->size() > 1 ? (*body)[1] : std::any();
    OpenScreenFor<TovanView>(self_, TovanView::kPath, {CanvasLayerOption::Game, true, true, false},
                             &TovanViewMediator::Shown);
}

void TovanViewMediator::Shown(TovanView& shown) {
    // Has to be read before view_ is replaced, or every opening would look like a repeat and the
    // bar would never be built.
    const bool wasShown = view_.Get() == &shown;
    view_ = &shown;
    // Finds or makes the list-and-show panel, which is used further down, so it comes before any
    // use of the parts.
    shown.BindParts();
    SendNotification(N::OPEN_NAVIGATION, std::string(TovanView::kAssetName));
    if (!wasShown) {
        std::weak_ptr<TovanViewMediator*> self = self_;
        BindClick(shown.btn_close, self, &TovanViewMediator::CloseView);
        // The slots may still refer to contents of an earlier window; emptied, they make each tab
        // load again into this one.
        for (host::Handle<BaseUIView>& slot : slots_) slot = nullptr;
        createTab();
        StartRedPointRoutine();
    }
    // Needs the bar data from createTab, so it follows the block above.
    CommonWidget::SetSelectedByIndex(cwd.get(), curTabIndex, true);
    LocalizationTextView();
    host::UserLines::Say("companions: the window shows tab " + std::to_string(curTabIndex) + " \"" +
                         shown.txt_title->text + "\", " +
                         std::to_string(proxy ? proxy->tovanVOList.size() : 0) + " companions");
    SendNotification(N::OPEN_TOVAN_SHOW_VIEW, shown.tovanShowView);
    SendNotification(N::START_DO_NOVICE, kShownGuide);
}

void TovanViewMediator::createTab() {
    TovanView* window = view();
    if (!window) return;
    std::vector<std::string> pictures, selected;
    for (int i = 0; i < kTabCount; ++i) {
        // Tab 2, for example, uses "tovan_page2_normal" and "tovan_page2_selected".
        pictures.push_back("tovan_page" + std::to_string(i) + "_normal");
        selected.push_back("tovan_page" + std::to_string(i) + "_selected");
    }
    std::weak_ptr<TovanViewMediator*> self = self_;
    auto data = TabWindow::PictureTabs("SpriteSheet/tovanSystem_ui", std::move(pictures), std::move(selected),
                                       [self](host::GameObject* tab, int32_t index, bool chosen) {
                                           if (const auto m = self.lock(); m && *m)
                                               (*m)->OnClickTabToggle(tab, index, chosen);
                                       });
    data->m_imageSpaceing = {0, 0};
    data->m_verPos = {0, 245};
    cwd = data;
    TabWindow::PlaceBar(data, &window->tabParent->GetGameObject());
}

void TovanViewMediator::hiddenAll() {
    TovanView* window = view();
    if (!window) return;
    host::GameObject& content = window->viewParent->GetGameObject();
    // Starts after the window's own three children, so only the list-and-show panel and the loaded
    // contents are hidden.
    for (std::size_t i = TovanView::kFixedChildren; i < content.ChildCount(); ++i)
        content.GetChild(i).SetActive(false);
}

void TovanViewMediator::LocalizationTextView() {
    TovanView* window = view();
    if (window && ValidTab(curTabIndex))
        window->txt_title->SetMarkup(host::Markup::Own(LocalizationText::GetText(kTabs[curTabIndex].title)));
}

void TovanViewMediator::OnClickTabToggle(host::GameObject*, int index, bool isSelect) {
    TovanView* window = view();
    if (!window) return;
    if (isSelect) {
        // Everything is hidden first and the chosen tab's parts are switched on below, so this
        // must come before them.
        hiddenAll();
        curTabIndex = index;
        LocalizationTextView();
    }
    if (proxy) proxy->type = index;
    SendNotification(N::SELECT_PAGE);
    if (!ValidTab(index)) return;
    if (index == 0 && proxy && !proxy->IsTovanListEmpty()) {
        // Left to run on the kit: a later switch or close does not cancel it.
        StartOnKit(RenderTextureKit::DoDelayAction([] { NotifyFacade(N::START_DO_NOVICE, kInfoGuide); },
                                                   kInfoGuideDelay));
    }
    // Tabs 0 to 3 share the list-and-show panel, which hiddenAll switches off on selection; tab 3
    // keeps the panel but hides its Content.
    if (index <= 3 && window->tovanShowView) {
        host::GameObject& panel = window->tovanShowView->GetGameObject();
        if (!panel.ActiveSelf()) panel.SetActive(true);
        if (index == 3 && window->tovanShowView->Content) window->tovanShowView->Content->SetActive(false);
    }
    // Content loaded earlier is only switched on or off, and filled again when selected.
    if (BaseUIView* content = Content(index)) {
        content->GetGameObject().SetActive(isSelect);
        if (isSelect) Fill(index);
        return;
    }
    OpenScreenFor<BaseUIView>(
        self_, kTabs[index].path, {}, [index](TovanViewMediator& mediator, BaseUIView& loaded) {
            TovanView* window = mediator.view();
            host::Handle<BaseUIView>& slot = mediator.slots_[static_cast<std::size_t>(index)];
            // Loading may finish after the window has closed, or after another load of the same
            // tab has taken the slot; the first one keeps it.
            if (!window || slot) return;
            slot = &loaded;
            loaded.GetGameObject().SetParent(&window->viewParent->GetGameObject(), false);
            // Another tab may have been chosen during the load, so visibility follows the current
            // tab and not the one that asked.
            loaded.GetGameObject().SetActive(index == mediator.curTabIndex);
            mediator.Fill(index);
        });
}

void TovanViewMediator::Fill(int tab) {
    BaseUIView* content = Content(tab);
    if (!content) return;
    // Tab 5 also gets the parameter kept from OnOpenTab, so its receiver must expect a list
    // instead of the bare content pointer.
    if (tab == 5)
        SendNotification(kTabs[tab].fill, std::vector<std::any>{content, parm});
    else
        SendNotification(kTabs[tab].fill, content);
}

// The routine gets a weak pointer made from self_, so it does not prolong the mediator's life.
void TovanViewMediator::StartRedPointRoutine() { StartOnKit(RedPoints(self_)); }

void TovanViewMediator::CloseView() {
    if (!view()) return;
    // Clears the shared selection, so the next opening does not start from the companion chosen in
    // this one.
    if (proxy) proxy->curTovanVO = nullptr;
    SendNotification(N::CLOSE_NAVIGATION, std::string(TovanView::kAssetName));
    UIManager::HideUI(TovanView::kAssetName, true, true);
}
