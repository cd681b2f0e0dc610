#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/widgets/LayoutGroup.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// A VIP level of the VIP page: its digits and badge, its description, its gift package and the
// button that buys it, hidden once the level's gift is bought.
class VipCellItem : public DeclaredCell<VipCellItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "VipCellItem";
    static constexpr int kItemCells = 4;

    // One gift entry of a level's `present`: an item id and a count joined by "|". None for an entry
    // that is not two numbers.
    struct Gift {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        bool operator==(const Gift&) const = default;
    };
    static std::optional<Gift> ParseGift(std::string_view entry);

    std::array<host::GameObject*, kItemCells> m_Items{};
    std::array<host::Image*, 2> m_ImgNums{};
    host::Image* m_VipBg = nullptr;
    host::Button* m_BtnGet = nullptr;
    host::Text* m_TxtBtnGet = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::GridLayoutGroup* m_LayoutGroup = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&VipCellItem::m_VipBg>("m_VipBg"),
            Widget<&VipCellItem::m_ImgNums, 0>("m_ImgNums/Num0"),
            Widget<&VipCellItem::m_ImgNums, 1>("m_ImgNums/Num1"),
            Widget<&VipCellItem::m_TxtDesc>("m_TxtDesc"),
            Widget<&VipCellItem::m_BtnGet>("m_BtnGet"),
            Widget<&VipCellItem::m_TxtBtnGet>("m_BtnGet/m_TxtBtnGet"),
            ComponentAt<&VipCellItem::m_LayoutGroup>("m_LayoutGroup"),
            ObjectAt<&VipCellItem::m_Items, 0>("m_LayoutGroup/Item0"),
            ObjectAt<&VipCellItem::m_Items, 1>("m_LayoutGroup/Item1"),
            ObjectAt<&VipCellItem::m_Items, 2>("m_LayoutGroup/Item2"),
            ObjectAt<&VipCellItem::m_Items, 3>("m_LayoutGroup/Item3"),
        };
    }
    static_assert(kItemCells == 4, "one row per item cell");

protected:
    // The buy button's text lets the tap through to the button.
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
