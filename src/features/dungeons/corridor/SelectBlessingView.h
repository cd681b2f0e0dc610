#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

namespace host {
class Button;
class Text;
}  // namespace host

// The blessing choice: the points left after this screen's purchases, the blessings' list, the go
// and the close buttons.
class SelectBlessingView : public DeclaredView<SelectBlessingView> {
public:
    static constexpr const char* kType = "SelectBlessingView";
    static constexpr const char* kAssetName = "SelectBlessing";

    host::Text* m_scoreText = nullptr;
    host::Button* m_Go = nullptr;
    host::Button* m_closeBtn = nullptr;
    // The points left after the purchases made in this screen.
    std::int32_t m_jifen = 0;

    static auto Widgets() {
        using V = SelectBlessingView;
        return std::array{
            Widget<&V::m_scoreText>("Title/Score"),
            Widget<&V::m_Go>("Go"),
            Widget<&V::m_closeBtn>("imageUI/CommonTitle/BtnClose/Close"),
        };
    }

    DynamicInfinityListRenderer& infoList();
};
