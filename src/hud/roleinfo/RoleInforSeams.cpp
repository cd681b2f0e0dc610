/*
 * Answers the role widget's companion questions from the live TovanProxy, which is looked up again
 * on each call instead of being cached. Without a model the optional answers are empty, the red
 * point is false and the requests are dropped; the level comes from a static function and needs no
 * instance.
 */
#include "hud/roleinfo/RoleInforSeams.h"

#include "features/companions/model/TovanDeadInfo.h"
#include "features/companions/model/TovanProxy.h"

std::optional<TovanVO> RoleInforSeams::FightingTovan() {
    const TovanProxy* model = TovanProxy::Current();
    if (!model || !model->curFightingTovan) return std::nullopt;
    return *model->curFightingTovan;
}

int RoleInforSeams::TovanLevel(const TovanVO& vo) { return TovanProxy::getTovanLevel(&vo); }

std::optional<float> RoleInforSeams::TovanReviveSeconds(std::int64_t id) {
    // The count-down runs while the companion's dead record has started and not yet ended.
    const TovanProxy* model = TovanProxy::Current();
    const TovanDeadInfo* dead = model ? model->GetHeroDeadInfo(id) : nullptr;
    if (!dead || !dead->record.IsStarted() || dead->record.IsOutdated()) return std::nullopt;
    return dead->record.GetRemainSec();
}

bool RoleInforSeams::TovanRedPoint() {
    const TovanProxy* model = TovanProxy::Current();
    return model && model->GetTovanRedPoint();
}

void RoleInforSeams::RequestTovanState() {
    TovanProxy* model = TovanProxy::Current();
    if (!model) return;
    model->RequestHeroList();
    model->requestHeorIsFightInfo();
    model->RequestHeroGetReliveList();
    // Static, yet placed after the null check, so without a model the growth check is skipped too.
    TovanProxy::CheckGrowth();
}
