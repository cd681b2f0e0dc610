#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// An album head: the companion's portrait in its quality frame and the selected mark; a tap hands
// the cell to the list.
class TovanHeadIcon : public DeclaredCell<TovanHeadIcon, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanHeadIcon";
    static constexpr const char* kPath = "UI/TovanView/TovanHeadIcon";

    std::int32_t id = 0;
    std::int32_t itemId = 0;
    host::Image* kuang = nullptr;
    host::Image* head = nullptr;
    host::GameObject* selected = nullptr;
    host::Button* btn_selected = nullptr;

    static auto Widgets() {
        using T = TovanHeadIcon;
        return std::array{
            Widget<&T::kuang>("kuang"),
            Widget<&T::head>("head"),
            ObjectAt<&T::selected>("selected"),
            Widget<&T::btn_selected>("btn_selected"),
        };
    }

protected:
    void Start() override;
    void OnRenderer() override;
};
