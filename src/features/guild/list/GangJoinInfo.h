#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of the join page: an established guild with its level, members and their cap, prosperity
// and camp.
class GangJoinInfo : public DeclaredCell<GangJoinInfo, DynamicInfinityItem> {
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

    static auto Widgets() {
        return std::array{
            Widget<&GangJoinInfo::btn_onClick>("btn_onClick"),
            Widget<&GangJoinInfo::img_selected>("img_selected"),
            Widget<&GangJoinInfo::txt_name>("txt_name"),
            Widget<&GangJoinInfo::txt_level>("txt_level"),
            Widget<&GangJoinInfo::txt_num>("txt_num"),
            Widget<&GangJoinInfo::txt_fanrongdu>("txt_fanrongdu"),
            Widget<&GangJoinInfo::img_campRed>("img_campRed"),
            Widget<&GangJoinInfo::img_campBlue>("img_campBlue"),
        };
    }

    // The member cap of a guild whose building 2 is at that level; 0 without one.
    static std::int32_t MemberCap(std::int32_t building2Lv);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
