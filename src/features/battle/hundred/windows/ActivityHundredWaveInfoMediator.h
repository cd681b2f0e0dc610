/*
 * Opens a wave's result on a notification and closes it on another or by its button.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// A wave's result; its close button only hides it.
class ActivityHundredWaveInfoMediator
    : public HundredWindowMediator<ActivityHundredWaveInfoMediator, ActivityHundredWaveInfoView> {
public:
    static constexpr const char* NAME = "ActivityHundredWaveInfoMediator";

    ActivityHundredWaveInfoMediator();
    static host::InterestTable<ActivityHundredWaveInfoMediator> Interests();

    // The record speaks of "my" and "opposite" raid; the proxy's camp decides which column each
    // one goes to.
    void Show(const ActivityHundredWaveInfoVO& info);
    void Hide() { Close(); }
};
