#pragma once

#include <array>

#include "features/battle/hundred/windows/HundredRankSlots.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The ranking asked for from the camp info bar: the wave, both camps' scores and ranks, the
// player's score and a marker on the player's camp.
class ActivityHundredRankInfoView : public DeclaredView<ActivityHundredRankInfoView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredRankInfoTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredRankInfoTemplate";

    host::Text* waveText = nullptr;
    host::Text* shadowScoreText = nullptr;
    host::Text* windyScoreText = nullptr;
    host::Text* myScoreText = nullptr;
    host::Image* campLight = nullptr;
    host::Button* closeButton = nullptr;
    HundredRankSlots ranks;

    static auto Widgets() {
        using V = ActivityHundredRankInfoView;
        return std::array{
            Widget<&V::waveText>("Wave"),
            Widget<&V::shadowScoreText>("ShadowScore"),
            Widget<&V::windyScoreText>("WindyScore"),
            Widget<&V::myScoreText>("MyScore"),
            Widget<&V::campLight>("CampLight"),
            Widget<&V::closeButton>("CloseButton"),
        };
    }
};
