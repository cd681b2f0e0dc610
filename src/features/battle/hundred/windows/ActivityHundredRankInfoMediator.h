/*
 * Opens the ranking on a notification and fills it from the record and the current proxy.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The ranking asked for; its close button only hides it.
class ActivityHundredRankInfoMediator
    : public HundredWindowMediator<ActivityHundredRankInfoMediator, ActivityHundredRankInfoView> {
public:
    static constexpr const char* NAME = "ActivityHundredRankInfoMediator";

    ActivityHundredRankInfoMediator();
    static host::InterestTable<ActivityHundredRankInfoMediator> Interests();

    // Scores and rank lists come from info, the wave and the player's camp from
    // ActivityHundredProxy.
    void Show(const ActivityHundredRankInfoVO& info);
    void Hide() { Close(); }
};
