#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A line-up head: the companion's portrait in its quality frame and its combat power. In the
// line-up popup's list a tap hands the cell to the list; the popup's three line-up heads are
// filled and bound by the popup itself.
class TovanEmbattleHeadInfo : public DeclaredCell<TovanEmbattleHeadInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanEmbattleHeadInfo";
    static constexpr const char* kPath = "UI/TovanUI/TovanEmbattleHeadInfo";

    std::int64_t id = 0;
    host::Image* img_di = nullptr;
    host::Image* img_head = nullptr;
    host::Button* btn_icon = nullptr;
    host::Button* btn_head = nullptr;
    host::Text* txt_pingFen = nullptr;
    host::Image* img_selected = nullptr;

    static auto Widgets() {
        using T = TovanEmbattleHeadInfo;
        return std::array{
            Widget<&T::img_di>("img_di"),           Widget<&T::img_head>("img_head"),
            Widget<&T::btn_icon>("btn_icon"),       Widget<&T::btn_head>("btn_head"),
            Widget<&T::txt_pingFen>("txt_pingFen"), Widget<&T::img_selected>("img_selected"),
        };
    }

protected:
    void Start() override;
    void OnRenderer() override;
};
