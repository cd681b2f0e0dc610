#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The full screen a quest mini-game is played on; the game's own template becomes its child.
class SmallGameView : public DeclaredView<SmallGameView> {
public:
    static constexpr const char* kAssetName = "SmallGameViewNew";
    static constexpr const char* kUIPath = "UI/SmallGameView/SmallGameViewNew";

    static std::array<WidgetRow<SmallGameView>, 0> Widgets() { return {}; }
};
