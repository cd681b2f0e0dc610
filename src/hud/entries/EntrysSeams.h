#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/seam/Seam.h"

// What the two entry groups ask of the models beside them that they may not include: welfare,
// recharge and the new-server events, the guild, the ring duel, and the advancement, strengthen,
// fashion and soul-stone red points. Each subsystem installs its answer when its classes are registered; one
// nobody installed answers as if there were nothing there: no event runs, no red point, nothing
// asked.
struct EntrysSeams : SeamOwner<EntrysSeams> {
    // Right-top entries.
    Seam<bool()> isShowFirstRecharge{this, "isShowFirstRecharge", Provider::Recharge};
    Seam<bool()> isInRechargeActivity{this, "isInRechargeActivity", Provider::Recharge};
    Seam<bool()> canDraw{this, "canDraw", Provider::Recharge};
    Seam<bool()> gangActivityRedPoint{this, "gangActivityRedPoint", Provider::Guild};
    // Refreshes the welfare tabs and raises their red point; opens the welfare window on a tab.
    Seam<void()> welfareRequest{this, "welfareRequest", Provider::Welfare};
    Seam<void(std::int32_t tab)> welfareInitData{this, "welfareInitData", Provider::Welfare};
    // Raises the month-card and mall red points.
    Seam<void()> monthCardRefreshRedPoint{this, "monthCardRefreshRedPoint", Provider::Recharge};
    // The hero stands in the ring-duel area, or the scene is the ring-duel scene.
    Seam<bool()> isInCompeteArea{this, "isInCompeteArea", Provider::Duel};
    Seam<bool()> isCompeting{this, "isCompeting", Provider::Duel};

    // Growth entries.
    // The next advancement stage can be reached; the strengthen red point.
    Seam<bool()> advancedNextStageReady{this, "advancedNextStageReady", Provider::EnhanceScreens};
    Seam<bool()> strengthenShowRedPoint{this, "strengthenShowRedPoint", Provider::EnhanceScreens};
    Seam<bool()> dressCanLevelUp{this, "dressCanLevelUp", Provider::Fashion};
    Seam<bool()> soulStoneRedPoint{this, "soulStoneRedPoint", Provider::SoulStone};
    // The guild model as its red point reads it; none without a guild model.
    struct GangState {
        bool haveGuild = false;
        // The member record of the role; none when the role is not in the member list.
        struct Member {
            std::int32_t position = 0;
            std::int32_t getReward = 0;
        };
        std::optional<Member> member;
        // The own guild record's `valid`; none without the record.
        std::optional<std::int32_t> valid;
        // The rights of the member's position; none when the guild lists none for it.
        std::optional<std::vector<std::int32_t>> rights;
        bool anyLeaveRequested = false;
        bool applicationsNotEmpty = false;
    };
    Seam<std::optional<GangState>()> gangState{this, "gangState", Provider::Guild};
    // The guild's applications asked for (22005) with the role's guild id.
    Seam<void(std::int64_t guildId)> guildApplyList{this, "guildApplyList", Provider::Guild};
};
