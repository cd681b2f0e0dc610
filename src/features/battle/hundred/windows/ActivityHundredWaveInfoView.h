/*
 * Holds the widgets of a wave's result and has no behaviour of its own; the mediator writes them
 * all once the screen has loaded.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// A wave's result: cleared or not, both raids' times and waves, the score and the award's items.
class ActivityHundredWaveInfoView : public DeclaredView<ActivityHundredWaveInfoView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredWaveInfoTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredWaveInfoTemplate";

    host::Image* title = nullptr;
    host::Image* flag = nullptr;
    host::Image* campLight = nullptr;
    host::Text* waveText = nullptr;
    // A formatted time, or 未完成 when the record's seconds are negative; windyTimeText follows the
    // same rule.
    host::Text* shadowTimeText = nullptr;
    // Reads as wave over wave count, such as "3/10".
    host::Text* shadowWaveText = nullptr;
    host::Text* windyTimeText = nullptr;
    host::Text* windyWaveText = nullptr;
    host::Text* awardScoreText = nullptr;
    // Parent of the award cells; its children are destroyed and rebuilt on each fill.
    host::CanvasGroup* awardList = nullptr;
    host::Button* closeButton = nullptr;

    // The strings are the names the widgets are looked up by, so renaming one in the template
    // means changing it here too.
    static auto Widgets() {
        using V = ActivityHundredWaveInfoView;
        return std::array{
            Widget<&V::title>("Title"),
            Widget<&V::flag>("Flag"),
            Widget<&V::campLight>("CampLight"),
            Widget<&V::waveText>("Wave"),
            Widget<&V::shadowTimeText>("ShadowTime"),
            Widget<&V::shadowWaveText>("ShadowWave"),
            Widget<&V::windyTimeText>("WindyTime"),
            Widget<&V::windyWaveText>("WindyWave"),
            Widget<&V::awardScoreText>("AwardScore"),
            Widget<&V::awardList>("AwardList"),
            Widget<&V::closeButton>("CloseButton"),
        };
    }
};
