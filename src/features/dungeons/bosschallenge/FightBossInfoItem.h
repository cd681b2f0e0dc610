#pragma once

#include <array>
#include <string>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

// One guild's row in the boss bar: its name, its share of the damage as a percent and a bar,
// yellow for the own guild and blue for the others.
class FightBossInfoItem : public DeclaredCell<FightBossInfoItem> {
public:
    host::Text* txt_name = nullptr;
    host::Text* txt_rate = nullptr;
    host::Image* img_bar = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&FightBossInfoItem::txt_name>("txt_name"),
            Widget<&FightBossInfoItem::txt_rate>("txt_rate"),
            Widget<&FightBossInfoItem::img_bar>("img_bar"),
        };
    }

    void UpdateValues(const std::string& name, float rate, bool isSelf);
    // The percent text of a share: two decimals, halves away from zero.
    static std::string RateText(float rate);
};
