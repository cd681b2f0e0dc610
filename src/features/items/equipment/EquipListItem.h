#pragma once

#include <array>

#include "features/items/model/EquipInfoVO.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class ItemCellView;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A row of the equipment list: the piece's name in its quality colour, its item cell, its battle
// power with an up or down mark against the worn piece, and the button that wears or takes it off
// (or the level it needs).
class EquipListItem : public DeclaredCell<EquipListItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "EquipListItem";
    // Space between the power text and its mark.
    static constexpr float kMarkGap = 11;

    host::Text* m_equipName = nullptr;
    ItemCellView* itemCellView = nullptr;
    host::Text* m_FightingCapacity = nullptr;
    host::Image* m_FightCUp = nullptr;
    host::Image* m_FightCDown = nullptr;
    host::Text* m_NeedLV = nullptr;
    host::Button* m_BtnEquip = nullptr;
    host::Button* m_ItemTips = nullptr;
    bool m_IsWear = false;

    static auto Widgets() {
        return std::array{
            Widget<&EquipListItem::m_equipName>("m_equipName"),
            Widget<&EquipListItem::m_FightingCapacity>("m_FightingCapacity"),
            Widget<&EquipListItem::m_FightCUp>("m_FightCUp"),
            Widget<&EquipListItem::m_FightCDown>("m_FightCDown"),
            Widget<&EquipListItem::m_NeedLV>("m_NeedLV"),
        };
    }
    // The clan and level checks of a bag row, each refusal a floating tip.
    bool DoEquipCheck();

    // The row's actions, as its controls call them.
    void OnEquipClick();
    void OnTipsClick();
    void OnCellClick();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
    // The two buttons, placed where the art lacks them, and the item cell.
    void OnBound() override;
};
