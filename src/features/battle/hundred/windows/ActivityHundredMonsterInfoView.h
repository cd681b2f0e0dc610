/*
 * Holds the widgets and the remaining seconds of the monster counters. The mediator writes the
 * texts and the seconds, and Update then lowers the seconds and rewrites the time text.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The monsters left on both sides during a wave, with the wave's count-down.
class ActivityHundredMonsterInfoView : public DeclaredView<ActivityHundredMonsterInfoView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredMonsterInfoTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredMonsterInfoTemplate";

    host::Text* leftTimeText = nullptr;
    host::Text* myWaveText = nullptr;
    host::Text* myMonsterNumText = nullptr;
    // Spelled with three p's, as in the record; the widget it binds to is "OppositeWave".
    host::Text* opppositeWaveText = nullptr;
    host::Text* oppositeMonsterNumText = nullptr;

    static auto Widgets() {
        using V = ActivityHundredMonsterInfoView;
        return std::array{
            Widget<&V::leftTimeText>("LeftTime"),
            Widget<&V::myWaveText>("MyWave"),
            Widget<&V::myMonsterNumText>("MyMonsterNum"),
            Widget<&V::opppositeWaveText>("OppositeWave"),
            Widget<&V::oppositeMonsterNumText>("OppositeMonsterNum"),
        };
    }

    float leftTime() const { return leftTime_; }
    void leftTime(float seconds) { leftTime_ = seconds; }

protected:
    void Update() override;

private:
    // In seconds. At 0 Update leaves the time text alone, so a new view counts nothing until a
    // value is set.
    float leftTime_ = 0;
};
