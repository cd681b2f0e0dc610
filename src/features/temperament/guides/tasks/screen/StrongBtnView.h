#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A button of the growth-task family: its frame, icon, label and arrow, bound when it is made.
// No screen fills it.
class StrongBtnView : public DeclaredCell<StrongBtnView> {
public:
    host::Image* Image_border = nullptr;
    host::Button* Button = nullptr;
    host::Image* Image_Icon = nullptr;
    host::Text* Text = nullptr;
    host::Image* Image_Row = nullptr;

    static auto Widgets() {
        using T = StrongBtnView;
        return std::array{
            Widget<&T::Image_border>("Button/Image_border"), Widget<&T::Button>("Button"),
            Widget<&T::Image_Icon>("Button/Image_Icon"),     Widget<&T::Text>("Button/Text"),
            Widget<&T::Image_Row>("Button/Image_Row"),
        };
    }

protected:
    void Awake() override { Bind(); }
};
