#include "features/activity/race/RaceSceneSeams.h"

#include "features/activity/race/ParkourProxy.h"
#include "world/SceneSources.h"

void FillRaceSceneSeams() {
    SceneSources::Instance().clearParkourAutoFind = [] {
        if (ParkourProxy* race = ParkourProxy::Current()) race->isParkourAutoFind = false;
    };
}
