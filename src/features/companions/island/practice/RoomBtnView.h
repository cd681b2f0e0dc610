#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Image;
}  // namespace host

// One chamber button of the practice screen's column: its locked and open looks, its selection
// frame and the chamber number spelled in numerals, once in the selected colour and once in the
// unselected one.
class RoomBtnView : public DeclaredCell<RoomBtnView> {
public:
    host::GameObject* UnOpen = nullptr;
    host::GameObject* Open = nullptr;
    host::GameObject* Select = nullptr;
    host::Image* brown_d = nullptr;
    host::Image* brown_num = nullptr;
    host::Image* brown_num2 = nullptr;
    host::Image* brown_num3 = nullptr;
    host::Image* brown_s = nullptr;
    host::Image* gray_d = nullptr;
    host::Image* gray_num = nullptr;
    host::Image* gray_num2 = nullptr;
    host::Image* gray_num3 = nullptr;
    host::Image* gray_s = nullptr;

    static auto Widgets() {
        using C = RoomBtnView;
        return std::array{
            ObjectAt<&C::UnOpen>("UnOpen"),       ObjectAt<&C::Open>("Open"),
            ObjectAt<&C::Select>("Select"),       Widget<&C::brown_d>("brown_d"),
            Widget<&C::brown_num>("brown_num"),   Widget<&C::brown_num2>("brown_num2"),
            Widget<&C::brown_num3>("brown_num3"), Widget<&C::brown_s>("brown_s"),
            Widget<&C::gray_d>("gray_d"),         Widget<&C::gray_num>("gray_num"),
            Widget<&C::gray_num2>("gray_num2"),   Widget<&C::gray_num3>("gray_num3"),
            Widget<&C::gray_s>("gray_s"),
        };
    }

    // The numerals of a chamber's number as it is spoken: 1 to 10 one, 11 to 20 two (ten first, or
    // two and ten), 21 to 24 three (two, ten, the units).
    static std::array<std::int32_t, 3> Numerals(std::int32_t chamber);
    static int NumeralCount(std::int32_t chamber);

    void initView(int i);
    void UpdateSelect(int nowIndex, int i);
    void UpdateOpen(bool open, bool show);

private:
    int chamber_ = 0;
};
