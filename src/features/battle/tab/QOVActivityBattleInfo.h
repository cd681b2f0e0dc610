#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One card of the battle tab, the arena's or the battlefield's: its open days and today's state,
// the score with its tier, and the buttons to match, to stop, to the leaderboard and to the
// grading window.
class QOVActivityBattleInfo : public DeclaredCell<QOVActivityBattleInfo> {
public:
    host::GameObject* gb_open = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_openTime = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_jifen = nullptr;
    host::Text* txt_time = nullptr;
    host::Image* img_exp = nullptr;
    host::Image* img_level = nullptr;
    host::Image* img_notOpen = nullptr;
    host::Image* img_opening = nullptr;
    host::Button* btn_ranking = nullptr;
    host::Button* btn_start = nullptr;
    host::Button* btn_cancel = nullptr;
    host::Button* btn_icon = nullptr;
    host::Text* txt_btn_ranking = nullptr;
    host::Text* txt_btn_start = nullptr;
    host::Text* txt_btn_cancel = nullptr;

    static auto Widgets() {
        using T = QOVActivityBattleInfo;
        return std::array{
            ObjectAt<&T::gb_open>("gb_open"),
            Widget<&T::txt_title>("txt_title"),
            Widget<&T::txt_openTime>("txt_openTime"),
            Widget<&T::txt_level>("txt_level"),
            Widget<&T::txt_jifen>("txt_jifen"),
            Widget<&T::txt_time>("gb_open/txt_time"),
            Widget<&T::img_exp>("img_exp"),
            Widget<&T::img_level>("img_level"),
            Widget<&T::img_notOpen>("img_notOpen"),
            Widget<&T::img_opening>("img_opening"),
            Widget<&T::btn_ranking>("btn_ranking"),
            Widget<&T::btn_start>("btn_start"),
            Widget<&T::btn_cancel>("btn_cancel"),
            Widget<&T::btn_icon>("btn_icon"),
            Widget<&T::txt_btn_ranking>("btn_ranking/txt_btn_ranking"),
            Widget<&T::txt_btn_start>("btn_start/txt_btn_start"),
            Widget<&T::txt_btn_cancel>("btn_cancel/txt_btn_cancel"),
        };
    }
};
