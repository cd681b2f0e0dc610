#include "features/items/bag/BagPackMediator.h"
#include "features/items/stove/StoveProxy.h"

#include <array>
#include <utility>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "core/records/OpenSystemPo.h"
#include "features/items/bag/BagPackView.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/BagViews.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

using N = NotificationConstant;

namespace {

struct TabRow {
    const char* title;
    const char* normal;
    const char* highlight;
    const char* page;
    const char* notification;
};

const std::array<TabRow, BagPackMediator::kTabCount> kTabs{{
    {"Parcel", "Tab_Parcel_Normal", "Tab_Parcel_Highlight", UIType::ParcelView, N::PARCEL_OPEN},
    {"Warehouse", "Tab_Warehouse_Normal", "Tab_Warehouse_Highlight", UIType::WarehouseView,
     N::WAREHOUSE_OPEN},
    {"Stove", "Tab_Stove_Normal", "Tab_Stove_Higtlight", UIType::StoveView, N::STOVE_OPEN},
}};

constexpr const char* kAtlas = "SpriteSheet/bagpack_ui";
// Where the tabs stand across the window when it has no art.
constexpr float kBareTabsX = -610;
constexpr const char* kLevelTip = "该功能{0}级开放";
constexpr std::int32_t kNoviceTriggers[] = {29, 292, 322, 332};

std::string Filled(std::string format, const std::string& value) {
    const std::string mark = "{0}";
    for (std::size_t at = format.find(mark); at != std::string::npos;
         at = format.find(mark, at + value.size()))
        format.replace(at, mark.size(), value);
    return format;
}

}  // namespace

BagPackMediator::BagPackMediator() : TableMediator(NAME), self_(std::make_shared<BagPackMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

BagPackMediator::~BagPackMediator() { *self_ = nullptr; }

host::InterestTable<BagPackMediator> BagPackMediator::Interests() {
    using M = BagPackMediator;
    return {
        {N::BAGPACK_OPEN, &M::OnBagPackOpen},
        {N::BAGPACK_CLOSE, &M::OnBagPackClose},
        {N::SHOW_STOVE, &M::OnShowStove},
        {N::PARCEL_TAB_OPEN, &M::OnParcelTabOpen},
        {N::USE_HMZQ, &M::OnUseHmzq},
        {N::STOVE_REDPOINT, &M::OnStoveRedPoint},
        {N::CULTURE_STOVE_REDPOINT, &M::OnStoveRedPoint},
    };
}

void BagPackMediator::Reset() {
    cwd.reset();
    lastIndex = -1;
    pendingChoice_.reset();
    choicePending_ = false;
}

void BagPackMediator::OnBagPackOpen() { showView(N::BAGPACK_OPEN); }

void BagPackMediator::OnShowStove() {
    if (!StoveLevelPassed()) return;
    if (cwd) CommonWidget::SetSelectedByIndex(cwd.get(), 2, true);
    showView(N::SHOW_STOVE);
}

void BagPackMediator::OnParcelTabOpen(const host::Notification& n) {
    // Anything but a bag record chooses nothing.
    ItemVOPtr record;
    if (const auto* item = std::any_cast<ItemVOPtr>(&n.Body())) record = *item;
    showView(N::PARCEL_TAB_OPEN, record);
}

void BagPackMediator::OnUseHmzq() {
    if (!StoveLevelPassed()) return;
    if (cwd) CommonWidget::SetSelectedByIndex(cwd.get(), 2, true);
}

void BagPackMediator::OnStoveRedPoint() {
    if (!View() || !cwd) return;
    CommonWidget::ShowRedPoint(cwd.get(), 2, StoveProxy::AnyRedPoint());
}

bool BagPackMediator::StoveLevelPassed() {
    const OpenSystemPo* row =
        StaticDataManager::Instance().GetStaticData<OpenSystemPo>(OpenSystemType::OPEN_SYSTEM_STOVE);
    if (!row) return true;
    if (!roleInfoProxy) roleInfoProxy = RoleInfoProxy::Current();
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    if (level >= row->openLv) return true;
    PopTips::ShowPopTips(LocalizationText::GetText(Filled(kLevelTip, std::to_string(row->openLv))));
    return false;
}

void BagPackMediator::showView(const std::string& name, std::any body) {
    lastIndex = -1;
    OpenScreenFor<BagPackView>(
        self_, UIType::BagPackView, {CanvasLayerOption::Game, true, false, false},
        [name, body](BagPackMediator& m, BagPackView& view) { m.OnViewLoaded(view, name, body); });
}

void BagPackMediator::OnViewLoaded(BagPackView& view, const std::string& name, const std::any& body) {
    if (!view_) view_ = &view;
    BagPackView& shown = *view_;
    shown.DeclareWidgets();
    NotifyFacade(N::OPEN_NAVIGATION, std::string(BagPackView::kAssetName));
    std::weak_ptr<BagPackMediator*> self = self_;
    BindClick(shown.btnClose, self, &BagPackMediator::CloseView);
    createTab();
    if (name == N::BAGPACK_OPEN) {
        CommonWidget::SetSelectedByIndex(cwd.get(), 0, true);
    } else if (name == N::SHOW_STOVE) {
        CommonWidget::SetSelectedByIndex(cwd.get(), 2, true);
    } else if (name == N::PARCEL_TAB_OPEN) {
        const auto* record = std::any_cast<ItemVOPtr>(&body);
        const ItemVOPtr chosen = record ? *record : nullptr;
        const bool pageLoaded = static_cast<bool>(shown.pages[0]);
        if (!pageLoaded) {
            // The page is still loading: it gets the record once it has its view.
            pendingChoice_ = chosen;
            choicePending_ = true;
        }
        CommonWidget::SetSelectedByIndex(cwd.get(), 0, true);
        if (pageLoaded) {
            if (chosen)
                NotifyFacade(N::CHOOSE_PARCEL_TAB, chosen);
            else
                NotifyFacade(N::CHOOSE_PARCEL_TAB);
        }
    }
}

void BagPackMediator::createTab() {
    BagPackView* view = View();
    if (!view) return;
    if (!cwd) {
        std::weak_ptr<BagPackMediator*> self = self_;
        auto data = TabWindow::PictureTabs(kAtlas, kTabs, &TabRow::normal, &TabRow::highlight,
                                           [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                               if (const auto alive = self.lock(); alive && *alive)
                                                   (*alive)->OnClickTabToggle(tab, index, selected);
                                           });
        cwd = data;
        TabWindow::PlaceBar(data, &view->tabMenu->GetGameObject());
        if (!host::Resources::Instance().LoadTemplate(UIType::BagPackView)) StandTabsAtTheLeft(*data);
    }
    CommonWidget::SetOpenOrClose(cwd.get(), 1,
                                 SharedFactsSeams::SystemOpen(OpenSystemType::OPEN_SYSTEM_WAREHOUSE));
    const bool stoveOpen = SharedFactsSeams::SystemOpen(OpenSystemType::OPEN_SYSTEM_STOVE);
    CommonWidget::SetOpenOrClose(cwd.get(), 2, stoveOpen);
    if (stoveOpen) CommonWidget::ShowRedPoint(cwd.get(), 2, StoveProxy::AnyRedPoint());
}

void BagPackMediator::StandTabsAtTheLeft(CommonWidgetData& bar) {
    // Without art the pages fill the middle of the window and would cover the tabs: the bar moves
    // to the window's left edge, its tabs around the middle of the height.
    BagPackView* view = View();
    if (!view || bar.m_tabObjList.empty()) return;
    glm::vec3 middle(0);
    for (const auto& tab : bar.m_tabObjList)
        if (const host::GameObject* object = tab.Get()) middle += object->GetTransform().Position();
    middle /= static_cast<float>(bar.m_tabObjList.size());
    view->tabMenu->GetGameObject().GetTransform().Translate({kBareTabsX - middle.x, -middle.y, 0});
}

void BagPackMediator::OnClickTabToggle(host::GameObject*, std::int32_t index, bool selected) {
    if (selected) BagPackTabOnClick(index);
}

void BagPackMediator::BagPackTabOnClick(std::int32_t index) {
    BagPackView* view = View();
    if (!view || index < 0 || index >= kTabCount || index == lastIndex) return;
    for (auto& page : view->pages) {
        if (host::GameObject* root = page.Get()) root->SetActive(false);
    }
    lastIndex = index;
    const TabRow& tab = kTabs[static_cast<std::size_t>(index)];
    view->title->SetMarkup(host::Markup::Own(LocalizationText::GetText(tab.title)));
    if (host::GameObject* root = view->pages[static_cast<std::size_t>(index)].Get()) {
        ShowPage(index, *root);
        return;
    }
    OpenScreenFor<BaseUIView>(self_, tab.page, {}, [index](BagPackMediator& mediator, BaseUIView& page) {
        BagPackView* frame = mediator.View();
        if (!frame) return;
        host::GameObject& root = page.GetGameObject();
        frame->pages[static_cast<std::size_t>(index)] = &root;
        root.SetParent(&frame->bg->GetGameObject(), false);
        if (auto* rect = root.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        mediator.ShowPage(index, root);
    });
}

void BagPackMediator::ShowPage(std::int32_t index, host::GameObject& root) {
    root.SetActive(true);
    BaseUIView* page = root.GetComponent<BaseUIView>();
    const TabRow& tab = kTabs[static_cast<std::size_t>(index)];
    if (page)
        NotifyFacade(tab.notification, page);
    else
        DebugUtil::log(std::string("bag window: the page has no view: ") + tab.page, DebugUtil::ERROR);
    if (index != 0) return;
    host::UserLines::Say("bag: the bag page is shown");
    for (const std::int32_t trigger : kNoviceTriggers) NotifyFacade(N::START_DO_NOVICE, trigger);
    if (choicePending_) {
        choicePending_ = false;
        const ItemVOPtr chosen = std::exchange(pendingChoice_, nullptr);
        if (chosen)
            NotifyFacade(N::CHOOSE_PARCEL_TAB, chosen);
        else
            NotifyFacade(N::CHOOSE_PARCEL_TAB);
    }
}

void BagPackMediator::CloseView() {
    BagPackView* view = View();
    if (!view) return;
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(BagPackView::kAssetName));
    UIManager::HideUI(BagPackView::kAssetName, false, false);
}
