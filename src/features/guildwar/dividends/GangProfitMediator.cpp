/*
 * Shows the guild dividends as one tab per activity with that activity's rows below. Showing
 * starts with a request to the server, and the window opens only when the values-received
 * notification arrives. Each arrival rebuilds the tabs from the proxy's data, and switching on the
 * first tab fills the rows through its toggle listener. Tabs and rows are objects made here and
 * kept as handles, so they are destroyed before each rebuild.
 */
#include "features/guildwar/dividends/GangProfitMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
constexpr float kTabWidth = 200;
constexpr float kRowHeight = 100;
}  // namespace

GangProfitMediator::GangProfitMediator()
    : TableMediator(NAME), self_(std::make_shared<GangProfitMediator*>(this)) {
    UIViewLoader::RegisterView<GangProfitView>(GangProfitView::kAssetName, {GangProfitView::kAssetName});
}

GangProfitMediator::~GangProfitMediator() { *self_ = nullptr; }

host::InterestTable<GangProfitMediator> GangProfitMediator::Interests() {
    using M = GangProfitMediator;
    return {
        {N::FACTION_GANG_PROFIT_VIEW_SHOW, &M::OnShow},
        {N::FACTION_GANG_VALUE_RECEIVED, &M::ShowGangProfitView},
    };
}

// Looked up at first use and tried again at each call until a proxy exists.
GangProfitProxy* GangProfitMediator::Proxy() {
    if (!proxy_) proxy_ = GangProfitProxy::Current();
    return proxy_;
}

// Opens nothing itself; ShowGangProfitView follows once the answer is in.
void GangProfitMediator::OnShow() {
    if (GangProfitProxy* profit = Proxy()) profit->SendToServerGetGDPValue();
}

void GangProfitMediator::ShowGangProfitView() {
    OpenScreenFor<GangProfitView>(self_, GangProfitView::kPath, {CanvasLayerOption::Game, true, true, false},
                                  &GangProfitMediator::OnViewLoaded);
}

void GangProfitMediator::OnViewLoaded(GangProfitView& shown) {
    // Widgets and the close button are bound only for a newly held view; a repeated arrival just
    // rebuilds the tabs.
    if (!view()) {
        view_ = &shown;
        shown.DeclareWidgets();
        std::weak_ptr<GangProfitMediator*> self = self_;
        BindClick(shown.btnClose, self, &GangProfitMediator::OnClickBtnClose);
    }
    NotifyFacade(N::OPEN_NAVIGATION, std::string(GangProfitView::kAssetName));
    InitTabList();
}

void GangProfitMediator::InitTabList() {
    GangProfitView* shown = view();
    GangProfitProxy* profit = Proxy();
    if (!shown || !profit) return;
    // Old tabs go at once, before new ones are made under the same parent. A handle whose object
    // is already gone is passed over.
    for (host::Handle<GangProfitTabView>& tab : m_gptvList)
        if (GangProfitTabView* held = tab.Get()) host::Engine::DestroyImmediate(held->GetGameObject());
    m_gptvList.clear();
    host::GameObject& group = shown->tabGroup->GetGameObject();
    auto& toggles = group.GetOrAddComponent<host::ToggleGroup>();
    std::int32_t total = 0;
    std::string seen;
    // With no data there are no tabs and the total shows 0.
    if (profit->m_gdpListDic)
        for (const auto& [activity, rows] : *profit->m_gdpListDic) {
            host::GameObject& tabObject =
                host::GameObject::Create("Tab" + std::to_string(m_gptvList.size() + 1), &group);
            auto& rect = tabObject.GetOrAddComponent<host::RectTransform>();
            rect.SetSizeDelta({kTabWidth, 60});
            // The list's size before this tab is added gives its place: 0, 200, 400 and so on.
            rect.SetAnchoredPosition({kTabWidth * static_cast<float>(m_gptvList.size()), 0});
            auto& tab = tabObject.AddComponent<GangProfitTabView>();
            tab.m_key = activity;
            tab.m_tabId = activity;
            tab.m_name = profit->GetName(activity);
            auto& toggle = tabObject.AddComponent<host::Toggle>();
            // Starts off without notifying, so that switching the first tab on below is a real
            // change and fires its listener.
            toggle.SetIsOnWithoutNotify(false);
            toggle.group = host::Handle<host::ToggleGroup>(&toggles);
            CellWidget<host::Text>(tabObject, "Name").text = tab.m_name;
            std::weak_ptr<GangProfitMediator*> self = self_;
            const std::int32_t key = activity;
            toggle.onValueChanged.AddListener([self, key](bool on) {
                const auto m = self.lock();
                // The listener also fires for the tab being switched off; only the one switched on
                // fills the rows, and key -1 is ignored.
                if (on && m && *m && key != -1) (*m)->ResetTabList(key);
            });
            m_gptvList.emplace_back(&tab);
            total += profit->GenerateBaseValue(activity);
            seen +=
                (seen.empty() ? "" : ", ") + tab.m_name + " " + std::to_string(profit->ProgressOf(activity));
        }
    shown->total->text = std::to_string(total);
    host::UserLines::Say("on screen: guild dividends, total " + shown->total->text + "; " + seen);
    // Fires the listener added above, which draws the first activity's rows; it must come after
    // all tabs are built.
    if (!m_gptvList.empty())
        if (auto* first = m_gptvList.front()->GetGameObject().GetComponent<host::Toggle>())
            first->SetIsOn(true);
}

// Replaces the rows with those of one activity, each given the same progress to compare with its
// own table row.
void GangProfitMediator::ResetTabList(std::int32_t activityId) {
    GangProfitView* shown = view();
    GangProfitProxy* profit = Proxy();
    if (!shown || !profit) return;
    for (host::Handle<GangProfitValue>& row : m_gpvList)
        if (GangProfitValue* held = row.Get()) host::Engine::DestroyImmediate(held->GetGameObject());
    m_gpvList.clear();
    host::GameObject& list = shown->rowList->GetGameObject();
    for (const GuildDividendPo& row : profit->RowsOf(activityId)) {
        host::GameObject& rowObject =
            host::GameObject::Create("Row" + std::to_string(m_gpvList.size() + 1), &list);
        auto& rect = rowObject.GetOrAddComponent<host::RectTransform>();
        rect.SetSizeDelta({600, kRowHeight});
        // Rows run downwards from the top at 0, -100, -200, again by the size before adding.
        rect.SetAnchoredPosition({0, -kRowHeight * static_cast<float>(m_gpvList.size())});
        auto& value = rowObject.AddComponent<GangProfitValue>();
        value.ResetValue(profit->ProgressOf(activityId), &row);
        m_gpvList.emplace_back(&value);
    }
    // Puts the list back at its origin, so a scroll offset from the previous tab does not carry
    // over.
    list.GetTransform().SetLocalPosition({0, 0, 0});
}

void GangProfitMediator::OnClickBtnClose() {
    if (!view()) return;
    // The handles are dropped before hiding, so a second click returns early and the next opening
    // binds its view afresh.
    view_.Reset();
    m_gptvList.clear();
    m_gpvList.clear();
    UIManager::HideUI(GangProfitView::kAssetName, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(GangProfitView::kAssetName));
}
