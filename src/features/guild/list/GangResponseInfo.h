#pragma once

#include <cstdint>
#include <string>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A row of the founding page: a guild gathering responders, with the time it has left.
class GangResponseInfo : public DynamicInfinityItem {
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

    // The founding time left at the server second, in hours and minutes; empty under a minute.
    static std::string TimeLeft(std::int32_t createSec, double serverSecond);

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
