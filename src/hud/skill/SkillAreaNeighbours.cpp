#include "hud/skill/SkillAreaNeighbours.h"

#include "base/singleton/TestReset.h"
#include "hud/MainUINeighbours.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&SkillAreaNeighbours::ResetForTests);
}  // namespace

SkillAreaNeighbours& SkillAreaNeighbours::Get() {
    static SkillAreaNeighbours neighbours;
    return neighbours;
}

void SkillAreaNeighbours::ResetForTests() { Get() = SkillAreaNeighbours{}; }

bool SkillAreaNeighbours::ParadeCheck(bool showTip) {
    const auto& check = Get().isMarryMajorCharacterDemenstrationCheck;
    if (check) return check(showTip);
    const auto& shared = MainUINeighbours::Instance().isMarryDemonstration;
    return shared && shared(showTip);
}

bool SkillAreaNeighbours::Camouflage() {
    const auto& check = Get().IsCamouflageState;
    return check && check();
}

bool SkillAreaNeighbours::Drinking() {
    const auto& check = Get().InBot;
    return check && check();
}

void SkillAreaNeighbours::StopBot() {
    if (const auto& stop = Get().stopBotRequest) {
        stop();
    } else if (const auto& shared = MainUINeighbours::Instance().stopBotRequest) {
        shared();
    }
}

void SkillAreaNeighbours::SelfOperate() {
    if (const auto& mark = Get().selfOperateIn15sec) mark();
}

bool SkillAreaNeighbours::InNewBieDungeon() {
    const auto& check = Get().isInNewBieDungeon;
    return check && check();
}

std::int32_t SkillAreaNeighbours::NewBieFakeLv() {
    const auto& level = Get().getNewBieFakeLv;
    return level ? level() : 0;
}

bool SkillAreaNeighbours::SystemOpen(std::int32_t systemId) {
    if (const auto& check = Get().isSystemOpen) return check(systemId);
    if (const auto& shared = MainUINeighbours::Instance().isSystemOpen) return shared(systemId);
    return true;
}

std::optional<SkillAreaNeighbours::FightingTovan> SkillAreaNeighbours::FightingCompanion() {
    const auto& source = Get().curFightingTovan;
    return source ? source() : std::nullopt;
}

std::optional<std::string> SkillAreaNeighbours::CompanionSkillIcon(std::int32_t skill) {
    const auto& source = Get().companionSkillIcon;
    return source ? source(skill) : std::nullopt;
}
