#include "hud/skill/SkillAreaNeighbours.h"

#include "core/facts/SharedFacts.h"
#include "hud/MainUINeighbours.h"

bool SkillAreaNeighbours::ParadeCheck(bool showTip) {
    const auto& check = Instance().isMarryMajorCharacterDemenstrationCheck;
    if (check) return check(showTip);
    const auto& shared = MainUINeighbours::Instance().isMarryDemonstration;
    return shared && shared(showTip);
}

bool SkillAreaNeighbours::Camouflage() {
    const auto& check = Instance().IsCamouflageState;
    return check && check();
}

bool SkillAreaNeighbours::Drinking() {
    const auto& check = Instance().InBot;
    return check && check();
}

void SkillAreaNeighbours::StopBot() {
    if (const auto& stop = Instance().stopBotRequest) {
        stop();
    } else if (const auto& shared = MainUINeighbours::Instance().stopBotRequest) {
        shared();
    }
}

void SkillAreaNeighbours::SelfOperate() {
    if (const auto& mark = Instance().selfOperateIn15sec) mark();
}

bool SkillAreaNeighbours::InNewBieDungeon() {
    const auto& check = Instance().isInNewBieDungeon;
    return check && check();
}

std::int32_t SkillAreaNeighbours::NewBieFakeLv() {
    const auto& level = Instance().getNewBieFakeLv;
    return level ? level() : 0;
}

bool SkillAreaNeighbours::SystemOpen(std::int32_t systemId) {
    // The skill buttons stay usable while no unlock model answers.
    return !SharedFacts::Instance().isSystemOpen || SharedFacts::SystemOpen(systemId);
}

std::optional<SkillAreaNeighbours::FightingTovan> SkillAreaNeighbours::FightingCompanion() {
    const auto& source = Instance().curFightingTovan;
    return source ? source() : std::nullopt;
}

std::optional<std::string> SkillAreaNeighbours::CompanionSkillIcon(std::int32_t skill) {
    const auto& source = Instance().companionSkillIcon;
    return source ? source(skill) : std::nullopt;
}
