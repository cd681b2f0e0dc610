#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A friend or guild member who can be invited. Its invite button hands the cell to the list's
// select handler and hides itself until the cell is drawn again.
class TeamInviteMemberItem : public DeclaredCell<TeamInviteMemberItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamInviteMemberItem";

    host::Image* m_ImgHead = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Image* m_LvBg = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::Text* m_MemberName = nullptr;
    host::Text* m_TxtMapName = nullptr;
    host::Button* m_BtnInvite = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamInviteMemberItem::m_ImgHead>("m_ImgHead"),
            Widget<&TeamInviteMemberItem::m_TxtLv>("LvBg/m_TxtLv"),
            Widget<&TeamInviteMemberItem::m_LvBg>("LvBg"),
            Widget<&TeamInviteMemberItem::m_ImgCamp>("m_ImgCamp"),
            Widget<&TeamInviteMemberItem::m_MemberName>("m_MemberName"),
            Widget<&TeamInviteMemberItem::m_TxtMapName>("m_TxtMapName"),
            Widget<&TeamInviteMemberItem::m_BtnInvite>("m_BtnInvite"),
        };
    }
    bool m_Invited = false;

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
