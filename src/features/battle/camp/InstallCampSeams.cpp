/*
 * Connects the activity hall, the camp panel and the main centre to the camp and quest models
 * through callbacks. Each callback looks its model up when it is called, so no pointer to a model
 * is kept and an absent one is simply skipped or answered with false or null.
 */
#include "features/activity/ActivitySeams.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/camp/CampProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "hud/MainCenterSeams.h"
#include "hud/camp/CampPanelSeams.h"

void InstallCampSeams() {
    ActivitySeams& hall = ActivitySeams::Instance();
    hall.campHaveRewardToReceive = [] {
        const CampProxy* camp = CampProxy::Current();
        return camp && camp->haveRewardToReceive();
    };
    hall.campCanGradePointExp = [] {
        const CampProxy* camp = CampProxy::Current();
        return camp && camp->canGradePointExp();
    };
    // Hands on the proxy's shared array, not a copy of the numbers; it is null while no scores
    // have been stored.
    CampPanelSeams::Instance().campPvpScores = []() -> CampPvpScores {
        const CampProxy* camp = CampProxy::Current();
        return camp ? camp->PvpScores : nullptr;
    };
    // The streak lives in the quest model, which counts the kill reports.
    MainCenterSeams::Instance().clearCampKillCount = [] {
        if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->ClearCampKillCount();
    };
}
