#pragma once

#include <cstdint>
#include <string>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A dealt entry of the boss loot auction: the item, what it cost, when it was dealt (device time)
// and whether it went below or at the buy-out price; the rows alternate their backgrounds.
class GuildPmRecordItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GuildPmRecordItem";

    host::Image* img_bg = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_cost = nullptr;
    host::Text* txt_time = nullptr;
    host::Text* txt_state = nullptr;

    void Bind();
    // 1970-01-01 00:00 UTC in the device's time plus the seconds, as "MM-dd HH:mm".
    static std::string DealTimeText(std::int32_t dealSecs);

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
