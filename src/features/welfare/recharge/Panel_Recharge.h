#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The recharge tab of the trade hub: the rows of four product cards in a scrolling grid, made
// from a hidden row template, and the how-to-recharge button.
class Panel_Recharge : public DeclaredView<Panel_Recharge> {
public:
    static constexpr const char* kAssetName = "Panel_Recharge";
    static constexpr const char* kPath = "UI/CommerceView/Panel_Recharge";

    host::Button* Btn_Recharge = nullptr;
    host::ScrollRect* ScrollView = nullptr;
    host::GameObject* GO_Template = nullptr;
    host::GameObject* Grid = nullptr;
    std::vector<host::Handle<host::GameObject>> List_Template;

    static auto Widgets() {
        return std::array{
            Widget<&Panel_Recharge::Btn_Recharge>("Btn_Recharge"),
            Widget<&Panel_Recharge::ScrollView>("ScrollView"),
        };
    }

    // The declared widgets, the row template and the grid, found or built in place.
    void BindParts();
};
