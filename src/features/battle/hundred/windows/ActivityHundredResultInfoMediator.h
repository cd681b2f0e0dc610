/*
 * Opens the final result on a notification and closes it on another or by its button.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The raid's final result; its close button only hides it.
class ActivityHundredResultInfoMediator
    : public HundredWindowMediator<ActivityHundredResultInfoMediator, ActivityHundredResultInfoView> {
public:
    static constexpr const char* NAME = "ActivityHundredResultInfoMediator";

    ActivityHundredResultInfoMediator();
    static host::InterestTable<ActivityHundredResultInfoMediator> Interests();

    // Takes the same record type as the ranking window, but reads its award text too; the player's
    // camp comes from the proxy.
    void Show(const ActivityHundredRankInfoVO& info);
    void Hide() { Close(); }
};
