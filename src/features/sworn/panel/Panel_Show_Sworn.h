#pragma once

#include <array>

#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
}

// The overlay that celebrates a formed or grown group: two images over each other.
class Panel_Show_Sworn : public DeclaredView<Panel_Show_Sworn> {
public:
    static constexpr const char* kAssetName = "Panel_Show_Sworn";
    static constexpr const char* kPath = "UI/SwornView/Panel_Show_Sworn";

    host::Image* Image_1 = nullptr;
    host::Image* Image_2 = nullptr;

    static auto Widgets() {
        using V = Panel_Show_Sworn;
        return std::array{
            Widget<&V::Image_1>("Image_1"),
            Widget<&V::Image_2>("Image_2"),
        };
    }

    // Opens the overlay on the overlay layer, with history and the show animation.
    static void Show();
};
