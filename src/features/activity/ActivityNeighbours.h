#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the activity hall, the race, the random event box and the assist popup ask of the
// subsystems beside them. An empty entry is a neighbour that is not there; each says what the hall
// then does.
struct ActivityNeighbours : SeamOwner<ActivityNeighbours> {
    // The guild lord being challenged, 0 when none; absent: none.
    Seam<std::int32_t()> challengeGuildBossId{this, "challengeGuildBossId", Provider::GuildWar};
    // Marks the guild lord activity open or closed; absent: nobody keeps the flag.
    Seam<void(bool open)> setGangLingZhuOpen{this, "setGangLingZhuOpen", Provider::GuildWar};
    // Sends the hero to an NPC and opens its dialog on arrival; absent: the hero stays.
    Seam<void(std::int32_t npcId)> runToNpc{this, "runToNpc", Provider::Quests};
    // The ways to an activity that lead through the hall's own window and models not built here
    // (the sect and ring quests, the camp battle tasks, the examination, quick teams, the guild
    // bonfire and the cash cart); absent: the player is told the way is not open.
    Seam<void(std::int32_t activityId)> goToElsewhere{this, "goToElsewhere", Provider::Activity};
    // An item cell under the parent showing an item and its count (none for 0), whose tap runs
    // the action (none: the tap opens the item's tip); absent: no cell.
    Seam<host::GameObject*(std::int32_t itemId, std::int32_t count, host::GameObject& parent,
                           std::function<void()> onClick)>
        createItemCell{this, "createItemCell", Provider::ItemCells};
    // Opens the floating tip of an item; absent: no tip.
    Seam<void(std::int32_t itemId)> showItemTip{this, "showItemTip", Provider::ItemTips};
    // The item cell on the object shows the item with its count, unlocked; with `bigIcon` its icon
    // is the item's large one. Absent: the cell keeps what it shows.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool bigIcon)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
    // The random event's answer (18206) as the item model sends it; absent: nothing is sent.
    Seam<void(std::int32_t eventId, std::int32_t answer)> randomMosterAward{this, "randomMosterAward",
                                                                            Provider::Items};
    // The talk to the NPC that a walk opens on arrival (the NPC's row id, its world id or 0);
    // absent: the walk arrives without a talk.
    Seam<std::any(std::int32_t npcId, std::int32_t npcUid)> npcDialogRequest{this, "npcDialogRequest",
                                                                             Provider::Quests};
};
