#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/singleton/Singleton.h"

class NPC;

// What gathering uses of subsystems built elsewhere: the camp battle's activity model, the
// cutscene player and the NPCs' show flags. Start-up fills the entries; an empty entry means the
// neighbour is absent (named at each entry).
struct GatherSources : public Singleton<GatherSources> {
    // The hero's camp in the camp battle (`myHSZDCamp`); none when the activity battle model is not
    // registered, absent: not registered.
    std::function<std::optional<std::int32_t>()> hszdCamp;
    // The weapon a scripted quest object hands over, kept by the cutscene player for its
    // cutscenes; absent: not kept.
    std::function<void(std::int32_t weaponResId)> setStoryWeaponResId;
    // The action group of a scripted quest object: the scene's cutscene started with that group
    // when no cutscene runs, or played by the running one when its action list is empty; absent:
    // nothing plays.
    std::function<void(std::int32_t storyId, const std::string& actionGroup)> playStoryActionGroup;
    // The NPC's own show flags (`m_show`, `m_airShow`); absent: not kept.
    std::function<void(NPC&, bool show)> setNpcShow;
    std::function<void(NPC&, bool airShow)> setNpcAirShow;
};
