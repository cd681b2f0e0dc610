#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

// What the head bars use of the subsystems built elsewhere (team, quests, companions,
// dungeons, escort carts). Each provider fills its entries when it registers; an empty
// entry means the neighbour is absent, and the bar then does what it does without it (named at
// each entry).
struct HeadBarSeams : SeamOwner<HeadBarSeams> {
    // The local player has a team and the role is in it; absent: no team.
    Seam<bool(std::int64_t roleId)> isTeamMember{this, "isTeamMember", Provider::Team};
    // The hero stands in a dungeon; absent: it does not.
    Seam<bool()> isInDungeon{this, "isInDungeon", Provider::Dungeons};
    // The companion table's `namehigh` of a companion id; absent: 0.
    Seam<std::int32_t(std::int32_t heroId)> companionNameHigh{this, "companionNameHigh",
                                                              Provider::Companions};
    // The quest model has an accepted main-line story quest ending at the NPC; absent: none.
    Seam<bool(std::int32_t npcTemplateId)> hasStoryTaskEndingAt{this, "hasStoryTaskEndingAt",
                                                                Provider::Quests};
    // The Taixuan badge picture of a level; none without its row. Absent: none.
    Seam<std::optional<std::string>(std::int32_t zjLv)> taixuanPic{this, "taixuanPic",
                                                                   Provider::CompanionRecruit};
    // The escort model's quality of a cart in a scene (1 to 6 colour it); absent: 0.
    Seam<std::int32_t(std::int32_t sceneId, std::int32_t monsterTemplateId)> cashCarrierQuality{
        this, "cashCarrierQuality", Provider::GuildActivities};

    bool TeamMember(std::int64_t roleId) const { return isTeamMember(roleId); }
    bool InDungeon() const { return isInDungeon(); }
};
