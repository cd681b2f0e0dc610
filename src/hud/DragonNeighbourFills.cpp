/*
 * Lets the HUD panels fetch the current dragon gate model through a hook.
 */
#include "hud/DragonNeighbourFills.h"

#include "features/dungeons/dragongate/DragonProxy.h"
#include "hud/activity/PanelSeams.h"

void FillHudDragonNeighbours() {
    PanelSeams::Instance().dragonModel = []() -> DragonModel* { return DragonProxy::Current(); };
}
