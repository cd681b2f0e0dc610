#pragma once

#include <array>
#include <cstdint>

#include "core/records/ItemVO.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

class SoulStoneProxy;
namespace host {
class GameObject;
}  // namespace host

// One of the sixteen soul-stone cells of the set-up and upgrade tabs: the worn stone's frame, the
// lock below the cell's opening level, the level frame and a red point when the bag holds a better
// stone (or any stone for an empty cell).
class SoulStoneCell : public DeclaredCell<SoulStoneCell> {
public:
    static constexpr const char* kType = "SoulStoneCell";
    static constexpr const char* kEffect = "SoulStone_lvup";

    host::Image* Quality = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Num = nullptr;
    host::GameObject* Lock = nullptr;
    host::Image* frame = nullptr;
    // Optional parts: none when the cell's layout has none.
    host::GameObject* RedPoint = nullptr;
    host::GameObject* UpEffect = nullptr;

    static auto Widgets() {
        using C = SoulStoneCell;
        return std::array{
            Widget<&C::Quality>("Quality"), Widget<&C::Icon>("Icon"),   Widget<&C::Num>("Num"),
            ObjectAt<&C::Lock>("Lock"),     Widget<&C::frame>("Frame"),
        };
    }

    void UpdateCell(const ItemVOPtr& vo, std::int32_t SoulStoneIndex, std::int32_t listCount);
    void RefreshBgFrame(SoulStoneProxy* soulStoneProxy, std::int32_t SoulStoneIndex, std::int32_t listCount);
    void PlayEffect();

protected:
    void Start() override { Bind(); }
    void OnBound() override;
};
