/*
 * Declares the income window's widgets and the paths at which they are found. StallProfitMediator
 * writes the texts, clones the row template into the list and listens to the two buttons; the view
 * itself holds no logic.
 */
#pragma once

#include <array>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The market window's income child: one row per sale of the own booth, the two totals after tax
// with their currency icons, the collect button and the row template.
class StallProfitView : public DeclaredView<StallProfitView> {
public:
    static constexpr const char* kAssetName = "StallProfitView";

    host::Button* closeBtn = nullptr;
    host::Text* localizationTitle = nullptr;
    // Every refill destroys all children of this object, so nothing permanent may be placed under
    // it.
    host::GameObject* profitListParent = nullptr;
    host::Text* localizationGold = nullptr;
    host::Text* localizationGoldIngot = nullptr;
    host::Button* profitBtn = nullptr;
    host::Text* localizationProfitBtn = nullptr;
    // Receives the silver ingot total after tax, and goldIngotNum the other one.
    host::Text* goldNum = nullptr;
    host::Text* goldIngotNum = nullptr;
    host::Image* PriceIcon1 = nullptr;
    host::Image* PriceIcon2 = nullptr;
    // The row template, a plain object. Inside this class the name hides the row class
    // ProfitParts, which the mediator adds to each copy.
    host::GameObject* ProfitParts = nullptr;

    static auto Widgets() {
        using V = StallProfitView;
        // Each path must match the window's layout, and each entry pairs it with one member above.
        return std::array{
            Widget<&V::closeBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::localizationTitle>("Bg/Title"),
            ObjectAt<&V::profitListParent>("Bg/ContentBg/Scroll View/Viewport/Content"),
            Widget<&V::localizationGold>("Bg/Gold"),
            Widget<&V::localizationGoldIngot>("Bg/GoldIngot"),
            Widget<&V::profitBtn>("Bg/Button"),
            Widget<&V::localizationProfitBtn>("Bg/Button/Text"),
            Widget<&V::goldNum>("Bg/GoldBg/Text"),
            Widget<&V::goldIngotNum>("Bg/GoldIngotBg/Text"),
            Widget<&V::PriceIcon1>("Bg/GoldBg/Text/Image"),
            Widget<&V::PriceIcon2>("Bg/GoldIngotBg/Text/Image"),
            ObjectAt<&V::ProfitParts>("Bg/ProfitParts"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
