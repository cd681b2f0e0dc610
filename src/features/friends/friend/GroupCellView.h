#pragma once

#include <array>
#include <functional>

#include "features/friends/friend/FriendGroupVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One group header of the contacts list: the name, online members over members, the folded and
// unfolded arrows, and for a custom group the edit button. A click flips it open or shut.
class GroupCellView : public DeclaredCell<GroupCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/FriendFunction/GroupCellTemplate";

    host::Button* m_button = nullptr;
    host::Button* m_editGroup = nullptr;
    host::Image* m_friendParentNode = nullptr;
    host::Text* m_textName = nullptr;
    host::Text* m_textOnline = nullptr;
    host::Image* m_normal = nullptr;
    host::Image* m_high = nullptr;

    static auto Widgets() {
        using V = GroupCellView;
        return std::array{
            Widget<&V::m_button>(""),
            Widget<&V::m_editGroup>("ButtonEdit"),
            Widget<&V::m_friendParentNode>("FriendsView"),
            Widget<&V::m_textName>("Name"),
            Widget<&V::m_textOnline>("OnLineCount"),
            Widget<&V::m_normal>("JianTouNormal"),
            Widget<&V::m_high>("JianTouHigh"),
        };
    }

    std::function<void(GroupCellView& gcv, bool isOn)> m_actClickBtn;
    std::function<void(const FriendGroupRef& fgv)> m_actEditGroup;

    // A new header from its template under the parent (a bare header when the template is missing).
    static GroupCellView& Create(host::GameObject& parent);

    const FriendGroupRef& M_Fgv() const { return m_fgv; }
    bool M_IsOn() const { return m_isOn; }
    void M_IsOn(bool value) { m_isOn = value; }
    host::GameObject& M_FriendParentNode() { return Bind(), m_friendParentNode->GetGameObject(); }
    host::GameObject& M_Normal() { return Bind(), m_normal->GetGameObject(); }
    host::GameObject& M_High() { return Bind(), m_high->GetGameObject(); }

    void ResetValue(const FriendGroupRef& fgv);
    // Takes the group and rewrites only its online count.
    void Refresh(const FriendGroupRef& fgv);
    void OnClickBtn();
    void OnClickEditGroup();

    // "online/members", e.g. "3/10".
    static std::string OnlineCount(const FriendGroupVO& fgv);

protected:
    void OnBound() override;

private:
    FriendGroupRef m_fgv;
    bool m_isOn = false;
};
