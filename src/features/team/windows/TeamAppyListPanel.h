#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
}

// The applicants of the player's team or raid group, with a clear button for all of them.
class TeamAppyListPanel : public DeclaredView<TeamAppyListPanel> {
public:
    static constexpr const char* kAssetName = "TeamApplyListPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamApplyListPanel";
    static constexpr const char* kCellPath = "UI/TeamUI/TeamApplyItem";

    // The kind of list, as the openers send it.
    enum class Plat : std::int32_t { Team = 1, Group = 2 };

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnClear = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_DList = nullptr;

    static auto Widgets() {
        using V = TeamAppyListPanel;
        return std::array{
            Widget<&V::m_BtnClose>("BG/BtnClose"),
            Widget<&V::m_BtnClear>("BG/BtnClear"),
        };
    }

    void BindParts();
};
