#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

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
// Each provider fills its entries when it registers; an empty one is a neighbour that is absent,
// and the panel then does what it does without that model (nothing, or a pending flag).
struct PanelSeams : SeamOwner<PanelSeams> {
    Seam<BattleActivityModel*()> battleModel{this, "battleModel", Provider::BattleMessages};
    Seam<GuildBattleModel*()> guildBattleModel{this, "guildBattleModel", Provider::GuildWar};
    Seam<DragonModel*()> dragonModel{this, "dragonModel", Provider::Dungeons};
    Seam<ParkourModel*()> parkourModel{this, "parkourModel", Provider::Activity};

    // The camp positions of the battlefield's map (19491).
    Seam<void()> requestMingGuangGetCampListPos{this, "requestMingGuangGetCampListPos", Provider::BattleModel};
    // The positions of the guild-war finals' map (19560).
    Seam<void()> sendFinalGetSmallMap{this, "sendFinalGetSmallMap", Provider::GuildWar};
    // The race records (10200).
    Seam<void()> requestParkourInfo{this, "requestParkourInfo", Provider::Activity};
    // The current race checkpoint's NPC; absent or none: no checkpoint.
    Seam<const NewMonsterPo*()> parkourNpcInfo{this, "parkourNpcInfo", Provider::Activity};

    // The camp battlefield's player list (19479), the guild-war finals' waiting view (19555).
    Seam<void()> requestMingGuangInfoList{this, "requestMingGuangInfoList", Provider::BattleModel};
    Seam<void()> sendFinalWaitView{this, "sendFinalWaitView", Provider::GuildWar};

    // The player is in the trial arena; absent: never.
    Seam<bool()> isSSDExperienceCopy{this, "isSSDExperienceCopy", Provider::Hud};
    // The player watches a battle; absent: never.
    // The guard dungeon's own view draws a record; absent: nothing drawn.
    Seam<void(host::GameObject& view, const DungeonGuardData& data)> defendFBUpdateUI{
        this, "defendFBUpdateUI", Provider::Dungeons};
    // The dungeon the player is in or entering (0 for none); absent: no dungeon model.
    Seam<std::int32_t()> dungeonId{this, "dungeonId", Provider::Dungeons};

    // A member of the player's team: the name and career; nullopt when not in the team or no team.
    struct TeamMember {
        std::string name;
        std::int32_t career = 0;
    };
    Seam<std::optional<TeamMember>(std::int64_t roleId)> teamMember{this, "teamMember", Provider::Team};

    BattleActivityModel* Battle() const { return battleModel(); }
    GuildBattleModel* GuildBattle() const { return guildBattleModel(); }
    DragonModel* Dragon() const { return dragonModel(); }
    ParkourModel* Parkour() const { return parkourModel(); }
};

// The HUD's least forms of the models (records that stay empty until a decoder fills them) and
// the requests sent through the network.
void InstallPanelSeams();
