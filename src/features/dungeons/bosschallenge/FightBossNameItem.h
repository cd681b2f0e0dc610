/*
 * Declares the list cell that ties child widgets to pointers by name. OnBound attaches the click,
 * and OnRenderer draws the entry the list has given the cell.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A boss of the boss window's list: its name, level and head on the selected or the plain tab.
class FightBossNameItem : public DeclaredCell<FightBossNameItem, DynamicInfinityItem> {
public:
    // FightBossMainMediator registers the component under this name and FightBossMainPanel gives
    // it to the list, so both must go on using this constant.
    static constexpr const char* kType = "FightBossNameItem";

    host::Button* btn_click = nullptr;
    host::Image* img_bg = nullptr;
    host::Image* img_head = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&FightBossNameItem::btn_click>("btn_click"),
            Widget<&FightBossNameItem::img_bg>("img_bg"),
            Widget<&FightBossNameItem::img_head>("img_head"),
            Widget<&FightBossNameItem::txt_name>("txt_name"),
            Widget<&FightBossNameItem::txt_level>("txt_level"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
