#pragma once

#include <array>
#include <functional>

#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class RectTransform;
}

// The warehouse page: the bag grid by pack tab with its count and sort button on the left, the
// warehouse grid with its title, sort button and information line on the right, and the place
// where the tips of this page open.
class WarehouseView : public DeclaredView<WarehouseView> {
public:
    static constexpr const char* kAssetName = "WarehouseView";
    static constexpr std::int32_t kColumns = 5;

    host::ToggleGroup* titleGroup = nullptr;
    // The filter tabs All, Equipment, Consume, Other, and their labels.
    std::array<host::Toggle*, 4> tabs{};
    std::array<host::Text*, 4> tabTexts{};
    host::Button* parcelArrangementBtn = nullptr;
    host::CanvasGroup* parcelScroll = nullptr;
    host::CanvasGroup* parcelContent = nullptr;
    host::Text* parcelCapacity = nullptr;
    host::Button* warehouseArrangementBtn = nullptr;
    host::CanvasGroup* warehouseScroll = nullptr;
    host::CanvasGroup* warehouseContent = nullptr;
    host::Text* warehouseTitle = nullptr;
    host::Text* warehouseInfo = nullptr;
    host::CanvasGroup* propTipPosPreset = nullptr;

    // Run at the end of the frame in which the view became active again.
    std::function<void()> onEnableAction;

    static auto Widgets() {
        using V = WarehouseView;
        return std::array{
            Widget<&V::titleGroup>("ParcelModular/TitleGroup"),
            Widget<&V::parcelArrangementBtn>("ParcelModular/ArrangementBtn"),
            Widget<&V::parcelScroll>("ParcelModular/BagItemScroll View"),
            Widget<&V::parcelContent>("ParcelModular/BagItemScroll View/Content"),
            Widget<&V::parcelCapacity>("ParcelCapacity"),
            Widget<&V::warehouseArrangementBtn>("WarehouseModular/ArrangementBtn"),
            Widget<&V::warehouseScroll>("WarehouseModular/WarehouseItemScroll View"),
            Widget<&V::warehouseContent>("WarehouseModular/WarehouseItemScroll View/Content"),
            Widget<&V::warehouseTitle>("WarehouseTitle"),
            Widget<&V::warehouseInfo>("WarehouseInfo"),
            Widget<&V::propTipPosPreset>("WarehouseModular/PropTipPosPreset"),
        };
    }

    // The tabs in filter order and the two grids; once per view.
    void InitView();
    host::LoopScrollRect* ParcelGrid() const { return parcelGrid_.Get(); }
    host::LoopScrollRect* WarehouseGrid() const { return warehouseGrid_.Get(); }
    host::RectTransform* TipAnchor() const;
    bool IsShown() const;

    void OnEnable() override;

private:
    host::Task EnableAtFrameEnd();
    // Without art the two halves stand side by side, each grid under its tabs or title and above
    // its sort button, so that every part can be tapped.
    void LayOutWithoutArt();

    bool initialised_ = false;
    host::Handle<host::LoopScrollRect> parcelGrid_;
    host::Handle<host::LoopScrollRect> warehouseGrid_;
};
