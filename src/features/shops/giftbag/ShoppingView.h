#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "ui/view/DeclaredView.h"

// The gift-bag page of the trade hub: the content under which the page places its bag groups.
class ShoppingView : public DeclaredView<ShoppingView> {
public:
    static constexpr const char* kAssetName = "ShoppingView";

    host::CanvasGroup* Grid = nullptr;

    static auto Widgets() { return std::array{Widget<&ShoppingView::Grid>("Scroll View/Viewport/Content")}; }
};
