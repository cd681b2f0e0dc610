#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One entry of a ranked result, the battlefield's (one category per row) or the guild war finals'
// kill ranking: portrait, camp mark, title, name, value and the endorse or praise button with its
// count.
class QOVActivityBattleHSZDAccountInfo : public DeclaredCell<QOVActivityBattleHSZDAccountInfo> {
public:
    std::int64_t id = 0;
    std::int32_t type = 0;
    host::Image* img_head = nullptr;
    host::Image* img_red = nullptr;
    host::Image* img_blue = nullptr;
    host::Image* img_zan = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_value = nullptr;
    host::Text* txt_zanNum = nullptr;
    host::Text* txt_btn_zan = nullptr;
    host::Button* btn_zan = nullptr;

    static auto Widgets() {
        using T = QOVActivityBattleHSZDAccountInfo;
        return std::array{
            Widget<&T::img_head>("img_head"),
            Widget<&T::img_red>("img_red"),
            Widget<&T::img_blue>("img_blue"),
            Widget<&T::btn_zan>("btn_zan"),
            Widget<&T::img_zan>("btn_zan"),
            Widget<&T::txt_title>("txt_title"),
            Widget<&T::txt_name>("txt_name"),
            Widget<&T::txt_prompt>("txt_prompt"),
            Widget<&T::txt_value>("txt_value"),
            Widget<&T::txt_zanNum>("txt_zanNum"),
            Widget<&T::txt_btn_zan>("btn_zan/txt_btn_zan"),
        };
    }
};
