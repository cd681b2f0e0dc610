#pragma once

#include <functional>

#include "base/singleton/Singleton.h"

namespace host {
class Component;
class GameObject;
struct AnimationEvent;
}  // namespace host
class Character;

// What the world's characters ask of action combat, which is built above the world and fills these
// entries at start-up. While an entry is empty the characters behave as characters without a
// battle entity: none is made, nothing ticks and combat clip events are dropped.
struct CombatSeam : public Singleton<CombatSeam> {
    // Adds the battle entity to a character's object while the factory builds it (the object is
    // still inactive); none: the character has no battle entity.
    std::function<host::Component*(host::GameObject& object, Character& character)> createCharacterWrap;
    // The character's model has loaded: its entity makes its action and battle controllers.
    std::function<void(Character& character)> initCharacterWrap;
    // The entity's per-frame update, after the status machine, with the frame's time. Combat's
    // entity is a component of the character's object and ticks in the engine's frame by itself,
    // so combat leaves this empty.
    std::function<void(Character& character, float deltaTime)> updateCharacterWrap;
    // The Battle status's tick of the running action.
    std::function<void(Character& character)> tickRunningAction;
    // A combat event of the model's clips for the running action.
    std::function<void(Character& character, const host::AnimationEvent& event)> processActionEvent;
    // The character is disposed: its entity lets go of its controllers and effects.
    std::function<void(Character& character)> disposeCharacterWrap;
    // The character left the Battle status: its action controller ends the running action and
    // blends to the idle over the seconds.
    std::function<void(Character& character, float blendTime)> exitBattleState;
    // A stop ordered while the character is in the Battle status: its battle controller decides what
    // it means (the flag: the hero's own stop, reported to the server). Absent: nothing changes.
    std::function<void(Character& character, bool isSyn)> onRunStop;
};
