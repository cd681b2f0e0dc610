#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The painting-quality dialog: a button per tier, a selection mark and a recommendation mark per
// tier (mark n belongs to tier n - 1), the recommendation text and the close button that stores
// the choice.
class ChoosePaintingQualityView : public DeclaredView<ChoosePaintingQualityView> {
public:
    static constexpr const char* kAssetName = "ChoosePaintingQualityView";

    host::Button* closeBtn = nullptr;
    host::Button* lowBtn = nullptr;
    host::Button* hightBtn = nullptr;
    host::Button* prefectBtn = nullptr;
    host::Image* select1 = nullptr;
    host::Image* select2 = nullptr;
    host::Image* select3 = nullptr;
    host::Image* recommend1 = nullptr;
    host::Image* recommend2 = nullptr;
    host::Image* recommend3 = nullptr;
    host::Text* info = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&ChoosePaintingQualityView::closeBtn>("closeBtn"),
            Widget<&ChoosePaintingQualityView::lowBtn>("lowBtn"),
            Widget<&ChoosePaintingQualityView::hightBtn>("hightBtn"),
            Widget<&ChoosePaintingQualityView::prefectBtn>("prefectBtn"),
            Widget<&ChoosePaintingQualityView::select1>("select1"),
            Widget<&ChoosePaintingQualityView::select2>("select2"),
            Widget<&ChoosePaintingQualityView::select3>("select3"),
            Widget<&ChoosePaintingQualityView::recommend1>("recommend1"),
            Widget<&ChoosePaintingQualityView::recommend2>("recommend2"),
            Widget<&ChoosePaintingQualityView::recommend3>("recommend3"),
            Widget<&ChoosePaintingQualityView::info>("info"),
        };
    }

    // The selection marks, then the recommendation marks, of tiers 0, 1 and 2.
    std::array<host::Image*, 3> Selects() const { return {select1, select2, select3}; }
    std::array<host::Image*, 3> Recommends() const { return {recommend1, recommend2, recommend3}; }
};
