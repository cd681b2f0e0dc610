#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

// What gathering uses of subsystems built elsewhere: the camp battle's activity model and the
// cutscene player. Each provider fills its entries when it registers; an empty entry means the
// neighbour is absent (named at each entry).
struct GatherSeams : SeamOwner<GatherSeams> {
    // The hero's camp in the camp battle (`myHSZDCamp`); none when the activity battle model is not
    // registered, absent: not registered.
    Seam<std::optional<std::int32_t>()> hszdCamp{this, "hszdCamp", Provider::BattleMessages};
    // The weapon a scripted quest object hands over, kept by the cutscene player for its
    // cutscenes; absent: not kept.
    Seam<void(std::int32_t weaponResId)> setStoryWeaponResId{this, "setStoryWeaponResId",
                                                             Provider::Cutscenes};
    // The action group of a scripted quest object: the scene's cutscene started with that group
    // when no cutscene runs, or played by the running one when its action list is empty; absent:
    // nothing plays.
    Seam<void(std::int32_t storyId, const std::string& actionGroup)> playStoryActionGroup{
        this, "playStoryActionGroup", Provider::Cutscenes};
};
