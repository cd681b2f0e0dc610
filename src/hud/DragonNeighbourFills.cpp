#include "hud/DragonNeighbourFills.h"

#include "features/dungeons/dragongate/DragonProxy.h"
#include "hud/MainCenterNeighbours.h"
#include "hud/activity/PanelSources.h"

void FillHudDragonNeighbours() {
    PanelSources::Instance().dragonModel = []() -> DragonModel* { return DragonProxy::Current(); };
    MainCenterNeighbours& center = MainCenterNeighbours::Instance();
    center.requestDragonBossHpInfo = [] {
        if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonBossHpInfo();
    };
    center.requestDragonGetTeamProgress = [] {
        if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonGetTeamProgress();
    };
}
