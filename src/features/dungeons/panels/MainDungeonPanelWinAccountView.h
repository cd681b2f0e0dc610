#pragma once

#include <array>

#include "host/tween/Tween.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DungeonEndEffect;

// The win result: the award cells, the copper earned, a title with its flourish and the one way
// out. The title swells and settles, the flowers and decorations fade in, and the end sound plays
// when the view first shows.
class MainDungeonPanelWinAccountView : public DeclaredView<MainDungeonPanelWinAccountView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_Win_Account_Prefab";

    host::Button* Button_Mask = nullptr;
    host::Button* Button_Close = nullptr;
    host::Button* Button_Quit = nullptr;
    host::CanvasGroup* Grid_container = nullptr;
    host::Text* Text_Award_Value = nullptr;
    host::Image* imgTittle = nullptr;
    host::Image* imgFlower1 = nullptr;
    host::Image* imgFlower2 = nullptr;
    host::Image* imgDecoration1 = nullptr;
    host::Image* imgDecoration2 = nullptr;

    static auto Widgets() {
        using V = MainDungeonPanelWinAccountView;
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),
            Widget<&V::Button_Close>("Button_Close"),
            Widget<&V::Button_Quit>("Button_Quit"),
            Widget<&V::Grid_container>("Grid_container"),
            Widget<&V::Text_Award_Value>("Image_Award_BG/Text_Award_Value"),
            Widget<&V::imgTittle>("ImgTittle"),
            Widget<&V::imgFlower1>("ImgFlower1"),
            Widget<&V::imgFlower2>("ImgFlower2"),
            Widget<&V::imgDecoration1>("ImgDecoration1"),
            Widget<&V::imgDecoration2>("ImgDecoration2"),
        };
    }

    // The end effect held under "Effect", loaded as the view is made.
    DungeonEndEffect& EndEffect();

protected:
    void Awake() override;
    void Start() override;

private:
    host::TweenHandle title_;
};
