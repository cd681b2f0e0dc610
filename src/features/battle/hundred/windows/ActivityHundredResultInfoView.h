/*
 * Holds the widgets of the final result and has no behaviour of its own. Its mediator fills them
 * through three routes: directly, through HundredRankSlots for the rank columns and through
 * HundredAwards for the award cells.
 */
#pragma once

#include <array>

#include "features/battle/hundred/windows/HundredRankSlots.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The raid's final result: won or lost for the player's camp, both camps' scores and ranks, the
// player's score and the award's items.
class ActivityHundredResultInfoView : public DeclaredView<ActivityHundredResultInfoView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredResultInfoTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredResultInfoTemplate";

    host::Image* resultImg = nullptr;
    // Of this and windyResultCamp, the player's camp gets the light sprite and the other the grey
    // one.
    host::Image* shadowResultCamp = nullptr;
    host::Image* windyResultCamp = nullptr;
    host::Image* campLight = nullptr;
    host::Text* shadowScoreText = nullptr;
    host::Text* windyScoreText = nullptr;
    host::Text* myScoreText = nullptr;
    // Parent of the award cells. Each fill destroys all its children first, so nothing lasting can
    // live under it.
    host::CanvasGroup* awardList = nullptr;
    host::Button* closeButton = nullptr;
    // Not listed in Widgets(): its numbered names are bound by its own Bind, which must run before
    // Fill.
    HundredRankSlots ranks;

    static auto Widgets() {
        using V = ActivityHundredResultInfoView;
        return std::array{
            Widget<&V::resultImg>("ResultImg"),
            Widget<&V::shadowResultCamp>("ShadowResultCamp"),
            Widget<&V::windyResultCamp>("WindyResultCamp"),
            Widget<&V::campLight>("CampLight"),
            Widget<&V::shadowScoreText>("ShadowScore"),
            Widget<&V::windyScoreText>("WindyScore"),
            Widget<&V::myScoreText>("MyScore"),
            Widget<&V::awardList>("AwardList"),
            Widget<&V::closeButton>("CloseButton"),
        };
    }
};
