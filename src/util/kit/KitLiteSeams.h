#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/seam/Seam.h"
#include "host/anim/ModelTemplate.h"

class ITriggerTask;

// What the kit asks of the subsystems above it: the resource manager's animator overrides, the
// floating tip, and the quest, team and wedding models a task click consults. An empty entry is a
// neighbour that is not there; each says what the kit then does.
struct KitLiteSeams : SeamOwner<KitLiteSeams> {
    using OverrideArrived = std::function<void(std::optional<host::ModelTemplate::Override>)>;
    // The animator override of a resource id, cached with clearing and unloading allowed; none
    // when it does not load. Absent: no resource manager, and a model keeps its own animator.
    Seam<void(std::int32_t resId, OverrideArrived arrived)> loadAnimatorOverride{this, "loadAnimatorOverride",
                                                                                 Provider::Assets};
    // Absent: no tip is shown.
    Seam<void(const std::string& text)> showPopTip{this, "showPopTip", Provider::Ui};

    // The task model starts the task as if the player chose it, with automatic execution; absent:
    // nothing starts.
    Seam<void(ITriggerTask& task)> startTriggerTaskItemImpl{this, "startTriggerTaskItemImpl",
                                                            Provider::Quests};
    // Whether the next step of the task's executor needs automatic path-finding; absent: no.
    Seam<bool(std::int32_t taskId)> needAutoFindRoad{this, "needAutoFindRoad", Provider::Quests};
    // Empties the task model's stack of tasks whose automatic run a cutscene interrupted; absent:
    // nothing.
    Seam<void()> clearInterruptedByStory{this, "clearInterruptedByStory", Provider::Quests};

    // The player's place in their team; absent, or none: no team.
    struct TeamPlace {
        bool isCaptain = false;
        // The player's member record follows the captain.
        bool followsCaptain = false;
    };
    Seam<std::optional<TeamPlace>()> myTeamPlace{this, "myTeamPlace", Provider::Team};

    // The id of the world scene loaded now; absent (or none): no world scene.
    Seam<std::optional<std::int32_t>()> currentSceneId{this, "currentSceneId", Provider::World};

    // The wedding parade's check (a main character inside its area; with the tip shown when
    // asked); absent: no parade.
    Seam<bool(bool showTip)> isMarryMajorCharacterDemenstrationCheck{
        this, "isMarryMajorCharacterDemenstrationCheck", Provider::Marriage};
};
