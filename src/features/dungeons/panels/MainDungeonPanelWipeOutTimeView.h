#pragma once

#include <array>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The seconds until a wiped-out party's dungeon clears, over a mask that takes the clicks.
class MainDungeonPanelWipeOutTimeView : public DeclaredView<MainDungeonPanelWipeOutTimeView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_WipeOutTime_Prefab";

    host::Button* Button_Mask = nullptr;
    host::Text* Text_time = nullptr;
    // What the count-down does when it reaches zero.
    std::function<void()> del;

    static auto Widgets() {
        using V = MainDungeonPanelWipeOutTimeView;
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),
            Widget<&V::Text_time>("Text_time"),
        };
    }
};
