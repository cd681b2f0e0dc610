#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The lone leave button of a pass-layer dungeon, counting down the seconds until the dungeon
// clears.
class MainDungeonTianGangDiShaExitButtonView : public DeclaredView<MainDungeonTianGangDiShaExitButtonView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_TianGangDiSha_Exit_Button";

    host::Button* Button_Exit = nullptr;
    host::Text* Text_time = nullptr;

    static auto Widgets() {
        using V = MainDungeonTianGangDiShaExitButtonView;
        return std::array{
            Widget<&V::Button_Exit>("Button_Exit"),
            Widget<&V::Text_time>("Button_Exit/Text_time"),
        };
    }
};
