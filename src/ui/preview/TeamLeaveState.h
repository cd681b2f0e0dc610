#pragma once

#include <vector>

// What the away-state report of the preview kit needs of the team proxy: the activity flags of
// the last closed 15-second windows, the player's own activity in the current window, and the
// request that tells the server. The team proxy derives from it; the kit finds it through the
// facade as "TeamProxy".
class TeamLeaveState {
public:
    virtual ~TeamLeaveState() = default;

    // Oldest first; the report keeps at most four.
    std::vector<bool> ListBlOperate;
    // Set by the player's own actions, cleared by the report when a window closes.
    bool BlSelfOperateIn15sec = false;

    virtual bool HasMyTeam() const = 0;
    // Sends the away-state setting (1 present, 0 away).
    virtual void RequestTeamRoleLeaveStateSetting(int state) = 0;

    // 1 while fewer than four windows closed; then 1 when the player acted in any of them, else 0.
    int GetCurrentLeaveStateSetting() const;
};
