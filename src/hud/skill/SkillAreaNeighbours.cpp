/*
 * Forwards the skill area's questions and commands to seams held by this class, the HUD's
 * neighbours, the team queries and the shared facts. Nothing is cached here, so each call asks
 * anew.
 */
#include "hud/skill/SkillAreaNeighbours.h"

#include "core/facts/SharedFacts.h"
#include "features/team/seams/TeamSeams.h"
#include "hud/MainUINeighbours.h"

bool SkillAreaNeighbours::ParadeCheck(bool showTip) {
    return MainUINeighbours::Instance().isMarryDemonstration(showTip);
}

bool SkillAreaNeighbours::Camouflage() { return Instance().IsCamouflageState(); }

bool SkillAreaNeighbours::Drinking() { return Instance().InBot(); }

void SkillAreaNeighbours::StopBot() { MainUINeighbours::Instance().stopBotRequest(); }

void SkillAreaNeighbours::SelfOperate() { TeamSeamQueries::MarkActed(); }

bool SkillAreaNeighbours::InNewBieDungeon() { return Instance().isInNewBieDungeon(); }

std::int32_t SkillAreaNeighbours::NewBieFakeLv() { return Instance().getNewBieFakeLv(); }

// Filled is tested first so that a missing provider counts as open. Once one is installed its
// answer alone decides.
bool SkillAreaNeighbours::SystemOpen(std::int32_t systemId) {
    // The skill buttons stay usable while no unlock model answers.
    return !SharedFacts::Instance().isSystemOpen.Filled() || SharedFacts::SystemOpen(systemId);
}

std::optional<SkillAreaNeighbours::FightingTovan> SkillAreaNeighbours::FightingCompanion() {
    return Instance().curFightingTovan();
}

std::optional<std::string> SkillAreaNeighbours::CompanionSkillIcon(std::int32_t skill) {
    return Instance().companionSkillIcon(skill);
}
