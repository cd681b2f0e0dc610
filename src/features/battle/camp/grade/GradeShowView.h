#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The ladder of PvP grade groups, one row per group, the player's group marked.
class GradeShowView : public DeclaredView<GradeShowView> {
public:
    static constexpr const char* kAssetName = "ShowGrade";
    static constexpr const char* kPath = "UI/QOVActivity/Camp/ShowGrade";
    static constexpr const char* kItemPath = "UI/QOVActivity/Camp/GradeItem";

    host::Image* m_content = nullptr;
    host::Button* m_closeBtn = nullptr;

    static auto Widgets() {
        using V = GradeShowView;
        return std::array{
            Widget<&V::m_content>("Scroll/Content"),
            Widget<&V::m_closeBtn>("BtnClose"),
        };
    }
};
