#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The operation bar of the main screen's team page: chat, leave, call to follow and the player's
// own following, whose picture tells whether the player follows the captain.
class TeamOperItem : public DeclaredCell<TeamOperItem> {
public:
    static constexpr const char* kAtlas = "team_ui";

    host::Button* m_BtnChat = nullptr;
    host::Button* m_BtnExit = nullptr;
    host::Button* m_BtnCallFollow = nullptr;
    host::Button* m_BtnFollowing = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamOperItem::m_BtnChat>("m_BtnChat"),
            Widget<&TeamOperItem::m_BtnExit>("m_BtnExit"),
            Widget<&TeamOperItem::m_BtnCallFollow>("m_BtnCallFollow"),
            Widget<&TeamOperItem::m_BtnFollowing>("m_BtnFollowing"),
        };
    }

    void SetFollowEnable(bool value);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
