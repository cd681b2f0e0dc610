#pragma once

// Identifiers of the timed activities (rows of the activity table) that the client asks about by
// number.
struct ActivityType {
    // The two dreamland activities, whose points the point query asks for.
    static constexpr int DREAMLAND_POINTS = 5102;
    static constexpr int DREAMLAND_BURNING = 5103;
    static constexpr int PARKOUR = 5115;
    static constexpr int EXAM_RETRIAL = 5121;
    static constexpr int GANG_WARS_PRELIMINARY = 5128;
};
