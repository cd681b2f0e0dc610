#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One score box of the growth-task screen: its quality frame and icon, the claimed mark, the stage
// button with the score it needs, and the icon's button that shows the reward's tip.
class StrongJifenItem : public DeclaredCell<StrongJifenItem> {
public:
    host::Image* bg = nullptr;
    host::Image* icon = nullptr;
    host::GameObject* yilingqu = nullptr;
    host::Button* stageBtn = nullptr;
    host::Text* stageText = nullptr;
    host::Button* iconBtn = nullptr;

    static auto Widgets() {
        using T = StrongJifenItem;
        return std::array{
            Widget<&T::bg>("bg"),
            Widget<&T::icon>("icon"),
            ObjectAt<&T::yilingqu>("yilingqu"),
            Widget<&T::stageBtn>("stageBtn"),
            Widget<&T::stageText>("stageBtn/Text"),
            Widget<&T::iconBtn>("iconBtn"),
        };
    }

protected:
    void Awake() override { Bind(); }
};
