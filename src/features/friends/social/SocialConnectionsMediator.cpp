/*
 * Runs the social hub, a window of four tabs whose panels are opened and closed by notification.
 * An open request passes through ShowSocialConnectionsView and OnLoaded, with Bind doing the setup
 * for a newly bound view; a tab change then arrives in OnClickTabToggle. The unlock ids, open and
 * close notifications and titles are parallel lists indexed by tab, so they must keep the same
 * order and length. Choosing a tab locks the hub until UN_LOCK_SOCIALCONNECTION arrives.
 */
#include "features/friends/social/SocialConnectionsMediator.h"

#include <stdexcept>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/FriendsUIPaths.h"
#include "features/friends/social/SocialConnectionsView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kPrivateChatInput = 4;
// Used for the log lines only; the titles on screen come from m_titleList.
const char* const kTabNames[] = {"friends", "marriage", "sworn brothers", "mentorship"};

// With keepX the node keeps its x and its z becomes 0; otherwise x is replaced and z is kept. A
// node at (30, 5, 2) goes to (30, 122, 0) for y 122 with keepX, and to (0, 150, 2) for x 0 and y
// 150 without it.
void SetLocal(host::Image* node, float x, float y, bool keepX) {
    if (!node) return;
    host::Transform& t = node->GetGameObject().GetTransform();
    const glm::vec3 at = t.LocalPosition();
    t.SetLocalPosition({keepX ? at.x : x, y, keepX ? 0.0f : at.z});
}

}  // namespace

SocialConnectionsMediator::SocialConnectionsMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<SocialConnectionsView>(SocialConnectionsView::kAssetName);
}

SocialConnectionsMediator::~SocialConnectionsMediator() {
    // Callbacks may still hold the cell after the mediator is gone; a null inside tells them to do
    // nothing.
    if (self_) *self_ = nullptr;
}

host::InterestTable<SocialConnectionsMediator> SocialConnectionsMediator::Interests() {
    using M = SocialConnectionsMediator;
    return {
        {N::SOCIAL_CONNECTIONS_OPEN, &M::OnOpen},
        {N::OPEN_ADD_FRIEND_VIEW, &M::OnOpenAddFriend},
        {N::SOCIAL_CONNECTIONS_CLOSE, &M::ClickOnClose},
        {N::CHAT_CHAT_EXTENDED_SHOW, &M::OnExtendedShow},
        {N::CHAT_CHAT_EXTENDED_HIDDEN, &M::OnExtendedHidden},
        {N::FRIEND_CHECK_IF_SHOW_RED, &M::OnPrivateMessage},
        {N::NOVICE_ROLE_LEVEL_UP, &M::SetSytemOpen},
        {N::Close_SocialConnectionNav, &M::CloseNav},
        {N::UN_LOCK_SOCIALCONNECTION, &M::OnUnlock},
    };
}

void SocialConnectionsMediator::OnOpen(const host::Notification& n) {
    ShowSocialConnectionsView(n.Body(), false);
}
void SocialConnectionsMediator::OnOpenAddFriend(const host::Notification& n) {
    ShowSocialConnectionsView(n.Body(), true);
}

// Fills the ids in tab order: SetSytemOpen asks for 5275 on tab 0 and 5278 on tab 1. Calling it
// again changes nothing.
void SocialConnectionsMediator::GetOpenSet() {
    if (m_ostList.empty()) m_ostList = {5275, 5278, 5277, 5279};
}

void SocialConnectionsMediator::ShowSocialConnectionsView(const std::any& body, bool ifShowAddView) {
    GetOpenSet();
    // The pointer form of any_cast gives null for an empty body or one of another type instead of
    // throwing, and m_focused is then left untouched.
    if (const auto* focus = std::any_cast<FocusParameter>(&body)) m_focused = *focus;
    if (m_tabNotifiOpenList.empty()) {
        m_tabNotifiOpenList = {N::FRIEND_FUNCTION_OPEN, N::MARRY_VIEW_OPEN, N::PANEL_SWORN_OPEN,
                               N::TS_SHOW_ENTRY};
        m_tabNotifiCloseList = {N::FRIEND_FUNCTION_CLOSE, N::MARRY_VIEW_CLOSE, N::PANEL_SWORN_CLOSE,
                                N::TS_HIDE_ENTRY};
    }
    if (!self_) self_ = std::make_shared<SocialConnectionsMediator*>(this);
    // The flag is captured by value, so the callback does not depend on this call still being
    // active.
    OpenScreenFor<SocialConnectionsView>(
        self_, UIType::SocialConnectionsView, {CanvasLayerOption::Game, true, true, false},
        [ifShowAddView](SocialConnectionsMediator& m, SocialConnectionsView& hub) {
            m.OnLoaded(hub, ifShowAddView);
        });
}

void SocialConnectionsMediator::OnLoaded(SocialConnectionsView& loaded, bool ifShowAddView) {
    // When the hub is already bound, a further open request skips the setup but still applies the
    // focus and sends the notifications below.
    if (!view_) {
        view_ = host::Handle<SocialConnectionsView>(&loaded);
        Bind(ifShowAddView);
    }
    if (ifShowAddView) SendNotification(N::OPEN_ADD_FRIEND_VIEW_TWO);
    if (m_focused && view_->m_cwd) {
        const auto index = static_cast<std::int32_t>(m_focused->m_view);
        // The index comes from the sender's parameter, so one outside the tab bar is ignored and
        // the current tab stays.
        if (index >= 0 && index < static_cast<std::int32_t>(view_->m_cwd->TabCount()))
            CommonWidget::SetSelectedByIndex(view_->m_cwd.get(), index, true);
    }
    SendNotification(N::OPEN_NAVIGATION, view_->uiAssetName());
    SendNotification(N::START_DO_NOVICE, std::int32_t{152});
    SendNotification(N::START_DO_NOVICE, std::int32_t{312});
    host::UserLines::Say("social: hub open");
}

// Needs view_ and self_ to be set already, which ShowSocialConnectionsView and OnLoaded see to.
void SocialConnectionsMediator::Bind(bool) {
    SocialConnectionsView& hub = *view_;
    hub.Init();
    // The callbacks hold the cell weakly, so a view that outlives the mediator neither keeps the
    // cell alive nor calls into a destroyed object.
    const std::weak_ptr<SocialConnectionsMediator*> self = self_;
    hub.m_btnClickOnClose = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->ClickOnClose();
    };
    hub.m_actOnTabClick = [self](host::GameObject* obj, std::int32_t index, bool selected) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickTabToggle(obj, index, selected);
    };
    // The bar belongs to the view, so a view that already has one keeps it instead of getting a
    // second.
    if (!hub.m_cwd) {
        hub.m_cwd =
            TabWindow::PictureTabs("SpriteSheet/Friend_ui", {"Friend_US", "Marry_US", "JieYi_US", "ShiTu_US"},
                                   {"Friend_S", "Marry_S", "JieYi_S", "ShiTu_S"},
                                   [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                       if (const auto alive = self.lock(); alive && *alive)
                                           (*alive)->OnClickTabToggle(tab, index, selected);
                                   });
        TabWindow::PlaceBar(hub.m_cwd, &hub.m_tabNode->GetGameObject());
        // Must follow the assignment of m_cwd, because SetSytemOpen returns early without a tab
        // bar.
        SetSytemOpen();
    }
    if (m_titleList.empty())
        m_titleList = {LocalizationText::GetText("Social_Friend"), LocalizationText::GetText("Social_Marry"),
                       LocalizationText::GetText("Social_JieYi"), LocalizationText::GetText("Social_Master")};
}

void SocialConnectionsMediator::OnClickTabToggle(host::GameObject*, std::int32_t index, bool isSelected) {
    // Guards the lookups below, which use the index unchecked.
    if (index < 0 || index >= kTabs) return;
    if (isSelected) {
        // Locked before the open notification goes out: if the panel answers with an unlock while
        // that is still being sent, the unlock comes last and holds.
        Lock(true);
        ShowRedPoint(index, false);
        // OnPrivateMessage reads this to decide whether the friends tab needs a mark.
        m_curIndex = index;
        if (SocialConnectionsView* hub = view(); hub && !m_titleList.empty()) {
            hub->DeclareWidgets();
            hub->m_title->text = m_titleList[static_cast<std::size_t>(index)];
        }
        host::UserLines::Say(std::string("social: tab ") + kTabNames[index]);
        // A stored focus is passed on to the panel as the body; otherwise the notification has
        // none.
        if (m_focused)
            SendNotification(m_tabNotifiOpenList[static_cast<std::size_t>(index)], *m_focused);
        else
            SendNotification(m_tabNotifiOpenList[static_cast<std::size_t>(index)]);
    } else {
        // False means that only this tab was left; ClickOnClose sends true.
        SendNotification(m_tabNotifiCloseList[static_cast<std::size_t>(index)], false);
    }
}

void SocialConnectionsMediator::ClickOnClose() {
    SocialConnectionsView* hub = view();
    if (!hub) return;
    // Every tab's panel is told, not just the current one, and before the hub is hidden.
    for (const std::string& close : m_tabNotifiCloseList) SendNotification(close, true);
    // Copied, because the name is needed again after HideUI, when the view should no longer be
    // touched.
    const std::string asset = hub->uiAssetName();
    UIManager::HideUI(asset, true, true);
    SendNotification(N::CLOSE_NAVIGATION, asset);
    // Makes the hub count as closed: the methods that ask for view() then do nothing, and the next
    // opening runs Bind again.
    view_ = {};
    host::UserLines::Say("social: hub closed");
}

// A bound view may still be inactive in the scene, so having a view is not enough to count as
// shown.
bool SocialConnectionsMediator::Shown() const {
    const SocialConnectionsView* hub = view();
    return hub && hub->GetGameObject().ActiveInHierarchy();
}

// Moves the hub's parts between two fixed layouts. The child panel goes from y -25 to 150 and the
// title from 252 to 574, for example. As the positions are absolute, repeating a call does not
// shift anything further.
void SocialConnectionsMediator::ResetViewPos(bool show) {
    SocialConnectionsView* hub = view();
    if (!hub || !Shown()) return;
    hub->DeclareWidgets();
    SetLocal(hub->m_childViewNode, 0, show ? 150.0f : -25.0f, false);
    SetLocal(hub->m_bg, 0, show ? 125.0f : -25.0f, false);
    SetLocal(hub->m_tabNode, 0, show ? 122.0f : -28.0f, true);
    SetLocal(hub->m_titleNode, 0, show ? 574.0f : 252.0f, true);
}

void SocialConnectionsMediator::OnExtendedShow(const host::Notification& n) {
    // A body that is not exactly a std::int32_t gives null here, and the layout stays as it is.
    const auto* target = std::any_cast<std::int32_t>(&n.Body());
    if (target && *target == kPrivateChatInput) ResetViewPos(true);
}

// Takes no target into account: any hidden notification restores the lower layout, which is
// harmless when the hub was not raised.
void SocialConnectionsMediator::OnExtendedHidden() { ResetViewPos(false); }

void SocialConnectionsMediator::ShowRedPoint(std::int32_t index, bool show) {
    SocialConnectionsView* hub = view();
    // The tab count of the bar itself is the limit here, so callers may pass an index without
    // checking it.
    if (!hub || !hub->m_cwd || index < 0 || index >= static_cast<std::int32_t>(hub->m_cwd->TabCount()))
        return;
    CommonWidget::ShowRedPoint(hub->m_cwd.get(), index, show);
}

// Where the news is shown depends on the hub. Without a view it is passed on as
// FRIEND_RECEIVE_NEW_APPLY. With another tab current, tab 0 gets a red point; an inactive hub
// passes the news on as well. With tab 0 current and the hub visible, nothing is sent or marked.
void SocialConnectionsMediator::OnPrivateMessage() {
    if (!view()) {
        SendNotification(N::FRIEND_RECEIVE_NEW_APPLY);
        return;
    }
    if (m_curIndex != 0) ShowRedPoint(0, true);
    if (!Shown()) SendNotification(N::FRIEND_RECEIVE_NEW_APPLY);
}

// Runs when the tab bar is built and again on each level-up notification, so a tab can open while
// the hub is showing. Without a current SystemOpenProxy every tab is set closed.
void SocialConnectionsMediator::SetSytemOpen() {
    SocialConnectionsView* hub = view();
    if (!hub || !hub->m_cwd) return;
    GetOpenSet();
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    // Bounded by both counts, so neither m_ostList nor the bar is indexed past its end.
    for (std::int32_t i = 0; i < kTabs && i < static_cast<std::int32_t>(hub->m_cwd->TabCount()); ++i)
        CommonWidget::SetOpenOrClose(
            hub->m_cwd.get(), i, unlocks && unlocks->isSystemOpen(m_ostList[static_cast<std::size_t>(i)]));
}

// Takes away the navigation alone; the hub stays open and bound.
void SocialConnectionsMediator::CloseNav() {
    if (SocialConnectionsView* hub = view()) SendNotification(N::CLOSE_NAVIGATION, hub->uiAssetName());
}

// The flag is recorded even without a view, while the view is locked only if there is one.
void SocialConnectionsMediator::Lock(bool isLock) {
    m_locked = isLock;
    if (SocialConnectionsView* hub = view()) hub->Lock(isLock);
}

void SocialConnectionsMediator::OnUnlock() { Lock(false); }
