#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
}

// The management panel of the sworn screen: leaving the group and raising its title (bound by
// the controller), which only the eldest may do.
class NewSwornManage : public DeclaredCell<NewSwornManage> {
public:
    static constexpr const char* kType = "NewSwornManage";

    host::Button* m_BtnExit = nullptr;
    host::Button* m_BtnUpgrade = nullptr;

    static auto Widgets() {
        using V = NewSwornManage;
        return std::array{
            Widget<&V::m_BtnExit>("BtnExit"),
            Widget<&V::m_BtnUpgrade>("BtnUpgrade"),
        };
    }

    void UpdateSworn() { Bind(); }
    void UpdateModifyPanelInfo() { Bind(); }
    // Whether the player leads the formed group.
    bool IsLeaderOperate() const;
};
