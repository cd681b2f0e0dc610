#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class FriendsNodeView;
class GroupCellView;

// The contacts of the friend window by group, as an accordion: a header per group, one group
// unfolded at a time with its members in the one member list, the headers below it moved down by
// the list's height; and the new-group button.
class LinkManView : public DeclaredCell<LinkManView> {
public:
    static constexpr const char* kNodeTemplate = "UI/SocialConnections/FriendFunction/FriendsNodeTemplate";
    static constexpr const char* kHeaderName = "Group";
    static constexpr float kHeaderHeight = 60.0f;
    static constexpr float kWidth = 335.0f;

    host::Button* m_addNewGroup = nullptr;
    host::Image* m_groupParentNode = nullptr;

    static auto Widgets() {
        using V = LinkManView;
        return std::array{
            Widget<&V::m_groupParentNode>("Group/Viewport/Content"),
            Widget<&V::m_addNewGroup>("Group/Viewport/Content/AddNewGroup"),
        };
    }

    std::function<void()> m_actClickGroup;
    std::function<void(std::int32_t kind, const FriendRef& fv)> m_actShowClickView;
    // A group to edit, or none for a new group.
    std::function<void(const FriendGroupRef& fgv)> m_actEditGroup;

    const std::vector<FriendGroupRef>& M_Fgv() const { return m_fgv; }
    const std::vector<host::Handle<GroupCellView>>& Headers() const { return m_groupCellList; }
    FriendsNodeView* MemberList() const { return m_friendsNodeView.Get(); }

    // Shows the component with the model's group list, the headers rebuilt.
    void SetShow(const std::vector<FriendGroupRef>& fgv);
    void Close();
    // A changed friend record, redrawn in the member list and counted in every group holding it.
    void Refresh(const FriendRef& fv);

    void OnClickGroupBtn(GroupCellView& gcv, bool isOn);
    void OnClickShowView(std::int32_t kind, const FriendRef& fv);
    void OnClickEditGroup(const FriendGroupRef& fgv);
    void OnClickNewGroup();

protected:
    void OnBound() override;

private:
    void CreateItemCell();
    FriendsNodeView& MemberNode();
    void SetNodeSize(float height);
    void StandOnTheScreen();

    std::vector<FriendGroupRef> m_fgv;
    std::vector<host::Handle<GroupCellView>> m_groupCellList;
    host::Handle<FriendsNodeView> m_friendsNodeView;
};
