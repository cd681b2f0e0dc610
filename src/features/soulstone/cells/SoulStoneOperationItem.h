#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/records/ItemVO.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class ItemProxy;
class SoulStoneProxy;
namespace host {
class GameObject;
}  // namespace host

// One soul stone of a pick list: its icon (a tap shows its tip), its name in its quality colour,
// its battle power with an arrow against the stone worn in its cell, and one action by the row's
// type: 1 wear, 2 take off, 3 select, 4 selected.
class SoulStoneOperationItem : public DeclaredCell<SoulStoneOperationItem> {
public:
    static constexpr const char* kType = "SoulStoneOperationItem";
    enum Type : int { Wear = 1, TakeOff = 2, Pick = 3, Picked = 4 };

    SoulStoneItem* SoulStoneBtn = nullptr;
    host::Text* SoulStoneName = nullptr;
    host::Text* SoulStonePower = nullptr;
    host::Image* PowerUpOrDownIcon = nullptr;
    host::Button* Btn_Equip = nullptr;
    host::Button* Btn_UnEquip = nullptr;
    host::Button* Btn_Select = nullptr;
    host::GameObject* Hook = nullptr;

    std::int32_t SoulStoneIndex = 0;
    ItemVOPtr Itemvo;
    std::int32_t nowSelectSoulStoneAddCell = 0;
    host::Handle<host::RectTransform> TipsRect;
    int type = 0;
    ItemProxy* itemProxy = nullptr;
    SoulStoneProxy* soulStoneProxy = nullptr;

    static auto Widgets() {
        using C = SoulStoneOperationItem;
        return std::array{
            Widget<&C::SoulStoneName>("SoulStoneName"),
            Widget<&C::SoulStonePower>("SoulStonePower"),
            Widget<&C::PowerUpOrDownIcon>("SoulStonePower/PowerUporDownIcon"),
            Widget<&C::Btn_Equip>("Btn_Equip"),
            Widget<&C::Btn_UnEquip>("Btn_UnEquip"),
            Widget<&C::Btn_Select>("Btn_Select"),
            ObjectAt<&C::Hook>("Hook"),
        };
    }

    void UpdateSoulStoneOperationItem(const ItemVOPtr& itemVO, host::RectTransform* tipsRect, int rowType,
                                      std::int32_t nowSelectCell);
    // Select for type 3, the selected mark for type 4.
    void UpdateSelect(int rowType);
    void OperationCallBack(std::function<void(SoulStoneOperationItem&)> callBack) {
        _OperationCallBack = std::move(callBack);
    }

    // The row's actions, as its controls call them.
    void OnIconClick();
    void OnEquipClick();
    void OnUnEquipClick();
    void OnSelectClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;

private:
    std::function<void(SoulStoneOperationItem&)> _OperationCallBack;
};
