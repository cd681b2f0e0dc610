/*
 * Shows and hides the banner of both raids' members on notifications, with the screen's life
 * handled by HundredWindowMediator.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The banner of the two matched raids.
class ActivityHundredRaidMatchMediator
    : public HundredWindowMediator<ActivityHundredRaidMatchMediator, ActivityHundredRaidMatchView> {
public:
    static constexpr const char* NAME = "ActivityHundredRaidMatchMediator";

    ActivityHundredRaidMatchMediator();
    static host::InterestTable<ActivityHundredRaidMatchMediator> Interests();

    // Sets portraits and names only; the count-down runs from the view's own 5 seconds.
    void Show(const ActivityHundredRaidMatchVO& match);
    void Hide() { Close(); }
};
