#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One of the three arena reward boxes: not earned yet, opened, or ready to take, with the
// condition it asks.
class QOVActivityBattleBoxInfo : public DeclaredCell<QOVActivityBattleBoxInfo> {
public:
    std::int32_t index = 0;
    host::Image* img_not = nullptr;
    host::Image* img_open = nullptr;
    host::Button* btn_have = nullptr;
    host::Text* txt_prompt = nullptr;

    static auto Widgets() {
        using T = QOVActivityBattleBoxInfo;
        return std::array{
            Widget<&T::img_not>("img_not"),
            Widget<&T::img_open>("img_open"),
            Widget<&T::btn_have>("btn_have"),
            Widget<&T::txt_prompt>("txt_prompt"),
        };
    }
};
