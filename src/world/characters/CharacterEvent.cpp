/*
 * Routes the events of animation clips to the code that acts on them. OnAnimationEvent picks a
 * handler by the event's function name: combat events go to the combat seam together with the
 * character held in _me, while cutscene events become bus messages or a camera path. Because _me
 * names the owner, setCharacter has to run before a combat event can have an effect.
 */
#include "world/characters/CharacterEvent.h"

#include <any>

#include "core/bus/MessagerMgr.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/scene/GameObject.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"

namespace {

constexpr const char* kFinished = "finished";

}  // namespace

void CharacterEvent::attachTo(Character& character, host::GameObject& model) {
    const bool acts = dynamic_cast<Player*>(&character) || dynamic_cast<Monster*>(&character) ||
                      dynamic_cast<Knight*>(&character) ||
                      (character.characterVo && character.characterVo->type == RoleType::STORY_ROLE);
    // A receiver already on the model keeps the character it points at; it is not pointed at the
    // new one here.
    if (!acts || model.GetComponent<CharacterEvent>()) return;
    model.AddComponent<CharacterEvent>().setCharacter(&character);
}

void CharacterEvent::setCharacter(Character* character) { _me = character; }

void CharacterEvent::OnAnimationEvent(const host::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "actionEventHandler") {
        actionEventHandler(event);
    } else if (name == "storyQte") {
        storyQte(event.intParameter);
    } else if (name == "cameraPath") {
        cameraPath(event.stringParameter);
    }
    // zoomIn, zoomOut, blur, shake, drawGhost, effect, showTrail and hideTrail do nothing here.
}

void CharacterEvent::actionEventHandler(const host::AnimationEvent& event) {
    // The handle is read anew for each event, since a clip can play on after its character is
    // gone.
    Character* me = _me.Get();
    const WorldCombatSeams& combat = WorldCombatSeams::Instance();
    // Without action combat the character has no action controller to hand the event to.
    if (!me || me->hasDestroyed) return;
    combat.processActionEvent(*me, event);
}

void CharacterEvent::storyQte(int number) {
    if (!SharedFactsSeams::PlayingCG()) return;
    MsgArgs args;
    args.paramList.emplace_back(number);
    MessagerMgr::getInstance().sendMessage(std::any(this), "STORY_QTE", args);
}

void CharacterEvent::cameraPath(const std::string& name) {
    const WorldSeams& world = WorldSeams::Instance();
    if (!SharedFactsSeams::PlayingCG()) return;
    // The value "finished" moves the story on; another string is taken as the name of the path to
    // play.
    if (name == kFinished) {
        MessagerMgr::getInstance().sendMessage(std::any(this), "STORY_NEXT");
        return;
    }
    world.playCameraPath(name);
}
