#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/shops/StoreProxy.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A mall cell: a mall row or a month-card row, its item, price and currency, the selection mark,
// the sold-out label and, for a month-card owner, the discount badge. Its button hands the cell to
// the list.
class StoreItem : public DeclaredCell<StoreItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "StoreItem";
    // The currency icon sits this far right of the price text's start, past the text.
    static constexpr float kIconGap = 122;

    host::Text* Text_name = nullptr;
    host::Text* Text_price = nullptr;
    host::Image* itemCellView = nullptr;
    host::Image* Img_icon = nullptr;
    host::Image* Img_selected = nullptr;
    host::Button* Btn_click = nullptr;
    host::Text* SellState = nullptr;
    host::Image* Discount = nullptr;
    host::Handle<host::Image> Img_tipPos;
    std::int32_t id = 0;

    static auto Widgets() {
        using T = StoreItem;
        return std::array{
            Widget<&T::Text_name>("Text_name"),       Widget<&T::Text_price>("Text_price"),
            Widget<&T::itemCellView>("ItemCellView"), Widget<&T::Img_icon>("Img_icon"),
            Widget<&T::Img_selected>("Img_selected"), Widget<&T::Btn_click>("Btn_click"),
            Widget<&T::SellState>("SellState"),       Widget<&T::Discount>("Discount"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    // Whether a bought count in the list reaches the limit plus the VIP extra of the item.
    static bool SoldOut(const std::vector<StoreDate>& bought, std::int32_t rowId, std::int32_t itemId,
                        std::int32_t limit);
    void DrawCommon(std::int32_t itemId, std::int32_t currency, bool selected, const std::string& name);
};
