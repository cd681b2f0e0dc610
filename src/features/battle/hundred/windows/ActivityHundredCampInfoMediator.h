#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The camp info bar of a waiting raid; its ranking button asks for the ranking of the player's camp.
class ActivityHundredCampInfoMediator
    : public HundredWindowMediator<ActivityHundredCampInfoMediator, ActivityHundredCampInfoView> {
public:
    static constexpr const char* NAME = "ActivityHundredCampInfoMediator";

    ActivityHundredCampInfoMediator();
    static host::InterestTable<ActivityHundredCampInfoMediator> Interests();

    void Show(const ActivityHundredCampInfoVO& info);
    void Hide() { Close(); }
    // "HIDE_ACTIVITY_HUNDRED_CAMPINFO" (a scene change): only once the count-down has run out.
    void HideIfOver();
};
