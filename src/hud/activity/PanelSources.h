#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/singleton/Singleton.h"

namespace host {
class GameObject;
}
struct BattleActivityModel;
struct DragonModel;
struct DungeonGuardData;
struct GuildBattleModel;
struct NewMonsterPo;
struct ParkourModel;

// Where the HUD's activity panels meet the models they read and the requests those models send:
// the arena and battlefield, the guild war, the dragon gate, the race, the dungeons and the team.
// Start-up fills each entry; an empty one is a neighbour that is absent, and the panel then does
// what it does without that model (nothing, or a pending flag).
struct PanelSources : public Singleton<PanelSources> {
    std::function<BattleActivityModel*()> battleModel;
    std::function<GuildBattleModel*()> guildBattleModel;
    std::function<DragonModel*()> dragonModel;
    std::function<ParkourModel*()> parkourModel;

    // The camp positions of the battlefield's map (19491).
    std::function<void()> requestMingGuangGetCampListPos;
    // The positions of the guild-war finals' map (19560).
    std::function<void()> sendFinalGetSmallMap;
    // The race records (10200).
    std::function<void()> requestParkourInfo;
    // The current race checkpoint's NPC; absent or none: no checkpoint.
    std::function<const NewMonsterPo*()> parkourNpcInfo;

    // The camp battlefield's player list (19479), the guild-war finals' waiting view (19555).
    std::function<void()> requestMingGuangInfoList;
    std::function<void()> sendFinalWaitView;

    // The player is in the trial arena; absent: never.
    std::function<bool()> isSSDExperienceCopy;
    // The player watches a battle; absent: never.
    std::function<bool()> isWitnessABattle;
    // The guard dungeon's own view draws a record; absent: nothing drawn.
    std::function<void(host::GameObject& view, const DungeonGuardData& data)> defendFBUpdateUI;
    // The dungeon the player is in or entering (0 for none); absent: no dungeon model.
    std::function<std::int32_t()> dungeonId;

    // A member of the player's team: the name and career; nullopt when not in the team or no team.
    struct TeamMember {
        std::string name;
        std::int32_t career = 0;
    };
    std::function<std::optional<TeamMember>(std::int64_t roleId)> teamMember;

    BattleActivityModel* Battle() const { return battleModel ? battleModel() : nullptr; }
    GuildBattleModel* GuildBattle() const { return guildBattleModel ? guildBattleModel() : nullptr; }
    DragonModel* Dragon() const { return dragonModel ? dragonModel() : nullptr; }
    ParkourModel* Parkour() const { return parkourModel ? parkourModel() : nullptr; }
};

// The least forms of the models while their subsystems are not built (records that stay empty
// until a decoder fills them) and the requests sent through the network.
void InstallPanelSources();
