#include "hud/CompanionNeighbourFills.h"

#include "core/data/StaticDataManager.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "hud/skill/SkillAreaSeams.h"

void FillHudCompanionNeighbours() {
    RoleInforSeams& role = RoleInforSeams::Instance();
    role.curFightingTovan = []() -> std::optional<TovanVO> {
        const TovanProxy* model = TovanProxy::Current();
        if (!model || !model->curFightingTovan) return std::nullopt;
        return *model->curFightingTovan;
    };
    role.getTovanLevel = [](const TovanVO& vo) { return TovanProxy::getTovanLevel(&vo); };
    // The count-down runs while the companion's dead record has started and not yet ended.
    role.tovanReviveSeconds = [](std::int64_t id) -> std::optional<float> {
        const TovanProxy* model = TovanProxy::Current();
        const TovanDeadInfo* dead = model ? model->GetHeroDeadInfo(id) : nullptr;
        if (!dead || !dead->record.IsStarted() || dead->record.IsOutdated()) return std::nullopt;
        return dead->record.GetRemainSec();
    };
    role.tovanRedPoint = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->GetTovanRedPoint();
    };
    role.requestTovanState = [] {
        TovanProxy* model = TovanProxy::Current();
        if (!model) return;
        model->RequestHeroList();
        model->requestHeorIsFightInfo();
        model->RequestHeroGetReliveList();
        TovanProxy::CheckGrowth();
    };

    SkillAreaSeams& skills = SkillAreaSeams::Instance();
    skills.curFightingTovan = []() -> std::optional<SkillAreaSeams::FightingTovan> {
        const TovanProxy* model = TovanProxy::Current();
        if (!model || !model->curFightingTovan) return std::nullopt;
        const TovanVO& vo = *model->curFightingTovan;
        return SkillAreaSeams::FightingTovan{TovanProxy::GetTovanShouDongSkillId(&vo),
                                             static_cast<float>(vo.GetDeadTime()), vo.sceneHeroId};
    };
    skills.companionSkillIcon = [](std::int32_t skill) -> std::optional<std::string> {
        const HeroSkillPo* row = StaticDataManager::Instance().GetStaticData<HeroSkillPo>(skill);
        if (!row) return std::nullopt;
        return row->icon;
    };

    EntrysSeams::Instance().tovanRedPoint = [] {
        const TovanProxy* model = TovanProxy::Current();
        return model && model->GetTovanRedPoint();
    };
    EntrysSeams::Instance().canAnyTovanRecuit = [] { return TovanRecruitProxy::RedPoint(); };
    EntrysSeams::Instance().fitAllZjCondi = [] { return TovanRecruitProxy::ZjRedPoint(); };
}
