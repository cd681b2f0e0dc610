/*
 * Builds and fills one group header of the contacts list and keeps its open or shut state. Create
 * makes the object, ResetValue fills it for a group, and Refresh later renews just the online
 * count. A click runs OnClickBtn, which flips the state and the arrows, then hands the header and
 * its new state to m_actClickBtn. The edit button hands the group to m_actEditGroup.
 */
#include "features/friends/friend/GroupCellView.h"

#include <memory>

#include "assets/ResourcesMgr.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "util/string/StringUtil.h"

GroupCellView& GroupCellView::Create(host::GameObject& parent) {
    host::GameObject* object = nullptr;
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(kTemplate)) {
        object = &made->Instantiate(&parent);
        host::Template::StripClone(*object);
        return object->GetOrAddComponent<GroupCellView>();
    }
    // Without art the header is laid out as one row 60 high, the member list hanging below it.
    object = &host::GameObject::Create("GroupCell", &parent);
    object->AddComponent<host::RectTransform>().SetSizeDelta({335, 60});
    GroupCellView& header = object->AddComponent<GroupCellView>();
    // Bind has to come before the placing below, which dereferences the widget pointers; they are
    // null until bound.
    header.Bind();
    const auto place = [](host::Component& part, glm::vec2 at, glm::vec2 size) {
        part.GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(size);
        part.GetGameObject().GetTransform().SetLocalPosition({at, 0});
    };
    place(*header.m_high, {-145, 0}, {24, 24});
    place(*header.m_normal, {-145, 0}, {24, 24});
    place(*header.m_textName, {-60, 0}, {140, 40});
    place(*header.m_textOnline, {70, 0}, {80, 40});
    place(*header.m_editGroup, {140, 0}, {40, 40});
    place(*header.m_friendParentNode, {0, -60}, {335, 0});
    return header;
}

void GroupCellView::OnBound() {
    // The listener holds a handle and tests it, so a click that arrives after the header is gone
    // does nothing.
    host::Handle<GroupCellView> self(this);
    m_button->onClick.AddListener([self] {
        if (self) self->OnClickBtn();
    });
    m_high->GetGameObject().SetActive(false);
    m_normal->GetGameObject().SetActive(true);
}

// A null record counts as a member but not as online: three entries, one null and one online, give
// "1/3".
std::string GroupCellView::OnlineCount(const FriendGroupVO& fgv) {
    std::size_t online = 0;
    for (const FriendRef& fv : fgv.friendVO)
        if (fv && fv->isOnline == 1) ++online;
    return std::to_string(online) + "/" + std::to_string(fgv.friendVO.size());
}

void GroupCellView::ResetValue(const FriendGroupRef& fgv) {
    Bind();
    m_fgv = fgv;
    if (!fgv) return;
    m_textName->SetMarkup(host::Markup::Escape(fgv->name));
    m_textOnline->text = OnlineCount(*fgv);
    // A header can be filled more than once, so the former listener goes first; otherwise one
    // click would report the edit twice.
    m_editGroup->onClick.RemoveAllListeners();
    const bool builtIn =
        fgv->id == FriendFunctionProxy::kFriendsGroup || fgv->id == FriendFunctionProxy::kBlackGroup;
    m_editGroup->GetGameObject().SetActive(!builtIn);
    if (builtIn) return;
    host::Handle<GroupCellView> self(this);
    m_editGroup->onClick.AddListener([self] {
        if (self) self->OnClickEditGroup();
    });
}

void GroupCellView::Refresh(const FriendGroupRef& fgv) {
    Bind();
    // With null the header drops its group, but the count on show stays as it was.
    m_fgv = fgv;
    if (fgv) m_textOnline->text = OnlineCount(*fgv);
}

void GroupCellView::OnClickBtn() {
    Bind();
    m_isOn = !m_isOn;
    m_high->GetGameObject().SetActive(m_isOn);
    m_normal->GetGameObject().SetActive(!m_isOn);
    // Called last, because LinkManView reads M_IsOn of its headers while it handles the click.
    if (m_actClickBtn) m_actClickBtn(*this, m_isOn);
}

void GroupCellView::OnClickEditGroup() {
    if (m_actEditGroup && m_fgv) m_actEditGroup(m_fgv);
}
