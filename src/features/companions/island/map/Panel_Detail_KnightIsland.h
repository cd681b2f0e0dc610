#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The island map window's detail panel: one island card and the island's rewards, rare first.
class Panel_Detail_KnightIsland : public DeclaredCell<Panel_Detail_KnightIsland> {
public:
    static constexpr const char* kType = "Panel_Detail_KnightIsland";

    host::GameObject* Template_KnightIsland = nullptr;
    host::GameObject* Template_Item = nullptr;
    host::GameObject* Grid = nullptr;
    host::Button* Btn_Close = nullptr;

    static auto Widgets() {
        using V = Panel_Detail_KnightIsland;
        return std::array{
            ObjectAt<&V::Template_KnightIsland>("Template_KnightIsland"),
            ObjectAt<&V::Template_Item>("Template_Item"),
            ObjectAt<&V::Grid>("Grid"),
            Widget<&V::Btn_Close>("Btn_Close"),
        };
    }
};
