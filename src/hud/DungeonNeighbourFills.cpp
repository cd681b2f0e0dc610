#include "hud/DungeonNeighbourFills.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/panels/DefendFBView.h"
#include "hud/activity/PanelSources.h"
#include "hud/chat/ChatBarNeighbours.h"
#include "hud/entries/EntrysNeighbours.h"
#include "hud/minimap/MiniMapNeighbours.h"
#include "hud/roleinfo/RoleInforNeighbours.h"
#include "hud/skill/SkillAreaNeighbours.h"

namespace {

bool Watching() { return MainDungeonProxy::isWitnessABattle; }

std::int32_t NewBieFakeLv() {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    return dungeons ? dungeons->getNewBieFakeLv() : 0;
}

}  // namespace

void FillHudDungeonNeighbours() {
    PanelSources& panels = PanelSources::Instance();
    panels.isWitnessABattle = &Watching;
    panels.defendFBUpdateUI = [](host::GameObject& box, const DungeonGuardData& data) {
        DefendFBView::On(box).UpdateUI(data);
    };
    panels.dungeonId = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonID() : 0;
    };
    RoleInforNeighbours& roleInfo = RoleInforNeighbours::Instance();
    roleInfo.isWitnessABattle = &Watching;
    roleInfo.isInNewBieDungeon = &MainDungeonProxy::InNewBieDungeonNow;
    roleInfo.newBieFakeLv = &NewBieFakeLv;
    roleInfo.newBieFakePower = []() -> std::int64_t {
        MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->getNewBieFakePower() : 0;
    };
    ChatBarNeighbours::Instance().isWitnessABattle = &Watching;
    EntrysNeighbours::Instance().isWitnessABattle = &Watching;
    SkillAreaNeighbours::Instance().getNewBieFakeLv = &NewBieFakeLv;
    MiniMapNeighbours::Instance().corridorStage = []() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
        const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
        if (!corridor) return std::nullopt;
        const EndlessRorridorVO& vo = corridor->m_endlessRorridorVo;
        return std::make_pair(vo.m_guanKaNum, vo.m_layerNum);
    };
    // The guild entry (and the guild window's auction tab) follow the boss loot auction's red point.
    EntrysNeighbours::Instance().fightBossPmRedPoint = [] {
        const FightBossProxy* boss = FightBossProxy::Current();
        return boss && boss->GetPmRedPointEnable();
    };
}
