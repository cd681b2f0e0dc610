/*
 * Hooks dungeon data into the HUD's activity panels, skill area and mini map. The hooks that read
 * a model fetch the current one when called, so they can be set before it exists.
 */
#include "hud/DungeonNeighbourFills.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/panels/DefendFBView.h"
#include "hud/activity/PanelSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/skill/SkillAreaSeams.h"

namespace {

// Yields 0 while there is no dungeon model.
std::int32_t NewBieFakeLv() {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    return dungeons ? dungeons->getNewBieFakeLv() : 0;
}

}  // namespace

void FillHudDungeonSeams() {
    PanelSeams& panels = PanelSeams::Instance();
    panels.defendFBUpdateUI = [](host::GameObject& box, const DungeonGuardData& data) {
        DefendFBView::On(box).UpdateUI(data);
    };
    panels.dungeonId = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonID() : 0;
    };
    SkillAreaSeams::Instance().getNewBieFakeLv = &NewBieFakeLv;
    // nullopt means that there is no corridor model. Otherwise m_guanKaNum comes first and
    // m_layerNum second; both slots have the same type, so a swap would still compile.
    MiniMapSeams::Instance().corridorStage = []() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
        const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
        if (!corridor) return std::nullopt;
        const EndlessRorridorVO& vo = corridor->m_endlessRorridorVo;
        return std::make_pair(vo.m_guanKaNum, vo.m_layerNum);
    };
}
