#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

// What the skill area asks of the models it may not include: the wedding parade, disguise, the
// tavern, the team and feature unlocks. Each model fills its part when it registers; a test
// overrides what it plays. A part nobody installed answers as if there were nothing there: no
// parade, no disguise, no drinking, and, with no unlock model to ask, every feature counts as open.
// The parade check and the tavern stop are the HUD mediator's (MainUISeams); the novice dungeon,
// the companion in battle and the disguise are the models of subsystems the HUD links, asked
// directly.
struct SkillAreaSeams : SeamOwner<SkillAreaSeams> {
    // The companion now in battle.
    struct FightingTovan {
        std::int32_t manualSkill = 0;  // its manual skill, 0 for none
        float deadTime = 0;            // seconds until it revives, 0 while alive
        std::int32_t sceneHeroId = 0;  // its world id in the scene
    };

    Seam<bool()> InBot{this, "InBot", Provider::Map};

    static bool ParadeCheck(bool showTip);
    static bool Camouflage();
    static bool Drinking();
    static void StopBot();
    static void SelfOperate();
    static bool InNewBieDungeon();
    static std::int32_t NewBieFakeLv();
    static bool SystemOpen(std::int32_t systemId);
    // The companion model's, which the HUD links: none without a companion in battle.
    static std::optional<FightingTovan> FightingCompanion();
    // The icon of a companion skill in "SpriteSheet/icon", none without a row.
    static std::optional<std::string> CompanionSkillIcon(std::int32_t skill);
};
