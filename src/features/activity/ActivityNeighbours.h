#pragma once

#include <cstdint>
#include <functional>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the activity hall asks of the subsystems beside it. An empty entry is a neighbour that is
// not there; each says what the hall then does.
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
};
