#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One day of the sign-in week: weekday, reward cell, tick, dimming, sign button and the not-taken
// label. The sign button asks for a free bag cell before it hands its day on.
class Welfare_Panel_EveryDayAwardBtn : public DeclaredCell<Welfare_Panel_EveryDayAwardBtn> {
public:
    static constexpr const char* kType = "Welfare_Panel_EveryDayAwardBtn";

    std::int32_t id = 0;
    host::Image* BtnImage = nullptr;
    host::Text* WeekText = nullptr;
    host::GameObject* icon = nullptr;
    host::Image* gou = nullptr;
    host::Image* blackBak = nullptr;
    host::Button* qianDao = nullptr;
    host::Image* imageqiandao = nullptr;
    host::Image* weilingqu = nullptr;
    std::function<void(std::int32_t)> itemGotoOnClick;

    static auto Widgets() {
        using C = Welfare_Panel_EveryDayAwardBtn;
        return std::array{
            Widget<&C::BtnImage>(""),
            Widget<&C::WeekText>("Day"),
            ObjectAt<&C::icon>("ItemCellView"),
            Widget<&C::gou>("gou"),
            Widget<&C::blackBak>("Lock"),
            Widget<&C::qianDao>("qiandao"),
            Widget<&C::imageqiandao>("qiandao"),
            Widget<&C::weilingqu>("weilingqu"),
        };
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
