#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The body-strengthening panel of the life-skill page: the HP bonus of the skill's level now and
// of the next level.
class StrengthenBodyView : public DeclaredView<StrengthenBodyView> {
public:
    host::Text* txtCur = nullptr;
    host::Text* txtNext = nullptr;

    static auto Widgets() {
        using V = StrengthenBodyView;
        return std::array{
            Widget<&V::txtCur>("Cur/Value"),
            Widget<&V::txtNext>("Next/Value"),
        };
    }

    std::int32_t tab = 0;
    std::int32_t curAddHp = 0;
    // None when the level table ends before the next level: the next figure is then hidden.
    std::optional<std::int32_t> nextAddHp;

    void UpdateView(std::int32_t kind);
};
