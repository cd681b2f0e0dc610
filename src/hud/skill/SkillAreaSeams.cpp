/*
 * Answers the skill area's questions, partly from the models' current proxies and partly through
 * seams. An absent proxy or data row gives a neutral answer, 0 or an empty optional, and results
 * are returned by value.
 */
#include "hud/skill/SkillAreaSeams.h"

#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "hud/MainUISeams.h"

bool SkillAreaSeams::ParadeCheck(bool showTip) {
    return MainUISeams::Instance().isMarryDemonstration(showTip);
}

bool SkillAreaSeams::Camouflage() { return NewTaskProxy::CamouflagedNow(); }

bool SkillAreaSeams::Drinking() { return Instance().InBot(); }

void SkillAreaSeams::StopBot() { MainUISeams::Instance().stopBotRequest(); }

void SkillAreaSeams::SelfOperate() { TeamSeamQueries::MarkActed(); }

bool SkillAreaSeams::InNewBieDungeon() { return MainDungeonProxy::InNewBieDungeonNow(); }

std::int32_t SkillAreaSeams::NewBieFakeLv() {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    return dungeons ? dungeons->getNewBieFakeLv() : 0;
}

bool SkillAreaSeams::SystemOpen(std::int32_t systemId) {
    // The skill buttons stay usable while no unlock model answers.
    return !SharedFactsSeams::Instance().isSystemOpen.Filled() || SharedFactsSeams::SystemOpen(systemId);
}

std::optional<SkillAreaSeams::FightingTovan> SkillAreaSeams::FightingCompanion() {
    const TovanProxy* model = TovanProxy::Current();
    // Both the model and a companion in battle are needed, and the dereference below relies on
    // this test.
    if (!model || !model->curFightingTovan) return std::nullopt;
    const TovanVO& vo = *model->curFightingTovan;
    // The values are copied out, so the answer stays usable after the battle companion changes.
    return FightingTovan{TovanProxy::GetTovanShouDongSkillId(&vo), static_cast<float>(vo.GetDeadTime()),
                         vo.sceneHeroId};
}

std::optional<std::string> SkillAreaSeams::CompanionSkillIcon(std::int32_t skill) {
    const HeroSkillPo* row = StaticDataManager::Instance().GetStaticData<HeroSkillPo>(skill);
    // A missing row gives nullopt, while a row whose icon is empty gives an empty string, so a
    // caller can tell the two apart.
    if (!row) return std::nullopt;
    return row->icon;
}
