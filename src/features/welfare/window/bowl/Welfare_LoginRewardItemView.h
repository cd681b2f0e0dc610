#pragma once

#include <array>
#include <optional>

#include "core/records/LoginRewardVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One day box of the treasure bowl: the day's reward cell, its caption, the take button and the
// taken mark.
class Welfare_LoginRewardItemView : public DeclaredCell<Welfare_LoginRewardItemView> {
public:
    host::Button* btnTake = nullptr;
    host::Text* txtState = nullptr;
    host::GameObject* itemCellView = nullptr;
    host::GameObject* taked = nullptr;

    static auto Widgets() {
        using V = Welfare_LoginRewardItemView;
        return std::array{
            Widget<&V::btnTake>("BtnTake"),
            Widget<&V::txtState>("Text"),
            ObjectAt<&V::itemCellView>("ItemCellView"),
            ObjectAt<&V::taked>("Taked"),
        };
    }

    // The day it shows, as last drawn.
    std::optional<LoginRewardVO> data;

    // Draws the day; nothing for none.
    void showView(const LoginRewardVO* day);
};
