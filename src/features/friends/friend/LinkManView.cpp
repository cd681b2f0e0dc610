/*
 * Lays out the contacts as an accordion of group headers that share a single member list. SetShow
 * stores the groups and rebuilds the headers; a header's click arrives in OnClickGroupBtn, which
 * hangs the member list under that header, fills it and moves the headers below it. The content
 * node is resized after each change so that its height covers the headers and the open list.
 * Clicks on friends, the edit buttons and the new-group button are passed on through the m_act
 * callbacks, and Refresh puts a changed friend record into the groups and the open list.
 */
#include "features/friends/friend/LinkManView.h"

#include <memory>

#include "assets/ResourcesMgr.h"
#include "features/friends/FriendsUIPaths.h"
#include "features/friends/friend/FriendsNodeView.h"
#include "features/friends/friend/GroupCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace {

// Where a list without art stands: this far in from the screen's left edge, and this far down
// from its top edge, below the currency bar (60 high).
constexpr float kLeftGap = 40;
constexpr float kBelowTop = 70;

}  // namespace

void LinkManView::OnBound() {
    host::Handle<LinkManView> self(this);
    m_addNewGroup->onClick.AddListener([self] {
        if (self) self->OnClickNewGroup();
    });
}

// Binds first, since the rebuild needs m_groupParentNode, and rebuilds the headers on every call,
// so a group that was open comes back shut.
void LinkManView::SetShow(const std::vector<FriendGroupRef>& fgv) {
    Bind();
    GetGameObject().SetActive(true);
    m_fgv = fgv;
    CreateItemCell();
}

void LinkManView::Close() { GetGameObject().SetActive(false); }

void LinkManView::SetNodeSize(float height) {
    host::RectTransform& rect = m_groupParentNode->GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetSizeDelta({kWidth, height});
}

void LinkManView::CreateItemCell() {
    // The member list may sit under a header about to go: it is kept, moved back under the node.
    if (FriendsNodeView* members = MemberList()) {
        // Destroying a header takes its children with it, so the list has to be moved out before
        // the loop below. It is hidden because no new header starts open.
        members->GetGameObject().SetParent(&m_groupParentNode->GetGameObject(), false);
        members->GetGameObject().SetActive(false);
    }
    for (auto& header : m_groupCellList)
        if (header) host::Engine::Destroy(header->GetGameObject());
    m_groupCellList.clear();
    host::GameObject& node = m_groupParentNode->GetGameObject();
    host::Handle<LinkManView> self(this);
    // This height stands when there are no groups; the loop below enlarges it for each header.
    SetNodeSize(kHeaderHeight);
    if (!host::Resources::Instance().LoadTemplate(UIType::FriendFunctionView)) StandOnTheScreen();
    for (std::size_t i = 0; i < m_fgv.size(); ++i) {
        GroupCellView& header = GroupCellView::Create(node);
        header.ResetValue(m_fgv[i]);
        host::GameObject& object = header.GetGameObject();
        object.SetName(kHeaderName + std::to_string(i));
        // Header i stands i + 1 rows down, leaving the top row free: header 0 is at -60 and header
        // 2 at -180.
        object.GetTransform().SetLocalPosition({0, -kHeaderHeight * static_cast<float>(i + 1), 0});
        // Equals (i + 2) rows: after the third header (i = 2) the node is 120 + 120 = 240 high,
        // which is the free top row and three headers.
        SetNodeSize(kHeaderHeight * static_cast<float>(i) + 2 * kHeaderHeight);
        header.m_actClickBtn = [self](GroupCellView& gcv, bool isOn) {
            if (self) self->OnClickGroupBtn(gcv, isOn);
        };
        header.m_actEditGroup = [self](const FriendGroupRef& fgv) {
            if (self) self->OnClickEditGroup(fgv);
        };
        object.GetTransform().SetLocalScale(glm::vec3(1));
        m_groupCellList.emplace_back(&header);
    }
}

void LinkManView::StandOnTheScreen() {
    // Without art the content is centred on a default viewport 32 high that stands near the
    // screen's bottom edge, so the headers below it run off the screen. The content hangs from its
    // top edge, as a list's does, and the list stands at the window's top left, above the chat
    // panel's row of input and buttons across the lower half.
    host::RectTransform& content =
        m_groupParentNode->GetGameObject().GetOrAddComponent<host::RectTransform>();
    content.SetAnchorMin({0.5f, 1});
    content.SetAnchorMax({0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    const host::RectTransform* screen = nullptr;
    // Climbs from this object to the nearest root canvas that has a RectTransform, whose rectangle
    // stands for the screen. Without one, the anchors set above stay but the list is not moved.
    for (const host::GameObject* at = &GetGameObject(); at && !screen; at = at->Parent()) {
        const auto* canvas = at->GetComponent<host::Canvas>();
        if (canvas && canvas->IsRootCanvas()) screen = at->GetComponent<host::RectTransform>();
    }
    if (!screen) return;
    const host::Rect whole = screen->WorldRect();
    const host::Rect list = content.WorldRect();
    // Moves by the difference between the wanted place and the present one, so a repeat on the
    // next rebuild adds nothing. With the screen's left edge at 0 and the list's at 500, x moves
    // by 0 + 40 - 500 = -460; with the tops at 1080 and 600, y moves by 1080 - 70 - 600 = 410. It
    // is this whole view that moves, not just the content.
    GetTransform().Translate(
        {whole.min.x + kLeftGap - list.min.x, whole.max().y - kBelowTop - list.max().y, 0});
}

// Creates the member list on first use and returns the same one afterwards. It is held by handle,
// so if the object has been destroyed in between, a new one is built.
FriendsNodeView& LinkManView::MemberNode() {
    if (FriendsNodeView* members = MemberList()) return *members;
    host::GameObject* object = nullptr;
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(kNodeTemplate)) {
        object = &made->Instantiate(&m_groupParentNode->GetGameObject());
        host::Template::StripClone(*object);
    } else {
        object = &host::GameObject::Create("FriendsNode", &m_groupParentNode->GetGameObject());
        object->AddComponent<host::RectTransform>();
    }
    FriendsNodeView& members = object->GetOrAddComponent<FriendsNodeView>();
    m_friendsNodeView = host::Handle<FriendsNodeView>(&members);
    return members;
}

// Expects the header's own state and arrows to be flipped already, as GroupCellView::OnClickBtn
// does before it calls; only the other headers are set here.
void LinkManView::OnClickGroupBtn(GroupCellView& gcv, bool isOn) {
    Bind();
    if (m_actClickGroup) m_actClickGroup();
    // Dead handles go first, since the loops below dereference each header and take its place from
    // its index.
    std::erase_if(m_groupCellList, [](const host::Handle<GroupCellView>& h) { return !h; });
    const std::size_t count = m_groupCellList.size();
    if (isOn) {
        FriendsNodeView& members = MemberNode();
        host::Handle<LinkManView> self(this);
        members.m_actShowView = [self](std::int32_t kind, const FriendRef& fv) {
            if (self) self->OnClickShowView(kind, fv);
        };
        host::GameObject& list = members.GetGameObject();
        list.SetActive(true);
        list.SetParent(&gcv.M_FriendParentNode(), false);
        list.GetTransform().SetLocalPosition(glm::vec3(0));
        list.GetTransform().SetLocalScale(glm::vec3(1));
        // A header without a group shows an empty list. The fill comes before M_ItemHeight is read
        // below, so the headers move by the height of the group now opened.
        members.ResetValue(gcv.M_Fgv() ? gcv.M_Fgv()->friendVO : FriendList{});
        // A group may hold any number of friends: only the rows the scroll view shows are drawn.
        host::GameObject& content = m_groupParentNode->GetGameObject();
        const host::RectTransform* viewport =
            content.Parent() ? content.Parent()->GetComponent<host::RectTransform>() : nullptr;
        // The content's parent is taken as the viewport; with no rectangle there the height passed
        // is 0.
        members.DrawInView(content.GetOrAddComponent<host::RectTransform>(),
                           viewport ? viewport->Size().y : 0);
        const float h = members.M_ItemHeight();
        const std::int32_t openId = gcv.M_Fgv() ? gcv.M_Fgv()->id : -1;
        bool below = false;
        for (std::size_t i = 0; i < count; ++i) {
            GroupCellView& header = *m_groupCellList[i];
            // A header with the same group id as the opened one also keeps its state; -1 stands in
            // when the opened header has no group.
            const bool same = &header == &gcv || (header.M_Fgv() && header.M_Fgv()->id == openId);
            if (!same) {
                // The others are shut by setting arrows and state directly. Going through
                // OnClickBtn would report a click and run this method again for each of them.
                header.M_High().SetActive(false);
                header.M_Normal().SetActive(true);
                header.M_IsOn(false);
            }
            // With four headers, the second opened and h = 270, the headers stand at -60, -120,
            // -450 and -510, and the node becomes 270 + 240 + 60 = 570 high. The flag is set after
            // the opened header is placed, so that one does not move.
            const float y = -kHeaderHeight * static_cast<float>(i + 1) - (below ? h : 0.0f);
            header.GetGameObject().GetTransform().SetLocalPosition({0, y, 0});
            if (&header == &gcv) below = true;
        }
        SetNodeSize(h + kHeaderHeight * static_cast<float>(count) + kHeaderHeight);
        return;
    }
    bool anyOpen = false;
    for (std::size_t i = 0; i < count; ++i) {
        GroupCellView& header = *m_groupCellList[i];
        header.GetGameObject().GetTransform().SetLocalPosition(
            {0, -kHeaderHeight * static_cast<float>(i + 1), 0});
        anyOpen = anyOpen || header.M_IsOn();
    }
    // The member list is hidden only when no header is left open, as it may be in use under
    // another one.
    if (!anyOpen)
        if (FriendsNodeView* members = MemberList()) members->GetGameObject().SetActive(false);
    SetNodeSize(kHeaderHeight * static_cast<float>(count) + kHeaderHeight);
}

void LinkManView::OnClickShowView(std::int32_t kind, const FriendRef& fv) {
    if (m_actShowClickView) m_actShowClickView(kind, fv);
}

void LinkManView::OnClickEditGroup(const FriendGroupRef& fgv) {
    if (m_actEditGroup) m_actEditGroup(fgv);
}

void LinkManView::OnClickNewGroup() {
    if (m_actEditGroup) m_actEditGroup(nullptr);
}

void LinkManView::Refresh(const FriendRef& fv) {
    if (!fv) return;
    if (FriendsNodeView* members = MemberList()) members->Refresh(fv);
    for (auto& header : m_groupCellList) {
        if (!header || !header->M_Fgv()) continue;
        FriendList& members = header->M_Fgv()->friendVO;
        // The record is swapped inside the group's own list and the header recounts from it. The
        // break ends the search in this group only; the outer loop goes on, because the same
        // friend can be in several groups.
        for (FriendRef& member : members)
            if (member && member->id == fv->id) {
                member = fv;
                header->Refresh(header->M_Fgv());
                break;
            }
    }
}
