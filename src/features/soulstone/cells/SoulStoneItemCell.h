#pragma once

#include <array>
#include <functional>

#include "core/records/ItemVO.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;
class ItemProxy;
class SoulStoneProxy;
namespace host {
class GameObject;
}  // namespace host

// A stone list row: the stone's icon, name and the level of the cell it fits, or a recipe's
// item name alone; a selection frame the list moves.
class SoulStoneItemCell : public DeclaredCell<SoulStoneItemCell> {
public:
    static constexpr const char* kType = "SoulStoneItemCell";

    host::Button* SoulStoneBtn = nullptr;
    host::GameObject* Select = nullptr;
    SoulStoneItem* SoulStoneInfo = nullptr;
    host::Text* SoulStoneNameVO = nullptr;
    host::Text* SoulStoneNamePO = nullptr;
    host::Text* SoulStoneLevel = nullptr;

    std::function<void(const SoulStoneItem::Shown&)> onClickAction;
    ItemVOPtr itemVo;
    const NewItemPo* itemPo = nullptr;
    ItemProxy* itemProxy = nullptr;
    SoulStoneProxy* soulStoneProxy = nullptr;

    static auto Widgets() {
        using C = SoulStoneItemCell;
        return std::array{
            Widget<&C::SoulStoneBtn>(""),
            ObjectAt<&C::Select>("Select"),
            Widget<&C::SoulStoneNameVO>("SoulStoneNameVO"),
            Widget<&C::SoulStoneNamePO>("SoulStoneNamePO"),
            Widget<&C::SoulStoneLevel>("SoulStoneLevel"),
        };
    }

    void UpdateSoulStoneCell(const ItemVOPtr& itemVO);
    void UpdateSoulStoneCell(const NewItemPo& itemPO);
    void UpdateSelect(bool show);

    // What a tap on the row does: the kept stone, else the kept row, to the callback.
    void OnClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;
};
