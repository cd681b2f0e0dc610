/*
 * Declares the mediator for the camp banner: Interests names the notifications it listens to, Show
 * takes the camp number that responseBaiqiRaidCamp sends, and Hide closes the window through the
 * base class.
 */
#pragma once

#include <cstdint>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampView.h"
#include "features/battle/hundred/windows/HundredWindowMediator.h"

// The banner of the player's camp after 24007, on the System layer.
class ActivityHundredJoinCampMediator
    : public HundredWindowMediator<ActivityHundredJoinCampMediator, ActivityHundredJoinCampView> {
public:
    static constexpr const char* NAME = "ActivityHundredJoinCampMediator";

    ActivityHundredJoinCampMediator();
    static host::InterestTable<ActivityHundredJoinCampMediator> Interests();

    void Show(std::int32_t camp);
    void Hide() { Close(); }
};
