/*
 * Pairs a toggle and a name text, found by path under the cell, with one group, so that a change
 * of the toggle can be traced to the group it stands for.
 */
#pragma once

#include <array>
#include <functional>

#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/group/StrangerRows.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One custom group offered by the change-group window: its toggle and its name.
class SelectGroupCellView : public DeclaredCell<SelectGroupCellView> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/ChangeGroup/SelectGroupCell";

    host::Toggle* m_toggle = nullptr;
    host::Text* m_groupName = nullptr;

    static auto Widgets() {
        using V = SelectGroupCellView;
        return std::array{
            Widget<&V::m_toggle>("Select"),
            Widget<&V::m_groupName>("GroupName"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    // Called for switching off as well as on, without the new state; a handler that needs it reads
    // M_Toggle. The group is null when none was given.
    std::function<void(const FriendGroupRef& fgv)> m_actChanged;

    // Binds first, so the toggle can be asked for before the first ResetValue.
    host::Toggle* M_Toggle() { return Bind(), m_toggle; }
    const FriendGroupRef& M_Fgv() const { return m_fgv; }
    void ResetValue(const FriendGroupRef& fgv);

protected:
    void OnBound() override;

private:
    FriendGroupRef m_fgv;
};
