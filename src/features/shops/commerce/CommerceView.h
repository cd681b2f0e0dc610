#pragma once

#include <array>

#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class Panel_Left_Buy_CommerceView;
class Panel_Left_Sell_CommerceView;
class Panel_Right_CommerceView;
namespace host {
class Toggle;
class ToggleGroup;
}  // namespace host

// The chamber of commerce's page of the trade hub: the buy and sell tabs, each with its left side,
// and the right side that shows the chosen row or bag item.
class CommerceView : public DeclaredView<CommerceView> {
public:
    static constexpr const char* kAssetName = "Panel_Commerce_01";
    static constexpr const char* kPath = "UI/CommerceView/Panel_Commerce_01";

    Panel_Left_Buy_CommerceView* Panel_Left_Buy = nullptr;
    Panel_Left_Sell_CommerceView* Panel_Left_Sell = nullptr;
    Panel_Right_CommerceView* Panel_Right = nullptr;
    std::array<host::Toggle*, 2> List_Toggle{};
    host::ToggleGroup* ToggleGroup_Tab = nullptr;

    static auto Widgets() {
        using V = CommerceView;
        return std::array{
            Widget<&V::ToggleGroup_Tab>("ToggleGroup_Tab"),
        };
    }

    // Finds or builds the tabs and the three panels with their parts. Once.
    void BindParts();

private:
    OnceGuard bound_;
};
