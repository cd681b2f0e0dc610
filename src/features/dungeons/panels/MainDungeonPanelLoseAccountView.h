/*
 * Declares the lose panel's widgets and where each one sits in the screen asset. DeclareWidgets
 * fills the pointers from the Widgets table, so the mediator calls it before it uses any of them.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The lost activity battle: the way out, the revive and wait-for-rescue choices with their line,
// a grid of four buttons and the free revive counts the screen asset holds.
class MainDungeonPanelLoseAccountView : public DeclaredView<MainDungeonPanelLoseAccountView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_Lose_Account_Prefab";

    // These pointers stay null until the widgets have been declared.
    host::Button* Button_Mask = nullptr;
    host::Button* Button_Close = nullptr;
    host::Button* Button_Quit = nullptr;
    host::Button* Button_Resurgence = nullptr;
    host::Button* Button_WaitHelp = nullptr;
    host::Button* Button_1 = nullptr;
    host::Button* Button_2 = nullptr;
    host::Button* Button_3 = nullptr;
    host::Button* Button_4 = nullptr;
    host::Text* Text_CurrentValue = nullptr;
    host::Text* Text_MaxValue = nullptr;
    // Hidden together with the revive and wait buttons while a robbery runs.
    host::Text* Text_2 = nullptr;

    // Paths start at the view's root and must match the asset's child names; a member without a
    // row here would keep its null.
    static auto Widgets() {
        using V = MainDungeonPanelLoseAccountView;
        // The array takes its size from the rows, so a new widget needs only its member and its
        // row.
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),
            Widget<&V::Button_Close>("Button_Close"),
            Widget<&V::Button_Quit>("Button_Quit"),
            Widget<&V::Button_Resurgence>("Button_Resurgence"),
            Widget<&V::Button_WaitHelp>("Button_WaitHelp"),
            Widget<&V::Button_1>("Panel_Grid/Button_1"),
            Widget<&V::Button_2>("Panel_Grid/Button_2"),
            Widget<&V::Button_3>("Panel_Grid/Button_3"),
            Widget<&V::Button_4>("Panel_Grid/Button_4"),
            Widget<&V::Text_CurrentValue>("Image_BG/Text_3/Text_CurrentValue"),
            Widget<&V::Text_MaxValue>("Image_BG/Text_3/Text_MaxValue"),
            Widget<&V::Text_2>("Image_BG/Text_2"),
        };
    }
};
