/*
 * Runs a character's behaviour as a machine of status objects keyed by integers. registStatus
 * builds the object for a key, changeStatus moves between registered keys, and update drives the
 * current one. A key has to be registered before it can be entered, and a change to an
 * unregistered key leaves the machine as it was.
 */
#include "world/characters/CharacterFms.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "world/ai/AINpcFollow.h"
#include "world/ai/AINpcIdle.h"
#include "world/ai/AIPlayerAutoBattle.h"
#include "world/ai/AIPlayerFollowCaptain.h"
#include "world/ai/AIPlayerIdle.h"
#include "world/movement/CharacterJumpCusion.h"
#include "world/movement/CharacterJumpDown.h"
#include "world/movement/CharacterJumpUp.h"
#include "world/characters/CharacterPlayAnimation.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/NPC.h"

namespace {

// The statuses built so far; the NPC AI states take only NPCs.
std::unique_ptr<ICharacterStatus> MakeStatus(int type, Character& owner) {
    switch (type) {
        case CharacterStatusType::IDLE:
            return std::make_unique<CharacterIdle>(owner);
        case CharacterStatusType::MOVE:
            return std::make_unique<CharacterMove>(owner);
        case CharacterStatusType::JUMP_UP:
            return std::make_unique<CharacterJumpUp>(owner);
        case CharacterStatusType::JUMP_DOWN:
            return std::make_unique<CharacterJumpDown>(owner);
        case CharacterStatusType::JUMP_CUSION:
            return std::make_unique<CharacterJumpCusion>(owner);
        case CharacterStatusType::DIE:
            return std::make_unique<CharacterDie>(owner);
        case CharacterStatusType::PLAY_ANIMATION:
            return std::make_unique<CharacterPlayAnimation>(owner);
        case CharacterStatusType::Battle:
            return std::make_unique<CharacterBattle>(owner);
        case AIStatusType::AI_NOTHING:
            return std::make_unique<AINothing>();
        case AIStatusType::AI_PLAYER_IDLE:
            return std::make_unique<AIPlayerIdle>(owner);
        case AIStatusType::AI_PLAYER_FOLLOW:
            return std::make_unique<AIPlayerFollowCaptain>(owner);
        case AIStatusType::AI_PLAYER_AUTOBATTLE:
            return std::make_unique<AIPlayerAutoBattle>(owner);
        case AIStatusType::AI_NPC_IDLE:
            // An owner that is no NPC gets a null status, so registStatus logs the key and a later
            // change to it does nothing.
            if (auto* npc = dynamic_cast<NPC*>(&owner)) return std::make_unique<AINpcIdle>(*npc);
            return nullptr;
        case AIStatusType::AI_NPC_FOLLOW:
            if (auto* npc = dynamic_cast<NPC*>(&owner)) return std::make_unique<AINpcFollow>(*npc);
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void CharacterFms::registStatus(int type) {
    // A second registration keeps the first object along with the state it has gathered.
    if (_fms.count(type)) return;
    auto status = MakeStatus(type, *_me);
    if (!status) {
        DebugUtil::log("CharacterFms.registStatus:注册的状态不存在：" + std::to_string(type),
                       DebugUtil::ERROR);
        return;
    }
    _fms.emplace(type, std::move(status));
}

ICharacterStatus* CharacterFms::getStatus(int key) const {
    auto it = _fms.find(key);
    return it == _fms.end() ? nullptr : it->second.get();
}

void CharacterFms::changeStatus(int type, bool isReset, const StatusParameters& parameters) {
    // A new machine already holds key 0, which is IDLE, so the first real entry into IDLE needs
    // isReset true.
    if (type == _currentStatus && !isReset) return;
    ICharacterStatus* next = getStatus(type);
    if (!next) return;
    // The new status is asked before the old one exits, so a refusal leaves the current status
    // running. This is also the one place where the parameters are handed over, as enter takes
    // none.
    if (!next->isEnter(parameters)) return;
    if (ICharacterStatus* current = getStatus(_currentStatus)) current->exit();
    const int from = _currentStatus;
    // The key changes between exit and enter: going from IDLE to MOVE, the exit still reads 0 from
    // currentStatus and the enter reads 1.
    _currentStatus = type;
    if (const StatusTrace& trace = Trace()) trace(*this, from, type);
    next->enter();
}

void CharacterFms::update() {
    if (ICharacterStatus* current = getStatus(_currentStatus)) current->update();
}
