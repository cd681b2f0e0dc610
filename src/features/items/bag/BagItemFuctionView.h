#pragma once

#include <array>
#include <memory>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct CommonWidgetData;
namespace host {
class GameObject;
}

// The compose window: the recipe types and their recipes on the left, the chosen recipe's product,
// materials and money cost on the right, the compose button, the filter of recipes composable now,
// and the holder of the success effect.
class BagItemFuctionView : public DeclaredView<BagItemFuctionView> {
public:
    static constexpr const char* kAssetName = "BagItemFuctionView";

    host::Button* closeBtn = nullptr;
    host::Text* title = nullptr;
    host::CanvasGroup* leftTabRoot = nullptr;
    // The templates of a type button ("Label", "mark"), a recipe row ("Label", "Image", "quality",
    // "Background") and a material cell ("icon", "quality", "add", "Text").
    host::Button* tabLevel1 = nullptr;
    host::Button* tabLevel2 = nullptr;
    host::CanvasGroup* rightTabRoot = nullptr;
    host::Text* targetName = nullptr;
    host::Image* targetQuality = nullptr;
    host::Image* targetIcon = nullptr;
    host::CanvasGroup* rightDownRoot = nullptr;
    host::Button* costItem = nullptr;
    host::Button* composeBtn = nullptr;
    host::Text* money = nullptr;
    host::Toggle* showFull = nullptr;
    host::CanvasGroup* tabMenu = nullptr;
    host::CanvasGroup* GO_Effect = nullptr;
    // The tab bar, built once per view.
    std::shared_ptr<CommonWidgetData> cwd;

    static auto Widgets() {
        using V = BagItemFuctionView;
        return std::array{
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::title>("title"),
            Widget<&V::tabMenu>("tabMenu"),
            Widget<&V::leftTabRoot>("leftTabRoot"),
            Widget<&V::tabLevel1>("tabLevel1"),
            Widget<&V::tabLevel2>("tabLevel2"),
            Widget<&V::rightTabRoot>("rightTabRoot"),
            Widget<&V::targetName>("rightTabRoot/targetName"),
            Widget<&V::targetQuality>("rightTabRoot/targetQuality"),
            Widget<&V::targetIcon>("rightTabRoot/targetIcon"),
            Widget<&V::rightDownRoot>("rightTabRoot/rightDownRoot"),
            Widget<&V::costItem>("rightTabRoot/costItem"),
            Widget<&V::composeBtn>("rightTabRoot/composeBtn"),
            Widget<&V::money>("rightTabRoot/money"),
            Widget<&V::showFull>("rightTabRoot/showFull"),
            Widget<&V::GO_Effect>("rightTabRoot/GO_Effect"),
        };
    }

    // A new copy of a template under the parent, active, with its named children.
    static host::GameObject& MakeTypeButton(host::GameObject& parent);
    static host::GameObject& MakeRecipeRow(host::GameObject& parent);
    static host::GameObject& MakeCostCell(host::GameObject& parent);
};
