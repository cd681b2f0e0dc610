#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
}  // namespace host

// One player of the arena result's lists: portrait, name, level, kills, deaths and score change,
// with the marks of the fight's two named players and of the player's own row.
class QOVActivityBattleWinOrFailInfo : public DeclaredCell<QOVActivityBattleWinOrFailInfo> {
public:
    std::int64_t roleId = 0;
    host::Image* img_hun = nullptr;
    host::Image* img_shen = nullptr;
    host::Image* img_head = nullptr;
    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_jiShaNum = nullptr;
    host::Text* txt_siWangNum = nullptr;
    host::Text* txt_jiFen = nullptr;
    host::Text* txt_prompt = nullptr;

    static auto Widgets() {
        using T = QOVActivityBattleWinOrFailInfo;
        return std::array{
            Widget<&T::img_hun>("img_hun"),           Widget<&T::img_shen>("img_shen"),
            Widget<&T::img_head>("img_head"),         Widget<&T::img_selected>("img_selected"),
            Widget<&T::txt_name>("txt_name"),         Widget<&T::txt_level>("txt_level"),
            Widget<&T::txt_jiShaNum>("txt_jiShaNum"), Widget<&T::txt_siWangNum>("txt_siWangNum"),
            Widget<&T::txt_jiFen>("txt_jiFen"),       Widget<&T::txt_prompt>("txt_prompt"),
        };
    }
};
