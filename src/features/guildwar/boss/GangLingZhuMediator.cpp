/*
 * Runs the boss ladder window from four notifications. The open request only sends requests
 * through the proxy; the screen is loaded later, when the proxy raises GANG_BOSS_RECORD, and
 * OnViewLoaded then fills it from the boss table and the stored answers. view_ tells the methods
 * whether a window is up, so a refresh that comes before loading or after Close does nothing.
 * self_ is a shared cell with the mediator's address, handed to the callbacks in place of a bare
 * pointer.
 */
#include "features/guildwar/boss/GangLingZhuMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingzhuBossItemView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;

constexpr float kCardWidth = 260;
constexpr float kCardHeight = 420;

std::int32_t GuildId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().guildId : 0;
}
}  // namespace

GangLingZhuMediator::GangLingZhuMediator()
    : TableMediator(NAME), self_(std::make_shared<GangLingZhuMediator*>(this)) {
    UIViewLoader::RegisterView<GangLingzhuView>(GangLingzhuView::kAssetName, {GangLingzhuView::kAssetName});
    UIViewLoader::RegisterView<GangLingzhuBossItemView>(GangLingzhuBossItemView::kAssetName,
                                                        {GangLingzhuBossItemView::kAssetName});
}

// Whoever still holds the cell reads null from here on instead of a dangling address.
GangLingZhuMediator::~GangLingZhuMediator() { *self_ = nullptr; }

host::InterestTable<GangLingZhuMediator> GangLingZhuMediator::Interests() {
    using M = GangLingZhuMediator;
    return {
        {N::GANGLINGZHUVIEW_OPEN, &M::OnOpenRequest},
        {N::GANG_BOSS_RECORD, &M::OnRecord},
        {N::GANG_REFRESH_TRAGET, &M::RefreshCards},
        {N::GANG_VIEWREFRESH, &M::ShowGo},
    };
}

// Without a proxy nothing is requested, so this path opens no window.
void GangLingZhuMediator::OnOpenRequest() {
    proxy = GangLingZhuProxy::Current();
    if (proxy) proxy->requestLingZhuBossTipsData(GuildId());
}

void GangLingZhuMediator::OnRecord() {
    OpenScreenFor<GangLingzhuView>(self_, GangLingzhuView::kPath,
                                   {CanvasLayerOption::System, true, true, false},
                                   &GangLingZhuMediator::OnViewLoaded);
}

void GangLingZhuMediator::OnViewLoaded(GangLingzhuView& view) {
    view_ = &view;
    view.DeclareWidgets();
    NotifyFacade(N::OPEN_NAVIGATION, std::string(GangLingzhuView::kAssetName));
    BindClick(view.Btn_close, self_, &GangLingZhuMediator::Close);
    BindClick(view.Btn_go, self_, &GangLingZhuMediator::EnterFight);
    // The panel is itself the button that hides it: Btn_tip switches it on, a click on it switches
    // it off.
    const host::Handle<host::Button> tips(view.tips);
    BindClick(view.Btn_tip, tips, [](host::Button& panel) { panel.GetGameObject().SetActive(true); });
    BindClick(tips, tips, [](host::Button& panel) { panel.GetGameObject().SetActive(false); });
    // GANG_BOSS_RECORD can arrive without an open request before it, so the proxy may still be
    // unset. If there is none, the window stays up with its buttons but no cards.
    if (!proxy) proxy = GangLingZhuProxy::Current();
    if (!proxy) return;
    // Fills bosspo, which the loop below dereferences.
    proxy->AddData();
    host::GameObject& parent = view.itemparent->GetGameObject();
    for (std::size_t i = 0; i < proxy->bosspo->size(); ++i) {
        auto* card =
            UIViewLoader::LoadUIView<GangLingzhuBossItemView>(GangLingzhuBossItemView::kPath, &parent);
        // Stops rather than skips: RefreshCards pairs child i with row i, so a gap would put every
        // later card on the wrong row.
        if (!card) break;
        // Each card by its place in the ladder, so that a script names one.
        card->GetGameObject().SetName(std::string(GangLingzhuBossItemView::kAssetName) +
                                      std::to_string(i + 1));
        card->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
        // Side by side along the scroll content, as its layout places them.
        auto& rect = card->GetGameObject().GetOrAddComponent<host::RectTransform>();
        rect.SetSizeDelta({kCardWidth, kCardHeight});
        // No gap between cards: the third one (i = 2) stands at x = 520.
        rect.SetAnchoredPosition({kCardWidth * static_cast<float>(i), 0});
        card->proxy = proxy;
    }
    // Target refreshes raised before the window was loaded found no view, so the cards are filled
    // here once.
    RefreshCards();
    ShowGo();
    host::UserLines::Say("on screen: the guild boss ladder, " + std::to_string(proxy->bosspo->size()) +
                         " bosses, target " + std::to_string(proxy->challengeGuildBossId));
}

// Relies on the children standing in table order. The double bound covers a ladder whose loading
// stopped early, with fewer cards than rows.
void GangLingZhuMediator::RefreshCards() {
    GangLingzhuView* view = mypanel();
    if (!view || !proxy || !proxy->bosspo) return;
    host::GameObject& parent = view->itemparent->GetGameObject();
    const std::vector<GuildBossPo>& rows = *proxy->bosspo;
    for (std::size_t i = 0; i < rows.size() && i < parent.ChildCount(); ++i)
        if (auto* card = parent.GetChild(i).GetComponent<GangLingzhuBossItemView>())
            card->UpdateItem(rows[i]);
}

// Also reached through GANG_VIEWREFRESH, which the count-down tips raise when their time runs out.
void GangLingZhuMediator::ShowGo() {
    if (GangLingzhuView* view = mypanel()) view->Btn_go->GetGameObject().SetActive(true);
}

// Outside the opening time the player gets a tip and the window stays. Otherwise the join request
// goes out and the window closes at once, without waiting for an answer.
void GangLingZhuMediator::EnterFight() {
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities || !activities->activityInOpenTime(GangLingZhuProxy::kActivity)) {
        PopTips::ShowPopTips("不在活动时间内");
        return;
    }
    if (proxy) proxy->RequestEnterView(GuildId());
    Close();
}

// The check makes a second call do nothing, so each opened window sends CLOSE_NAVIGATION once. The
// handle is dropped before HideUI, so mypanel() is already null while the screen goes away.
void GangLingZhuMediator::Close() {
    if (!mypanel()) return;
    view_.Reset();
    UIManager::HideUI(GangLingzhuView::kAssetName, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(GangLingzhuView::kAssetName));
}
