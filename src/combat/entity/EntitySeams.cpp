/*
 * Connects world code to combat by storing lambdas in the seam singletons, so the world reaches
 * battle entities through function slots. A lambda that is given a character goes from its
 * characterWrap handle to the CharacterWrap, then to the action or battle controller; the ones
 * about the hero's movement and target selection start from the leader instead. An entity exists
 * before Init gives it controllers, so a wrap with null controllers is a normal state here. Where
 * a link of that chain is absent, the lookups fall back to doing nothing or to a default answer
 * chosen for the question.
 */
#include "combat/entity/EntitySeams.h"

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "host/scene/GameObject.h"
#include "world/FrameClock.h"
#include "world/HeroSeams.h"
#include "world/PlayerSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#if CLIENT_DEV_TOOLS
#include "world/characters/HeroTest.h"
#endif

namespace {

// The handle gives a plain component, so a cast is needed to reach the combat side. dynamic_cast
// passes null through, so an empty handle and a component of another type both come out as null,
// and callers need one test.
CharacterWrap* WrapOf(Character& character) {
    return dynamic_cast<CharacterWrap*>(character.characterWrap.Get());
}

// Null has two causes: the character has no wrap, or its wrap has not been through Init yet.
BatController* BattleOf(Character& character) {
    CharacterWrap* wrap = WrapOf(character);
    return wrap ? wrap->BatCtrl() : nullptr;
}

BatController* HeroBattle() {
    IEntityChar* leader = ActBatSysUtils::Leader();
    return leader ? leader->BatCtrl() : nullptr;
}

}  // namespace

// The lambdas capture nothing and look up entities when called, so this can run before any
// character or leader exists.
void InstallEntitySeams() {
    WorldCombatSeams& seam = WorldCombatSeams::Instance();
    // The -1 makes the entity take the configuration id of the record's model. The lambda returns
    // the component without setting characterWrap, and WrapOf finds the entity only once that
    // handle is set.
    seam.createCharacterWrap = [](host::GameObject& object, Character& character) -> host::Component* {
        return &object.AddComponent<CharacterWrap>(character, -1);
    };
    // Asks for remote control whoever the character is; Init itself gives the hero its own input,
    // so no hero test is needed here.
    seam.initCharacterWrap = [](Character& character) {
        if (CharacterWrap* wrap = WrapOf(character)) wrap->Init(false, true);
    };
    seam.tickRunningAction = [](Character& character) {
        CharacterWrap* wrap = WrapOf(character);
        if (ActController* act = wrap ? wrap->ActCtrl() : nullptr) act->TickAction(FrameClock::Delta());
    };
    seam.processActionEvent = [](Character& character, const host::AnimationEvent& event) {
        CharacterWrap* wrap = WrapOf(character);
        if (ActController* act = wrap ? wrap->ActCtrl() : nullptr) act->ProcessEvents(event);
    };
    seam.disposeCharacterWrap = [](Character& character) {
        if (CharacterWrap* wrap = WrapOf(character)) wrap->Dispose();
    };
    seam.exitBattleState = [](Character& character, float blendTime) {
        CharacterWrap* wrap = WrapOf(character);
        if (ActController* act = wrap ? wrap->ActCtrl() : nullptr) act->OnExitBattleState(blendTime);
    };
    seam.onRunStop = [](Character& character, bool isSyn) {
        if (BatController* battle = BattleOf(character)) battle->OnRunStop(isSyn);
    };

    HeroSeams& hero = HeroSeams::Instance();
    hero.canInterruptAct = [](Hero& h) {
        CharacterWrap* wrap = WrapOf(h);
        return wrap && wrap->CanInterruptAct();
    };
    // Without a battle controller the answer is no: moving during an action needs a controller to
    // allow it.
    hero.moveInAct = [] {
        BatController* battle = HeroBattle();
        return battle && battle->MoveInAct(false);
    };
    // The default is the reverse of moveInAct: with no leader or no controller the hero may run,
    // so absent combat does not pin it in place.
    hero.canRun = [] {
        BatController* battle = HeroBattle();
        return !battle || battle->CanRun();
    };

    PlayerSeams& players = PlayerSeams::Instance();
    // An empty result covers no wrap, no controller and no current action alike, which keeps
    // "nothing is playing" distinct from any action id, 0 included.
    players.playingActionId = [](Character& character) -> std::optional<std::int32_t> {
        CharacterWrap* wrap = WrapOf(character);
        ActController* act = wrap ? wrap->ActCtrl() : nullptr;
        if (!act || !act->curAction) return std::nullopt;
        return static_cast<std::int32_t>(act->curAction->actionId);
    };
    players.hideBuffEffects = [](Character& character, bool hide) {
        if (BatController* battle = BattleOf(character)) battle->HideBuffEffects(hide);
    };
    // Runs Init again on the wrap the character already has; no second component is added to the
    // object.
    players.rebuildCombatWrap = [](Character& character) {
        if (CharacterWrap* wrap = WrapOf(character)) wrap->Init(false, true);
    };

    SceneSeams& scene = SceneSeams::Instance();
    // Empty means the character has no battle entity, so the caller can tell "unknown" from "not
    // an enemy".
    scene.isEnemy = [](Character& character) -> std::optional<bool> {
        CharacterWrap* wrap = WrapOf(character);
        if (!wrap) return std::nullopt;
        return wrap->isEnemy();
    };
    scene.showFriendSelectFrame = [](Character& character, std::int32_t sourceUid, std::int32_t careerId) {
        CharacterWrap* wrap = WrapOf(character);
        return wrap && wrap->ShowFriendSelectFrame(sourceUid, careerId);
    };
    scene.setBattleTarget = [](Character* character, bool isFriend) {
        auto* leader = dynamic_cast<CharacterWrap*>(ActBatSysUtils::Leader());
        if (!leader) return;
        // A null character clears one slot and leaves the other: isFriend false empties slot 1,
        // the enemy target, while a friend target in slot 0 stays.
        if (!character) {
            leader->Targets()[isFriend ? 0 : 1].reset();
            return;
        }
        leader->SetBattleTarget(character, isFriend);
    };

    // A move the battle controller refuses does not start; a character without one moves.
    WorldSeams::Instance().battleMoveToPoint = [](Character& character, const glm::vec3& target) {
        BatController* battle = BattleOf(character);
        return !battle || battle->MoveToPoint(target, false);
    };

#if CLIENT_DEV_TOOLS
    HeroTestSeams& test = HeroTestSeams::Instance();
    test.addToCharacterList = [](HeroTest& hero) { ActBatSysUtils::AddToCharactorList(hero); };
    // Unlike the factory's createCharacterWrap, this one sets the handle itself, and does so
    // before Init, so anything that looks up the wrap during Init can find it. The arguments ask
    // for own control and no remote control.
    test.createCharacterWrap = [](HeroTest& hero, std::int32_t cfgId) {
        auto& wrap = hero.GetGameObject().AddComponent<CharacterWrap>(hero, cfgId);
        hero.characterWrap = &wrap;
        wrap.Init(true, false);
    };
#endif
}
