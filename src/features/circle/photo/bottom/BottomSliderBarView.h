#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class GridLayoutGroup;
}  // namespace host

// One tab's strip of cells in the bottom bar: a scrolling content laid out as a grid.
class BottomSliderBarView : public DeclaredCell<BottomSliderBarView> {
public:
    static constexpr const char* kType = "BottomSliderBarView";
    static constexpr const char* kTemplate = "UI/LittleInterface/SliderBar1";

    host::GameObject* m_contentTran = nullptr;
    host::GridLayoutGroup* m_contentGridLayoutGroup = nullptr;

    static auto Widgets() {
        using V = BottomSliderBarView;
        return std::array{
            ObjectAt<&V::m_contentTran>("Viewport/content"),
        };
    }

    // The content becomes `number` grid cells wide; its height stays.
    void SetContentWidth(float number);

protected:
    // The grid is the content's own, or a plain one when the layout has none.
    void OnBound() override;
};
