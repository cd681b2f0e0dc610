#pragma once

#include <cstdint>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A row of the join page: an established guild with its level, members and their cap, prosperity
// and camp.
class GangJoinInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GangJoinInfo";

    host::Button* btn_onClick = nullptr;
    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_num = nullptr;
    host::Text* txt_fanrongdu = nullptr;
    host::Image* img_campRed = nullptr;
    host::Image* img_campBlue = nullptr;

    // The member cap of a guild whose building 2 is at that level; 0 without one.
    static std::int32_t MemberCap(std::int32_t building2Lv);

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
