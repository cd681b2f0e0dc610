#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One cell of a bottom bar strip: its picture, its name and the button on the cell itself.
class BottomItemView : public DeclaredCell<BottomItemView> {
public:
    static constexpr const char* kType = "BottomItemView";
    static constexpr const char* kTemplate = "UI/LittleInterface/LittleInterfaceItem";

    host::Image* m_bgImg = nullptr;
    host::Text* m_nameText = nullptr;
    host::Button* m_itemBtn = nullptr;

    static auto Widgets() {
        using V = BottomItemView;
        return std::array{
            Widget<&V::m_bgImg>(""),
            Widget<&V::m_nameText>("Name"),
            Widget<&V::m_itemBtn>(""),
        };
    }
};
