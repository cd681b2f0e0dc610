#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}

// Not a game but a timed picture: it plays the effect the task row names and, after the row's
// delay, completes the step and closes. The player does nothing; there is no close button.
class ShowEffect : public SmallGameUnit {
public:
    static constexpr const char* kName = "ShowEffect";

    host::Handle<host::GameObject> EffectContainer;
    float delayt = 0;
    std::string effectName;

    // Reads "NAME|MILLISECONDS" from `para3`; false ("ERROR Config") for any other shape, and then
    // nothing starts.
    bool Init();

    // The effect's name and the delay in milliseconds of a row's "NAME|MILLISECONDS"; none for
    // any other shape (not two parts, a delay that is no decimal int32 or below zero).
    static std::optional<std::pair<std::string, std::int32_t>> ParseConfig(const std::string& para3);

private:
    static host::Task _DelayCloseEffect(host::Handle<ShowEffect> unit, std::optional<NewTaskPo> row,
                                        float delay);
};
