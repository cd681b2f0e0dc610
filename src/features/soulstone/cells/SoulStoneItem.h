#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <variant>

#include "core/records/ItemVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;
namespace host {
class GameObject;
struct Sprite;
}  // namespace host

// A soul stone's icon button: its quality frame and icon, the tradeable mark and the mark of a
// stone that carries suit affixes. It shows either an owned stone or a bare item row (a recipe's
// result), and a tap hands back whichever it shows.
class SoulStoneItem : public DeclaredCell<SoulStoneItem> {
public:
    static constexpr const char* kType = "SoulStoneItem";
    static constexpr const char* kAtlas = "SpriteSheet/soulStone";

    using Shown = std::variant<ItemVOPtr, const NewItemPo*>;

    host::Button* SoulStoneBtn = nullptr;
    host::Image* SoulStoneQuilaty = nullptr;
    host::Image* SoulStoneIcon = nullptr;
    host::Image* SoulStoneNum = nullptr;
    host::GameObject* SelllIcon = nullptr;
    host::GameObject* SuitIcon = nullptr;

    std::function<void(const Shown&)> onClickAction;
    ItemVOPtr itemVo;
    const NewItemPo* itemPo = nullptr;

    static auto Widgets() {
        using C = SoulStoneItem;
        return std::array{
            Widget<&C::SoulStoneBtn>(""),        Widget<&C::SoulStoneQuilaty>("Quality"),
            Widget<&C::SoulStoneIcon>("Icon"),   Widget<&C::SoulStoneNum>("Num"),
            ObjectAt<&C::SelllIcon>("SellIcon"), ObjectAt<&C::SuitIcon>("SuitIcon"),
        };
    }

    // An owned stone, drawn from its item row; forgets any bare row.
    void UpdateSoulStoneVO(const ItemVOPtr& vo, const NewItemPo* po);
    // A bare item row with neither mark; forgets any stone.
    void UpdateSoulStonePO(const NewItemPo* po);
    static host::Sprite getSoulStoneID(std::int32_t id);

    // What a tap does: the kept stone, else the kept row, to the callback when there is one.
    void OnClick();

protected:
    void Start() override { Bind(); }
    void OnBound() override;

private:
    void DrawFrame(const NewItemPo* po);
};
