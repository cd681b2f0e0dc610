#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
class Toggle;
}  // namespace host

// One tab of the bottom bar: its name, its two pictures and the toggle on the tab itself.
class BottomToggleView : public DeclaredCell<BottomToggleView> {
public:
    static constexpr const char* kType = "BottomToggleView";
    static constexpr const char* kTemplate = "UI/LittleInterface/Toggle1";

    host::Text* m_nameText = nullptr;
    host::Image* m_bgImg = nullptr;
    host::Image* m_fgImg = nullptr;
    host::Toggle* m_itemToggle = nullptr;

    static auto Widgets() {
        using V = BottomToggleView;
        return std::array{
            Widget<&V::m_nameText>("Text"),
            Widget<&V::m_bgImg>("bg"),
            Widget<&V::m_fgImg>("fg"),
            Widget<&V::m_itemToggle>(""),
        };
    }
};
