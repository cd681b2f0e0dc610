#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

// What the scene-arrival mediator asks of the subsystems that are built elsewhere: the guild, the
// battle activities, the guild plant field and the fashion view. Start-up (or a
// subsystem's registration) fills an entry; an empty entry means the neighbour is absent, and the
// mediator then does what it does without it (named at each entry).
struct MainCenterSeams : SeamOwner<MainCenterSeams> {
    // Resets the camp kill streak; absent: nothing.
    Seam<void()> clearCampKillCount{this, "clearCampKillCount", Provider::BattleCamps};
    // Asks for a guild's record (22000); absent: nothing asked.
    Seam<void(std::int32_t guildId, bool own)> queryGuild{this, "queryGuild", Provider::Guild};

    // The battle-activity model's continued matching after a match ended; absent: no model.
    struct ContinuedMatching {
        bool goOnSSD = false;
        bool goOnHSZD = false;
    };
    // Reads and clears both flags (the arena's shown score taking its score); absent: no model.
    Seam<std::optional<ContinuedMatching>()> takeContinuedMatching{this, "takeContinuedMatching",
                                                                   Provider::BattleModel};
    Seam<void()> requestArenaBeginMatch{this, "requestArenaBeginMatch", Provider::BattleModel};
    Seam<void()> requestMingGuangBeginMatch{this, "requestMingGuangBeginMatch", Provider::BattleModel};

    // The guild plant field: whether one lives, a path end's parameter handed to it; the field
    // set up in the guild scene, or its plants cleared elsewhere; absent: no field.
    Seam<bool()> hasGuildPlantField{this, "hasGuildPlantField", Provider::Guild};
    Seam<void(const std::any& objParam)> plantFieldFindPointFinish{this, "plantFieldFindPointFinish",
                                                                   Provider::Guild};
    Seam<void(bool inPlantScene)> arrangeGuildPlantField{this, "arrangeGuildPlantField", Provider::Guild};
    // The fashion view is open; absent: it is not.
    Seam<bool()> isDressViewOpen{this, "isDressViewOpen", Provider::Fashion};

    bool DressOpen() const { return isDressViewOpen(); }
};
