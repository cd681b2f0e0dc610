#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "features/welfare/window/sevenday/SevenDayVo.h"
#include "host/scene/Task.h"
#include "host/tween/Tween.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One day box of the seven-day tab: the day's reward, its take button, the taken mask, the
// effect of a day that can be taken now, and the countdown of the next day.
class Welfare_sevenDayView : public DeclaredCell<Welfare_sevenDayView> {
public:
    static constexpr const char* kAtlas = "Welfare";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/ui";
    static constexpr const char* kEffect = "UI_notice01";

    host::Text* Text_lingqu = nullptr;
    host::Image* border = nullptr;
    host::Text* Text_daynum = nullptr;
    host::GameObject* mask = nullptr;
    host::Button* Btn_lingqu = nullptr;
    host::GameObject* effects = nullptr;
    host::GameObject* itemCellView = nullptr;

    static auto Widgets() {
        using V = Welfare_sevenDayView;
        return std::array{
            Widget<&V::Text_lingqu>("Text_draw"),
            Widget<&V::border>("Image_bigmap"),
            Widget<&V::Text_daynum>("Image_map/Text"),
            ObjectAt<&V::mask>("Image_mask"),
            Widget<&V::Btn_lingqu>("Image"),
            ObjectAt<&V::effects>("effectTrs"),
            ObjectAt<&V::itemCellView>("Image_bigmap/ItemCellView"),
        };
    }

    // 0 to 6: the box of day myIndex + 1.
    std::int32_t myIndex = 0;
    std::optional<SevenDayVo> data;
    // The box's own countdown, in seconds.
    std::int32_t time = 0;
    host::TweenHandle breathEffect;

    // The box drawn for the tab's state; the first drawing starts the countdown.
    void setData(const SevenDayVo& vo);
    // One second of the countdown.
    void Tick();

    // What the box shows, from the rules of the seven days.
    static bool Taken(std::int32_t index, const SevenDayVo& vo);
    static bool CanTakeNow(std::int32_t index, const SevenDayVo& vo);
    static bool CountingDown(std::int32_t index, const SevenDayVo& vo);

private:
    static host::Task Countdown(host::Handle<Welfare_sevenDayView> box);
    void ShowCountdown();

    bool ticking_ = false;
};
