#include "hud/DragonNeighbourFills.h"

#include "features/dungeons/dragongate/DragonProxy.h"
#include "hud/activity/PanelSources.h"

void FillHudDragonNeighbours() {
    PanelSources::Instance().dragonModel = []() -> DragonModel* { return DragonProxy::Current(); };
}
