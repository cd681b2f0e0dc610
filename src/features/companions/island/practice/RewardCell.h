#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

struct KnightIslandRewardPo;
struct NewItemPo;
namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// One reward cell of a practice board: the item of its track point, the marker highlight and the
// arrival effect.
class RewardCell : public DeclaredCell<RewardCell> {
public:
    host::Button* CellBtn = nullptr;
    host::Image* Quality = nullptr;
    host::Image* Icon = nullptr;
    host::GameObject* Select = nullptr;
    host::GameObject* Effect = nullptr;
    // The item shown; none while the row names no item.
    const NewItemPo* po = nullptr;

    static auto Widgets() {
        using C = RewardCell;
        return std::array{
            Widget<&C::CellBtn>("Button"),         Widget<&C::Quality>("Button"),
            Widget<&C::Icon>("Button/Icon"),       ObjectAt<&C::Select>("Button/Select"),
            ObjectAt<&C::Effect>("Button/Effect"),
        };
    }

    void InitRewardCell(const KnightIslandRewardPo& row);
    void SelectRewardCell(bool on);
    void PlayEffect(bool on);
};
