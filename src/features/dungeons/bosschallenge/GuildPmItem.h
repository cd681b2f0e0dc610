#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// An open entry of the boss loot auction: the item, its level, the current and the buy-out price,
// the time left, and the bid (not for the top bidder, who sees the my-price mark) and buy-out buttons.
class GuildPmItem : public DynamicInfinityItem {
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

    void Bind();
    void OnBid();
    void OnBuyOut();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
