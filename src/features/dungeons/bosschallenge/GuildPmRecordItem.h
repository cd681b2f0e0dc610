#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A dealt entry of the boss loot auction: the item, what it cost, when it was dealt (device time)
// and whether it went below or at the buy-out price; the rows alternate their backgrounds.
class GuildPmRecordItem : public DeclaredCell<GuildPmRecordItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GuildPmRecordItem";

    host::Image* img_bg = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_cost = nullptr;
    host::Text* txt_time = nullptr;
    host::Text* txt_state = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GuildPmRecordItem::img_bg>("img_bg"),
            Widget<&GuildPmRecordItem::txt_name>("txt_name"),
            Widget<&GuildPmRecordItem::txt_cost>("txt_cost"),
            Widget<&GuildPmRecordItem::txt_time>("txt_time"),
            Widget<&GuildPmRecordItem::txt_state>("txt_state"),
        };
    }

    // 1970-01-01 00:00 UTC in the device's time plus the seconds, as "MM-dd HH:mm".
    static std::string DealTimeText(std::int32_t dealSecs);

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
