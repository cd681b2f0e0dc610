#pragma once

#include <array>

#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DungeonEndEffect;

// The wedding dungeon's end: the couple's score and rank and the run's one award, under the win
// panel's title and flourish; the panel gives a short shake before the end sound.
class MainDungeonMarryEndView : public DeclaredView<MainDungeonMarryEndView> {
public:
    static constexpr const char* kAssetName = "MainDungeonPanelMarryEndPrefab";

    host::Button* Button_Mask = nullptr;
    host::Button* Button_Close = nullptr;
    host::Button* Button_Quit = nullptr;
    host::Image* imgTittle = nullptr;
    host::Image* imgFlower1 = nullptr;
    host::Image* imgFlower2 = nullptr;
    host::Image* imgDecoration1 = nullptr;
    host::Image* imgDecoration2 = nullptr;
    host::Text* txtScore = nullptr;
    host::Text* txtRank = nullptr;
    host::Image* tranReward = nullptr;
    host::Image* Image_Award_Icon = nullptr;
    host::Text* Text_Award_Value = nullptr;

    static auto Widgets() {
        using V = MainDungeonMarryEndView;
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),
            Widget<&V::Button_Close>("Button_Close"),
            Widget<&V::Button_Quit>("Button_Quit"),
            Widget<&V::imgTittle>("ImgTittle"),
            Widget<&V::imgFlower1>("ImgFlower1"),
            Widget<&V::imgFlower2>("ImgFlower2"),
            Widget<&V::imgDecoration1>("ImgDecoration1"),
            Widget<&V::imgDecoration2>("ImgDecoration2"),
            Widget<&V::txtScore>("TxtScore/TxtValue"),
            Widget<&V::txtRank>("TxtRank/TxtValue"),
            Widget<&V::tranReward>("Image_Award_BG"),
            Widget<&V::Image_Award_Icon>("Image_Award_BG/Image_Award_Icon"),
            Widget<&V::Text_Award_Value>("Image_Award_BG/Text_Award_Value"),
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
