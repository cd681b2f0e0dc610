#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

class Character;
namespace host {
class GameObject;
}

// What the NPCs, monsters, companions and parade cars use of subsystems built elsewhere (chat,
// quests, cameras, marriage). Each provider fills its entries when it registers;
// an empty entry means the neighbour is absent, and the characters then do what the world does
// without it (named at each entry).
struct NpcSeams : SeamOwner<NpcSeams> {
    // Emoticon codes of a line to picture tags (the chat model); absent: the line as it is.
    Seam<std::string(const std::string& line)> sendStr{this, "sendStr", Provider::Chat};
    // The quest advances its executor to its next step and runs it; absent: nothing.
    Seam<void(std::int32_t taskId)> move2NextTriggerAndExecute{this, "move2NextTriggerAndExecute",
                                                               Provider::Quests};
    // The quest's finish-condition executor is deleted; absent: nothing.
    Seam<void(std::int32_t taskId)> deleteFinishCondition{this, "deleteFinishCondition", Provider::Quests};
    // The camera controller follows the object at the distance; absent: no camera moves.
    Seam<void(host::GameObject* target)> setCameraTarget{this, "setCameraTarget", Provider::OrbitCamera};
    Seam<void(float distance)> setCameraDistance{this, "setCameraDistance", Provider::OrbitCamera};
    // The marriage model hides (or shows) the parading couple's own characters; absent: nothing.
    Seam<void(bool visible)> setHusbandAndWifeVisibel{this, "setHusbandAndWifeVisibel", Provider::Marriage};
    // A cutscene is paused (the story player); absent: none is.
    Seam<bool()> isPauseCG{this, "isPauseCG", Provider::Cutscenes};
    // The marker effect of the accepted collect quest naming the NPC (its row's `workEff`, 0 for
    // none), none without such a quest (the quest model); absent: no quest names it.
    Seam<std::optional<std::int32_t>(std::int32_t npcId)> collectTaskEffect{this, "collectTaskEffect",
                                                                            Provider::Quests};

    std::string SendStr(const std::string& line) const { return sendStr.Filled() ? sendStr(line) : line; }
    bool PauseCG() const { return isPauseCG(); }
};
