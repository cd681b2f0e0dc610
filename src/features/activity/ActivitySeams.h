#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the activity hall, the race, the random event box and the assist popup ask of the
// subsystems beside them. An empty entry is a neighbour that is not there; each says what the hall
// then does.
struct ActivitySeams : SeamOwner<ActivitySeams> {
    // The player is in an established guild (a founding guild is not one); absent: in none.
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
    // The guild lord being challenged, 0 when none; absent: none.
    Seam<std::int32_t()> challengeGuildBossId{this, "challengeGuildBossId", Provider::GuildActivities};
    // Marks the guild lord activity open or closed; absent: nobody keeps the flag.
    Seam<void(bool open)> setGangLingZhuOpen{this, "setGangLingZhuOpen", Provider::GuildActivities};
    // The guild lord activity opened: the last fight's outcome is forgotten; absent: nobody keeps it.
    Seam<void()> newGangLingZhuFight{this, "newGangLingZhuFight", Provider::GuildActivities};
    // Sends the hero to an NPC and opens its dialog on arrival; absent: the hero stays.
    Seam<void(std::int32_t npcId)> runToNpc{this, "runToNpc", Provider::Quests};
    // Starts the first accepted task of a task type (4 sect, 7 ring, 8 fire, 9 guild daily); false
    // when none is accepted. Absent: no task is accepted.
    Seam<bool(std::int32_t taskType)> startFirstTaskOfType{this, "startFirstTaskOfType", Provider::Quests};
    // Accepts or runs the camp fight task of that index; absent: nothing is asked.
    Seam<void(std::int32_t index)> requestAccpetPVP{this, "requestAccpetPVP", Provider::Quests};
    // The imperial examination is over for today; absent: it is not.
    Seam<bool()> examinationEnded{this, "examinationEnded", Provider::Quests};
    // The guild bonfire: checks the guild and the level, then asks to enter the territory; absent:
    // nothing is asked.
    Seam<void()> sendToOpenBonFire{this, "sendToOpenBonFire", Provider::GuildActivities};
    // Teleports to the cash-cart map that fits the role's level; absent: nothing is asked.
    Seam<void()> transferToFitCashCarrierMap{this, "transferToFitCashCarrierMap", Provider::GuildActivities};
    // The camp and battle models' waiting rewards, read by the red points; absent: none waits.
    Seam<bool()> campHaveRewardToReceive{this, "campHaveRewardToReceive", Provider::BattleCamps};
    Seam<bool()> campCanGradePointExp{this, "campCanGradePointExp", Provider::BattleCamps};
    Seam<bool()> battleHaveBoxToReceive{this, "battleHaveBoxToReceive", Provider::BattleModel};
    Seam<bool()> battleHaveMingGuangTaskToAccept{this, "battleHaveMingGuangTaskToAccept", Provider::BattleModel};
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
