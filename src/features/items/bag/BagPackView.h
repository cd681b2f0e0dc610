#pragma once

#include <array>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The bag window's frame: title, close button, the content area the pages hang under and the
// parent of the tab bar. It holds each page's root once the page has loaded; it opens and closes
// without animation.
class BagPackView : public DeclaredView<BagPackView> {
public:
    static constexpr const char* kAssetName = "BagPackView";

    host::Button* btnClose = nullptr;
    host::Text* title = nullptr;
    host::CanvasGroup* bg = nullptr;
    host::CanvasGroup* tabMenu = nullptr;

    // The pages' roots, by tab: bag, warehouse, stove; empty until the page's first load.
    std::array<host::Handle<host::GameObject>, 3> pages;

    static auto Widgets() {
        using V = BagPackView;
        return std::array{
            Widget<&V::btnClose>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::title>("Bg/Title"),
            Widget<&V::bg>("Bg"),
            Widget<&V::tabMenu>("Bg/TabMenu"),
        };
    }

    // No animation: shown and hidden at once.
    void PlayUIShowAni() override { OnUIShowAniEnd(); }
    void PlayUIHideAni() override { OnUIHideAniEnd(); }
};
