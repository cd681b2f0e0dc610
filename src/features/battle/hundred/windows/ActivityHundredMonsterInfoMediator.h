/*
 * Shows the wave's monster counters on one notification and closes them on another, while opening,
 * loading and closing the screen are inherited from HundredWindowMediator.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The monster progress bar of a running wave.
class ActivityHundredMonsterInfoMediator
    : public HundredWindowMediator<ActivityHundredMonsterInfoMediator, ActivityHundredMonsterInfoView> {
public:
    static constexpr const char* NAME = "ActivityHundredMonsterInfoMediator";

    ActivityHundredMonsterInfoMediator();
    static host::InterestTable<ActivityHundredMonsterInfoMediator> Interests();

    // Copies info into the fill step, which runs only once the screen has loaded.
    void Show(const ActivityHundredRaidMonsterInfoVO& info);
    void Hide() { Close(); }
};
