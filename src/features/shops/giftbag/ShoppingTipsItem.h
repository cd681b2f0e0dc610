#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A content line of the gift-bag popup: the item in its cell with its count, and its name in the
// colour of its quality.
class ShoppingTipsItem : public DeclaredCell<ShoppingTipsItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "ShoppingTipsItem";

    host::Image* itemcellview = nullptr;
    host::Text* text_name = nullptr;

    static auto Widgets() {
        using T = ShoppingTipsItem;
        return std::array{
            Widget<&T::itemcellview>("ItemCellView"),
            Widget<&T::text_name>("Text_name"),
        };
    }

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
