/*
 * Binds the camp bar's texts and button to widgets by name and holds the seconds left on the
 * count-down. The mediator's Show receives the record with these values, and the count-down lives
 * in the view.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The raid's camp info bar: both camps' scores, the wave, the count-down and the ranking button.
class ActivityHundredCampInfoView : public DeclaredView<ActivityHundredCampInfoView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredCampInfoTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredCampInfoTemplate";

    host::Text* shadowScoreText = nullptr;
    host::Text* windyScoreText = nullptr;
    host::Text* waveText = nullptr;
    host::Text* leftTimeText = nullptr;
    host::Button* rankInfoButton = nullptr;

    static auto Widgets() {
        using V = ActivityHundredCampInfoView;
        // The strings are the widgets' names in the window's layout, so renaming one there means
        // changing it here too.
        return std::array{
            Widget<&V::shadowScoreText>("ShadowScore"),
            Widget<&V::windyScoreText>("WindyScore"),
            Widget<&V::waveText>("Wave"),
            Widget<&V::leftTimeText>("LeftTime"),
            Widget<&V::rankInfoButton>("RankInfoButton"),
        };
    }

    float leftTime() const { return leftTime_; }
    void leftTime(float seconds) { leftTime_ = seconds; }

protected:
    void Update() override;

private:
    // Stays 0, which reads as a finished count-down, until the setter is called.
    float leftTime_ = 0;
};
