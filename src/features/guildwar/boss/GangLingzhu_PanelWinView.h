#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The guild lord's win window: the congratulation, the kill time, the kill awards, the damage
// awards of the three best, and the player's damage rank.
class GangLingzhu_PanelWinView : public DeclaredView<GangLingzhu_PanelWinView> {
public:
    static constexpr const char* kAssetName = "GangLingzhu_panel_win";
    static constexpr const char* kPath = "UI/GangLingzhu/GangLingzhu_panel_win";

    host::Text* Text_name = nullptr;
    host::Text* time = nullptr;
    host::Text* text_tips = nullptr;
    host::Text* Text_grshpm = nullptr;
    // Found or made by BindParts: the award cells' parents.
    host::GameObject* awardPerent = nullptr;
    host::GameObject* damageAward = nullptr;

    static auto Widgets() {
        using V = GangLingzhu_PanelWinView;
        return std::array{
            Widget<&V::Text_name>("Text_name"),
            Widget<&V::time>("time"),
            Widget<&V::text_tips>("text_tips"),
            Widget<&V::Text_grshpm>("Text_grshpm"),
        };
    }

    void BindParts();
};
