#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// One group row of the grading list: the group's name, its score range and the mark of the
// player's group.
class QOVActivityBattleGradingInfo : public DeclaredCell<QOVActivityBattleGradingInfo> {
public:
    host::GameObject* gb_selected = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_jifen = nullptr;

    static auto Widgets() {
        using T = QOVActivityBattleGradingInfo;
        return std::array{
            ObjectAt<&T::gb_selected>("gb_selected"),
            Widget<&T::txt_level>("txt_level"),
            Widget<&T::txt_jifen>("txt_jifen"),
        };
    }
};
