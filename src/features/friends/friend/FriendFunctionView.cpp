/*
 * Binds the friends tab's widgets, passes its clicks to callbacks its owner sets, and switches the
 * tab's panels. Init wires the buttons and the tab bar; a click then reaches m_actPerInfo,
 * m_actAddFrid or m_actToggleChanged, and is dropped while that callback is empty. The panel
 * accessors bind the widgets themselves, so they don't depend on Init, whereas tab selection does
 * nothing until Init has built the bar.
 */
#include "features/friends/friend/FriendFunctionView.h"

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/friend/LatelyListView.h"
#include "features/friends/friend/LinkManView.h"
#include "features/friends/friend/TalkListView.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

void FriendFunctionView::Init() {
    DeclareWidgets();
    // Listeners add up, so a second pass would run each callback twice per click.
    if (initialised_) return;
    initialised_ = true;
    // The listeners may outlive the view, so they hold a handle and test it before touching a
    // member.
    host::Handle<FriendFunctionView> self(this);
    m_btnPerInfo->onClick.AddListener([self] {
        if (self && self->m_actPerInfo) self->m_actPerInfo();
    });
    m_btnAddFrid->onClick.AddListener([self] {
        if (self && self->m_actAddFrid) self->m_actAddFrid();
    });
    m_redPoint->GetGameObject().SetActive(false);
    m_talkListView->GetGameObject().SetActive(false);
    // The assistant's entry sits second in the recent list's content: switching it on opens the assistant.
    host::GameObject& content = m_itemParentNode->GetGameObject();
    // Child 1 exists only from two children up; with fewer, or without a Toggle on it, no listener
    // is added.
    if (content.ChildCount() > 1)
        if (auto* assistant = content.GetChild(1).GetComponent<host::Toggle>())
            assistant->onValueChanged.AddListener([](bool on) {
                if (on) NotifyFacade(NotificationConstant::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{0}, std::string()});
            });
    auto cwd = TabWindow::NamedTabs(
        {LocalizationText::GetText("Friend_Recent"), LocalizationText::GetText("Friend_LinkMan")},
        [self](host::GameObject* tab, std::int32_t index, bool selected) {
            if (self) self->OnClickTabToggle(tab, index, selected);
        });
    m_cwd = cwd;
    TabWindow::PlaceBar(cwd, &m_tabNode->GetGameObject());
    CommonWidget::SetSelectedByIndex(cwd.get(), 0, false);
}

void FriendFunctionView::OnClickTabToggle(host::GameObject*, std::int32_t index, bool) {
    // Only the index goes on; the selected flag is dropped, so the callback can't tell on from
    // off.
    if (m_actToggleChanged) m_actToggleChanged(index);
}

bool FriendFunctionView::M_SetPointShow() const { return m_redPoint && m_redPoint->GetGameObject().ActiveSelf(); }

void FriendFunctionView::M_SetPointShow(bool shown) {
    DeclareWidgets();
    m_redPoint->GetGameObject().SetActive(shown);
}

void FriendFunctionView::SetSelectedByIndex(std::int32_t tabIndex) {
    // With the two tabs built in Init, 0 and 1 pass, while -1 or 2 leaves the selection as it is.
    if (m_cwd && tabIndex >= 0 && tabIndex < static_cast<std::int32_t>(m_cwd->TabCount()))
        CommonWidget::SetSelectedByIndex(m_cwd.get(), tabIndex, true);
}

LatelyListView& FriendFunctionView::M_LatelyListView() {
    DeclareWidgets();
    return m_latelyListView->GetGameObject().GetOrAddComponent<LatelyListView>();
}

LinkManView& FriendFunctionView::M_LinkManView() {
    DeclareWidgets();
    return m_linkManView->GetGameObject().GetOrAddComponent<LinkManView>();
}

TalkListView& FriendFunctionView::M_TalkListView() {
    DeclareWidgets();
    return m_talkListView->GetGameObject().GetOrAddComponent<TalkListView>();
}

host::GameObject& FriendFunctionView::M_NoTalkView() {
    DeclareWidgets();
    return m_noTalkView->GetGameObject();
}

bool FriendFunctionView::TalkShown() const {
    // Binds nothing, so the null test makes this false before the widgets are declared.
    return m_talkListView && m_talkListView->GetGameObject().ActiveSelf();
}

void FriendFunctionView::ShowTalk(bool shown) {
    M_TalkListView().SetShow(shown);
    M_NoTalkView().SetActive(!shown);
}
