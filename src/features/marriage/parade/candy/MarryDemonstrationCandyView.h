/*
 * Describes the candy window's prefab to the code: where it is loaded from and which node each
 * widget field stands for. The fields start null and are filled from the Widgets table by
 * DeclareWidgets, which the mediator calls before it fills or binds anything.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The parade's candy window: the two candies with their names and prices, a button to throw
// each, and the close button and dimmed background.
class MarryDemonstrationCandyView : public DeclaredView<MarryDemonstrationCandyView> {
public:
    // Serves both as the key the view is registered under and as the name passed to HideUI, so the
    // two uses must stay equal.
    static constexpr const char* kAssetName = "MarryCandy";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryCandy";

    // Pointers to widgets in the window; the view does not create them, and code that writes
    // through them tests for null first.
    host::Button* btnUseNormalCandy = nullptr;
    host::Button* btnUseAdvancedCandy = nullptr;
    host::Button* btnClose = nullptr;
    // Bound to the same close action as btnClose.
    host::Button* btnMask = nullptr;
    // The two item cells and the icon each shows.
    host::Image* candy1 = nullptr;
    host::Image* candy2 = nullptr;
    host::Image* candy1Icon = nullptr;
    host::Image* candy2Icon = nullptr;
    host::Text* txtCandy1 = nullptr;
    host::Text* txtCandy2 = nullptr;
    host::Text* txtCandy1Cost = nullptr;
    host::Text* txtCandy2Cost = nullptr;
    // The image on the cost node itself; the cost text is that node's child.
    host::Image* candy1CostType = nullptr;
    host::Image* candy2CostType = nullptr;

    // Pairs each field with its node path inside the prefab. A node renamed or moved there needs
    // its path changed here too. The array's length is deduced, so a new widget needs only a field
    // and an entry.
    static auto Widgets() {
        using V = MarryDemonstrationCandyView;
        return std::array{
            Widget<&V::btnUseNormalCandy>("Anchor/BtnUseNormalCandy"),
            Widget<&V::btnUseAdvancedCandy>("Anchor/BtnUseAdvancedCandy"),
            Widget<&V::btnClose>("Anchor/CommonTitle/BtnClose/Close"),
            Widget<&V::btnMask>("Anchor/BtnMask"),
            Widget<&V::candy1>("Anchor/ItemCellView1"),
            Widget<&V::candy2>("Anchor/ItemCellView2"),
            Widget<&V::candy1Icon>("Anchor/ItemCellView1/ItemIcon"),
            Widget<&V::candy2Icon>("Anchor/ItemCellView2/ItemIcon"),
            Widget<&V::txtCandy1>("Anchor/TextCandy1"),
            Widget<&V::txtCandy2>("Anchor/TextCandy2"),
            Widget<&V::txtCandy1Cost>("Anchor/Candy1Cost/Text"),
            Widget<&V::txtCandy2Cost>("Anchor/Candy2Cost/Text"),
            Widget<&V::candy1CostType>("Anchor/Candy1Cost"),
            Widget<&V::candy2CostType>("Anchor/Candy2Cost"),
        };
    }
};
