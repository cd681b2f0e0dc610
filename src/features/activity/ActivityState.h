#pragma once

// What an activity's row shows and sorts by, as ActivityVO::getActivityState works it out.
enum class ActivityState {
    None = 0,
    HaveBoxToTake = 1,
    RequireLvMeetAndOpen = 2,
    RequireLvMeetAndNotOpen = 3,
    RequireLvtNotMeet = 4,
    Compeleted = 5,
};
