#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// One affix hole of a soul stone: locked (affix below 0), open and empty (0), or holding the
// affix of that suit row. A press hands the hole number and its affix to the screen.
class SoulStoneHole : public DeclaredCell<SoulStoneHole> {
public:
    static constexpr const char* kType = "SoulStoneHole";

    host::Button* SoulStoneHoleBtn = nullptr;
    host::GameObject* Select = nullptr;
    host::Image* Icon = nullptr;
    host::Text* Info = nullptr;

    std::function<void(int, std::int32_t)> _onCallBack;
    // The hole's number from 1; -1 for a placeholder.
    int index = -1;
    std::int32_t affixId = 0;

    static auto Widgets() {
        using C = SoulStoneHole;
        return std::array{
            Widget<&C::SoulStoneHoleBtn>(""),
            ObjectAt<&C::Select>("Select"),
            Widget<&C::Icon>("Icon"),
            Widget<&C::Info>("Info3"),
        };
    }

    void UpdateHole(int holeIndex, std::int32_t affix);
    // The frame shows on the hole of that number only; -1 clears every hole.
    void SelectHole(int holeIndex);
    void OnPress();

protected:
    void Start() override { Bind(); }
    void OnBound() override;
};
