/*
 * Lets the world scene switch off the race's automatic run without knowing ParkourProxy itself.
 */
#include "features/activity/race/RaceSceneSeams.h"

#include "features/activity/race/ParkourProxy.h"
#include "world/SceneSeams.h"

void FillRaceSceneSeams() {
    SceneSeams::Instance().clearParkourAutoFind = [] {
        if (ParkourProxy* race = ParkourProxy::Current()) race->isParkourAutoFind = false;
    };
}
