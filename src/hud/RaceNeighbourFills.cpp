/*
 * Lets the HUD's panels reach the race model through closures that look up the current proxy on
 * every call.
 */
#include "hud/RaceNeighbourFills.h"

#include "features/activity/race/ParkourProxy.h"
#include "hud/activity/PanelSeams.h"

void FillHudRaceNeighbours() {
    PanelSeams& panels = PanelSeams::Instance();
    panels.parkourModel = []() -> ParkourModel* { return ParkourProxy::Current(); };
    panels.requestParkourInfo = [] {
        if (ParkourProxy* race = ParkourProxy::Current()) race->RequestParkourInfo();
    };
    // Null without a proxy, so panels must test it.
    panels.parkourNpcInfo = []() -> const NewMonsterPo* {
        const ParkourProxy* race = ParkourProxy::Current();
        return race ? race->GetParkourNpcInfo() : nullptr;
    };
}
