#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The own booth page of the market window: the bag items that may go on sale, the booth's cells,
// its name field, the open and close buttons, the income button with its red point and the
// assistant button.
class ShelvesView : public DeclaredView<ShelvesView> {
public:
    static constexpr const char* kAssetName = "ShelvesView";
    static constexpr const char* kPath = "UI/Stall/ShelvesView";

    host::Text* shelvesText = nullptr;
    host::Text* sellText = nullptr;
    host::Text* localizationBoohtName = nullptr;
    host::InputField* boothName = nullptr;
    host::Image* canShelvesPropListParent = nullptr;
    host::Image* shelvesListParent = nullptr;
    host::Button* startStallBtn = nullptr;
    host::Button* endStallBtn = nullptr;
    host::Button* checkProfitBtn = nullptr;
    host::Button* spriteBtn = nullptr;
    host::Image* redPoint = nullptr;
    host::Image* ShelvesPropParts = nullptr;

    static auto Widgets() {
        using V = ShelvesView;
        return std::array{
            Widget<&V::shelvesText>("shelvesText"),
            Widget<&V::sellText>("sellText"),
            Widget<&V::localizationBoohtName>("boothName"),
            Widget<&V::boothName>("InputField"),
            Widget<&V::canShelvesPropListParent>("canShelvesView/Viewport/Content"),
            Widget<&V::shelvesListParent>("shelvesView/PorpResultView/Viewport/Content"),
            Widget<&V::startStallBtn>("startStallBtn"),
            Widget<&V::endStallBtn>("endStallBtn"),
            Widget<&V::checkProfitBtn>("checkProfitBtn"),
            Widget<&V::spriteBtn>("Button"),
            Widget<&V::redPoint>("checkProfitBtn/RedPoint"),
            Widget<&V::ShelvesPropParts>("ShelvesPropParts"),
        };
    }
};
