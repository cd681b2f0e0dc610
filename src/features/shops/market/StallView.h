#pragma once

#include <array>
#include <string_view>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The market window: its title, close button and tab bar, the area that holds the booth browser
// or the own booth's page, and its five child windows (buy, search, income, confirmation and
// put-on), which their own mediators fill once the window switches them on.
class StallView : public DeclaredView<StallView> {
public:
    static constexpr const char* kAssetName = "StallView";
    static constexpr const char* kPath = "UI/Stall/StallView";

    host::GameObject* ViewParent = nullptr;
    host::Text* TitleText = nullptr;
    host::Button* CloseBtn = nullptr;
    host::GameObject* TabParent = nullptr;
    host::GameObject* StallBuy = nullptr;
    host::GameObject* StallSearch = nullptr;
    host::GameObject* StallProfit = nullptr;
    host::GameObject* StallTip = nullptr;
    host::GameObject* StallShelves = nullptr;
    // The pages once loaded into the page area; none before.
    host::Handle<host::GameObject> FilterView;
    host::Handle<host::GameObject> ShelvesView;

    static auto Widgets() {
        using V = StallView;
        return std::array{
            ObjectAt<&V::ViewParent>("Bg"),
            Widget<&V::TitleText>("Bg/Title"),
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            ObjectAt<&V::TabParent>("Bg/TabMenu"),
            ObjectAt<&V::StallBuy>("Child/StallBuyView"),
            ObjectAt<&V::StallSearch>("Child/StallSearchView"),
            ObjectAt<&V::StallProfit>("Child/StallProfitView"),
            ObjectAt<&V::StallTip>("Child/StallTipView"),
            ObjectAt<&V::StallShelves>("Child/StallShelvesView"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
