#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/singleton/Singleton.h"

class Character;
namespace host {
class GameObject;
}

// What the NPCs, monsters, companions and parade cars use of subsystems built elsewhere (chat,
// the role model, quests, cameras, marriage). Start-up fills the entries; an empty entry means the
// neighbour is absent, and the characters then do what the world does without it (named at each
// entry).
struct NpcSources : public Singleton<NpcSources> {
    // Emoticon codes of a line to picture tags (the chat model); absent: the line as it is.
    std::function<std::string(const std::string& line)> sendStr;
    // The local role's camp; absent: 0, no camp.
    std::function<std::int32_t()> localCamp;
    // The quest advances its executor to its next step and runs it; absent: nothing.
    std::function<void(std::int32_t taskId)> move2NextTriggerAndExecute;
    // The quest's finish-condition executor is deleted; absent: nothing.
    std::function<void(std::int32_t taskId)> deleteFinishCondition;
    // The camera controller follows the object at the distance; absent: no camera moves.
    std::function<void(host::GameObject* target)> setCameraTarget;
    std::function<void(float distance)> setCameraDistance;
    // The marriage model hides (or shows) the parading couple's own characters; absent: nothing.
    std::function<void(bool visible)> setHusbandAndWifeVisibel;
    // A cutscene is paused (the story player); absent: none is.
    std::function<bool()> isPauseCG;
    // The marker effect of the accepted collect quest naming the NPC (its row's `workEff`, 0 for
    // none), none without such a quest (the quest model); absent: no quest names it.
    std::function<std::optional<std::int32_t>(std::int32_t npcId)> collectTaskEffect;
    // The head bar's chat bubble, and whether one shows; absent: the character's own head bar.
    std::function<void(Character&, const std::string& line, float seconds, float headOffset)> showChatMsg;
    std::function<bool(Character&)> isChatShowing;

    std::string SendStr(const std::string& line) const { return sendStr ? sendStr(line) : line; }
    std::int32_t LocalCamp() const { return localCamp ? localCamp() : 0; }
    bool PauseCG() const { return isPauseCG && isPauseCG(); }
};
