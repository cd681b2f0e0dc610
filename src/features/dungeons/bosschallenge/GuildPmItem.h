#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// An open entry of the boss loot auction: the item, its level, the current and the buy-out price,
// the time left, and the bid (not for the top bidder, who sees the my-price mark) and buy-out buttons.
class GuildPmItem : public DeclaredCell<GuildPmItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GuildPmItem";

    host::Image* itemCell = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_curPrice = nullptr;
    host::Text* txt_maxPrice = nullptr;
    host::Button* btn_bid = nullptr;
    host::Image* img_myPrice = nullptr;
    host::Button* btn_buyOut = nullptr;
    host::Text* txt_time = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GuildPmItem::itemCell>("itemCell"),
            Widget<&GuildPmItem::txt_name>("txt_name"),
            Widget<&GuildPmItem::txt_level>("txt_level"),
            Widget<&GuildPmItem::txt_curPrice>("txt_curPrice"),
            Widget<&GuildPmItem::txt_maxPrice>("txt_maxPrice"),
            Widget<&GuildPmItem::btn_bid>("btn_bid"),
            Widget<&GuildPmItem::img_myPrice>("img_myPrice"),
            Widget<&GuildPmItem::btn_buyOut>("btn_buyOut"),
            Widget<&GuildPmItem::txt_time>("txt_time"),
        };
    }

    void OnBid();
    void OnBuyOut();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
