#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of the founding page: a guild gathering responders, with the time it has left.
class GangResponseInfo : public DeclaredCell<GangResponseInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangResponseInfo";
    // A founding guild gathers responders for a day from its creation.
    static constexpr std::int32_t kFoundingSeconds = 86400;

    host::Button* btn_onClick = nullptr;
    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_num = nullptr;
    host::Text* txt_time = nullptr;
    host::Image* img_xiangYing = nullptr;
    host::Image* img_campRed = nullptr;
    host::Image* img_campBlue = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GangResponseInfo::btn_onClick>("btn_onClick"),
            Widget<&GangResponseInfo::img_selected>("img_selected"),
            Widget<&GangResponseInfo::txt_name>("txt_name"),
            Widget<&GangResponseInfo::txt_num>("txt_num"),
            Widget<&GangResponseInfo::txt_time>("txt_time"),
            Widget<&GangResponseInfo::img_xiangYing>("img_xiangYing"),
            Widget<&GangResponseInfo::img_campRed>("img_campRed"),
            Widget<&GangResponseInfo::img_campBlue>("img_campBlue"),
        };
    }

    // The founding time left at the server second, in hours and minutes; empty under a minute.
    static std::string TimeLeft(std::int32_t createSec, double serverSecond);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
