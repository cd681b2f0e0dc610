#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

namespace host {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace host

// The ways-to-obtain window: the item's header and the list of its sources. Both of its templates
// (the scrolling one for more than two ways and the short one) hold the same parts. A touch that
// ends outside the header and the list runs closeOnClick.
class GetWayView : public DeclaredView<GetWayView> {
public:
    static constexpr const char* kScrollAssetName = "GetWayView-ScrollView";
    static constexpr const char* kNoScrollAssetName = "GetWayView-NoScrollView";

    host::CanvasGroup* gridLayoutTrans = nullptr;
    host::CanvasGroup* getWayBg = nullptr;
    host::CanvasGroup* propTipBg = nullptr;
    host::Image* imgPropTipItemQualityBgIcon = nullptr;
    host::Image* imgPropTipItemQualityIcon = nullptr;
    host::Image* imgPropTipItemIcon = nullptr;
    host::CanvasGroup* descLayoutObject = nullptr;
    host::Text* txtPropTipItemName = nullptr;
    host::Text* txtDesc02 = nullptr;
    host::Text* txtDesc03 = nullptr;
    host::CanvasGroup* propTipContent = nullptr;

    std::function<void()> closeOnClick;

    static auto Widgets() {
        using V = GetWayView;
        return std::array{
            Widget<&V::gridLayoutTrans>("Scroll View/Viewport/Content"),
            Widget<&V::getWayBg>("Scroll View"),
            Widget<&V::propTipBg>("PropTipView"),
            Widget<&V::imgPropTipItemQualityBgIcon>("PropTipView/PropQualityBG"),
            Widget<&V::imgPropTipItemQualityIcon>("PropTipView/PropQualityBG/PropIconBG"),
            Widget<&V::imgPropTipItemIcon>("PropTipView/PropQualityBG/PropIconBG/Icon"),
            Widget<&V::descLayoutObject>("PropTipView/PropQualityBG/PropIconBG/PropDescLayout"),
            Widget<&V::txtPropTipItemName>(
                "PropTipView/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine01"),
            Widget<&V::txtDesc02>("PropTipView/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine02"),
            Widget<&V::txtDesc03>("PropTipView/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine03"),
            Widget<&V::propTipContent>("PropTipView/Viewport/Content"),
        };
    }

    // The areas of the list and of the header, for the outside-touch test.
    host::RectTransform& rectTransGetWayBg();
    host::RectTransform& rectTransPropTipBg();
    host::VerticalLayoutGroup& descLayout();

    // Runs closeOnClick when the screen point lies in neither the header nor the list.
    void PointerPressedOverTip(const glm::vec2& screenPoint);

protected:
    void Update() override;
};
