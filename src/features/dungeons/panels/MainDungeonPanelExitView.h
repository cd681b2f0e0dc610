#pragma once

#include <array>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The question before leaving a dungeon: yes, no (with the seconds left before it answers no by
// itself), the close button and the mask behind.
class MainDungeonPanelExitView : public DeclaredView<MainDungeonPanelExitView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_Exit_Prefab";

    host::Button* Button_Mask = nullptr;
    host::Button* Close = nullptr;
    host::Button* Button_Yes = nullptr;
    host::Button* Button_No = nullptr;
    host::Text* Text_time = nullptr;
    // What the count-down does at its end.
    std::function<void()> del;

    static auto Widgets() {
        using V = MainDungeonPanelExitView;
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),       Widget<&V::Close>("CommonTitle/BtnClose/Close"),
            Widget<&V::Button_Yes>("Button_Yes"),         Widget<&V::Button_No>("Button_No"),
            Widget<&V::Text_time>("Button_No/Text_time"),
        };
    }
};
