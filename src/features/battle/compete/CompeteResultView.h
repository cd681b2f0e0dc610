/*
 * Declares the result picture as a view with a single image, whose sprite setData picks from the
 * atlas.
 */
#pragma once

#include <array>

#include "features/battle/compete/CompeteState.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
}

// The duel's result picture: "Win", "Lose", or "Draw" for anything else.
class CompeteResultView : public DeclaredView<CompeteResultView> {
public:
    static constexpr const char* kAssetName = "CompeteResultView";
    static constexpr const char* kPath = "UI/Compete/CompeteResultView";
    static constexpr const char* kAtlas = "SpriteSheet/Zhen_Jiang_Compete";

    // Null until the widgets are declared, which setData does before it touches the sprite.
    host::Image* img = nullptr;

    static auto Widgets() { return std::array{Widget<&CompeteResultView::img>("Image")}; }

    void setData(CompeteResultState result);
};
