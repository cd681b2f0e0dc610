#pragma once

#include "core/seam/Seam.h"

namespace host {
class Component;
class GameObject;
struct AnimationEvent;
}  // namespace host
class Character;

// What the world's characters ask of action combat, which is built above the world and fills these
// entries at start-up. While an entry is empty the characters behave as characters without a
// battle entity: none is made, nothing ticks and combat clip events are dropped.
struct WorldCombatSeams : SeamOwner<WorldCombatSeams> {
    // Adds the battle entity to a character's object while the factory builds it (the object is
    // still inactive); none: the character has no battle entity.
    Seam<host::Component*(host::GameObject& object, Character& character)> createCharacterWrap{
        this, "createCharacterWrap", Provider::Combat};
    // The character's model has loaded: its entity makes its action and battle controllers.
    Seam<void(Character& character)> initCharacterWrap{this, "initCharacterWrap", Provider::Combat};
    // The Battle status's tick of the running action.
    Seam<void(Character& character)> tickRunningAction{this, "tickRunningAction", Provider::Combat};
    // A combat event of the model's clips for the running action.
    Seam<void(Character& character, const host::AnimationEvent& event)> processActionEvent{
        this, "processActionEvent", Provider::Combat};
    // The character is disposed: its entity lets go of its controllers and effects.
    Seam<void(Character& character)> disposeCharacterWrap{this, "disposeCharacterWrap", Provider::Combat};
    // The character left the Battle status: its action controller ends the running action and
    // blends to the idle over the seconds.
    Seam<void(Character& character, float blendTime)> exitBattleState{this, "exitBattleState",
                                                                      Provider::Combat};
    // A stop ordered while the character is in the Battle status: its battle controller decides what
    // it means (the flag: the hero's own stop, reported to the server). Absent: nothing changes.
    Seam<void(Character& character, bool isSyn)> onRunStop{this, "onRunStop", Provider::Combat};
};
