#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A list cell of a guild lord entry: its picture, name, grade, place, progress and lock mark, and
// two buttons. It draws nothing of its own and no window makes one; a record bound to it leaves
// its parts as they are.
class suzerainItem : public DeclaredCell<suzerainItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "suzerainItem";

    suzerainItem();

    std::int32_t id = 0;
    std::int32_t count = 0;

    host::Image* img_icon = nullptr;
    host::Image* img_lock = nullptr;
    host::Image* img_progress = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_grade = nullptr;
    host::Text* txt_place = nullptr;
    host::Text* txt_progress = nullptr;
    host::Button* btn_left = nullptr;
    host::Button* btn_right = nullptr;

    static auto Widgets() {
        using C = suzerainItem;
        return std::array{Widget<&C::img_icon>("img_icon"),         Widget<&C::img_lock>("img_lock"),
                          Widget<&C::img_progress>("img_progress"), Widget<&C::txt_name>("txt_name"),
                          Widget<&C::txt_grade>("txt_grade"),       Widget<&C::txt_place>("txt_place"),
                          Widget<&C::txt_progress>("txt_progress"), Widget<&C::btn_left>("btn_left"),
                          Widget<&C::btn_right>("btn_right")};
    }

protected:
    void Start() override { Bind(); }
};
