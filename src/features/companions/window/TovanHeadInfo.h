#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A companion head of the pooled list: an owned companion in its quality frame with its lock,
// battle, selected and red-point marks, or the plain frame of one not owned. A tap hands the cell
// to the list.
class TovanHeadInfo : public DeclaredCell<TovanHeadInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanHeadInfo";

    std::int64_t id = 0;
    std::int32_t template_id = 0;
    host::Button* btn_headSelected = nullptr;
    host::Image* background = nullptr;
    host::Image* head = nullptr;
    host::GameObject* fightState = nullptr;
    host::GameObject* selected = nullptr;
    host::GameObject* locked = nullptr;
    host::GameObject* redPoint = nullptr;
    host::GameObject* gb_die = nullptr;
    host::GameObject* gb_have = nullptr;
    host::GameObject* gb_noHave = nullptr;

    static auto Widgets() {
        using T = TovanHeadInfo;
        return std::array{
            Widget<&T::btn_headSelected>("btn_headSelected"),
            Widget<&T::background>("background"),
            Widget<&T::head>("head"),
            ObjectAt<&T::fightState>("fightState"),
            ObjectAt<&T::selected>("selected"),
            ObjectAt<&T::locked>("locked"),
            ObjectAt<&T::redPoint>("redPoint"),
            ObjectAt<&T::gb_die>("gb_die"),
            ObjectAt<&T::gb_have>("gb_have"),
            ObjectAt<&T::gb_noHave>("gb_noHave"),
        };
    }

    // The template component of that name.
    static void RegisterComponent();

protected:
    void Start() override;
    void OnRenderer() override;
};
