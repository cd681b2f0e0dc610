#pragma once

#include "core/seam/Seam.h"

struct BattleActivityModel;
struct GuildBattleModel;

// Where the HUD's activity panels meet the models of the subsystems above the HUD that they read,
// and the requests those models send: the arena and battlefield, and the guild war.
// Each provider fills its entries when it registers; an empty one is a neighbour that is absent,
// and the panel then does what it does without that model (nothing, or a pending flag).
struct PanelSeams : SeamOwner<PanelSeams> {
    Seam<BattleActivityModel*()> battleModel{this, "battleModel", Provider::BattleMessages};
    Seam<GuildBattleModel*()> guildBattleModel{this, "guildBattleModel", Provider::GuildWar};

    // The camp positions of the battlefield's map (19491).
    Seam<void()> requestMingGuangGetCampListPos{this, "requestMingGuangGetCampListPos",
                                                Provider::BattleModel};
    // The positions of the guild-war finals' map (19560).
    Seam<void()> sendFinalGetSmallMap{this, "sendFinalGetSmallMap", Provider::GuildWar};

    // The camp battlefield's player list (19479), the guild-war finals' waiting view (19555).
    Seam<void()> requestMingGuangInfoList{this, "requestMingGuangInfoList", Provider::BattleModel};
    Seam<void()> sendFinalWaitView{this, "sendFinalWaitView", Provider::GuildWar};

    BattleActivityModel* Battle() const { return battleModel(); }
    GuildBattleModel* GuildBattle() const { return guildBattleModel(); }
};
