/*
 * Ties the window's widget pointers to their paths in the page, for the mediator to use once
 * DeclareWidgets has run.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The temporary bag: twelve cells, the count of items out of twelve and the take-all button.
class TempBagView : public DeclaredView<TempBagView> {
public:
    static constexpr const char* kAssetName = "TempBagView";

    // The pointers are null until the widgets are declared, so nothing may use them earlier.
    host::Text* titleName = nullptr;
    host::Text* cellCount = nullptr;
    host::Button* CloseBtn = nullptr;
    host::CanvasGroup* cellParent = nullptr;
    host::Button* removeTemBagBtn = nullptr;
    host::Text* removeTemBagBtnName = nullptr;

    // Each row pairs a member with its path; a pointer added above needs a row here too.
    static auto Widgets() {
        using V = TempBagView;
        return std::array{
            Widget<&V::titleName>("Bg/TitleName"),
            Widget<&V::cellCount>("Bg/CellCount"),
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::cellParent>("Bg/Scroll View/Viewport/Content"),
            Widget<&V::removeTemBagBtn>("Bg/Button"),
            Widget<&V::removeTemBagBtnName>("Bg/Button/Text"),
        };
    }
};
