/*
 * Declares a cell that ties named widgets of a layout to one item record. Widgets() pairs each
 * pointer with its path, and both fill methods bind before they write through those pointers.
 * ResetValue passes its count on to setCount, so a full fill needs no second call.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;

// One gift of the gift window: its frame, icon, bag count in digits, name and what it adds.
class GiftCellView : public DeclaredCell<GiftCellView> {
public:
    static constexpr const char* kTemplate = "UI/SendGifts/GiftTemplate";

    host::Toggle* m_toggle = nullptr;
    // Has the same path as m_quality: the button and the frame image are two components of one
    // object.
    host::Button* m_itemButton = nullptr;
    host::Image* m_quality = nullptr;
    host::Image* m_icon = nullptr;
    host::Image* m_mask = nullptr;
    host::Text* m_num = nullptr;
    // The three images hold units, tens and hundreds in that order, so m_count1 is the lowest
    // digit.
    host::Image* m_count1 = nullptr;
    host::Image* m_count2 = nullptr;
    host::Image* m_count3 = nullptr;
    host::Text* m_name = nullptr;
    host::Text* m_add = nullptr;
    host::Image* m_addFriendly = nullptr;
    host::Image* m_cost = nullptr;

    static auto Widgets() {
        using V = GiftCellView;
        return std::array{
            Widget<&V::m_toggle>(""),
            Widget<&V::m_itemButton>("Info/ItemButton"),
            Widget<&V::m_quality>("Info/ItemButton"),
            Widget<&V::m_icon>("Info/ItemButton/Item"),
            Widget<&V::m_mask>("Info/ItemButton/Mask"),
            Widget<&V::m_num>("Info/ItemButton/Num"),
            Widget<&V::m_count1>("Info/Nums/Count1"),
            Widget<&V::m_count2>("Info/Nums/Count2"),
            Widget<&V::m_count3>("Info/Nums/Count3"),
            Widget<&V::m_name>("Info/NameInfo/Title"),
            Widget<&V::m_add>("Info/Add"),
            Widget<&V::m_addFriendly>("Info/AddFriendly"),
            Widget<&V::m_cost>("Info/AddFriendly/Cost"),
        };
    }

    const NewItemPo* M_ItemPo() const { return row_; }
    void ResetValue(const NewItemPo& row, std::int32_t bagCount);
    // The bag count: digit sprites for 1 to 999, text from 1000, only the mask for none.
    void setCount(std::int32_t count);

private:
    // Not owned: the address of the record given to ResetValue, which must live as long as
    // M_ItemPo() is used. Null before the first fill.
    const NewItemPo* row_ = nullptr;
};
