#pragma once

#include <array>
#include <functional>

#include "core/records/ItemVO.h"
#include "ui/view/DeclaredCell.h"

class SoulStoneItem;
namespace host {
class Button;
}  // namespace host

// One stone row of the decomposing popup: the stone's icon and the chosen mark over it. A tap on
// the icon chooses the stone (the mark then covers the icon), a tap on the mark lets it go.
class DecomposeSoulStoneCell : public DeclaredCell<DecomposeSoulStoneCell> {
public:
    static constexpr const char* kType = "DecomposeSoulStoneCell";

    host::GameObject* soulStoneItemObject = nullptr;
    SoulStoneItem* soulStoneItem = nullptr;
    host::Button* chooseItem = nullptr;
    std::function<void(bool, const ItemVOPtr&)> onClickAction;
    ItemVOPtr obj;

    static auto Widgets() {
        using T = DecomposeSoulStoneCell;
        return std::array{
            ObjectAt<&T::soulStoneItemObject>("SoulStoneItem"),
            Widget<&T::chooseItem>("ChooseItem"),
        };
    }

    void UpdateDecomposeCell(const ItemVOPtr& itemVO, bool select);
    void OnIconClick();
    void OnChosenClick();

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
