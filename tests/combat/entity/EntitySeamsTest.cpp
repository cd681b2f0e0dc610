// The world's combat seams reach the battle entities once combat has started up.

#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/EntitySeams.h"
#include "tests/combat/entity/EntityFixture.h"
#include "world/HeroSeams.h"
#include "world/PlayerSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/HeroTest.h"

namespace {

class EntitySeamsTest : public EntityTest {
protected:
    // The base constructor resets the combat seams, so the installation has to come after it, as
    // it does in a derived constructor.
    EntitySeamsTest() { InstallEntitySeams(); }
};

TEST_F(EntitySeamsTest, TheFactoryHangsAnEntityOnTheObjectThatLivesWithIt) {
    // Make is used instead of Fighter because Fighter would already attach a wrap, and here the
    // seam must create it.
    Monster& monster = Make<Monster>(RoleType::MONSTER, glm::vec3(0, 0, 0), 9001);
    host::Component* made = WorldCombatSeams::Instance().createCharacterWrap(monster.GetGameObject(), monster);
    auto* wrap = dynamic_cast<CharacterWrap*>(made);
    ASSERT_NE(wrap, nullptr);
    EXPECT_EQ(wrap->actor(), &monster);
    EXPECT_EQ(wrap->BatCtrl(), nullptr);
    // initCharacterWrap is given only the character, so the new component is stored in its slot
    // before the call. The battle controller is null until then and present afterwards.
    monster.characterWrap = made;
    WorldCombatSeams::Instance().initCharacterWrap(monster);
    EXPECT_NE(wrap->BatCtrl(), nullptr);
    // A handle can be asked whether its object still exists. The raw wrap pointer could not be
    // tested after the destruction.
    const host::Handle<CharacterWrap> held(wrap);
    host::Engine::Destroy(monster.GetGameObject());
    Frame();
    EXPECT_FALSE(held);
}

TEST_F(EntitySeamsTest, TheHerosQuestionsAreAnsweredByItsBattleController) {
    Hero& hero = TheHero();
    const HeroSeams& sources = HeroSeams::Instance();
    EXPECT_FALSE(sources.CanInterruptAct(hero));
    EXPECT_FALSE(sources.moveInAct());
    EXPECT_TRUE(sources.canRun());
    // The bans are added one at a time to tell the two answers apart: notMove alone turns
    // moveInAct true but leaves CanInterruptAct false, which turns true only when notSpell joins
    // it.
    Ctrl(hero).SetAbunormal(AbnormalType::notMove, true);
    EXPECT_TRUE(sources.moveInAct());
    EXPECT_FALSE(sources.CanInterruptAct(hero));
    Ctrl(hero).SetAbunormal(AbnormalType::notSpell, true);
    EXPECT_TRUE(sources.CanInterruptAct(hero));
}

TEST_F(EntitySeamsTest, ANewModelRebuildsAPlayersControllers) {
    Player& player = Fighter<Player>(8001, glm::vec3(0, 0, 0), RoleType::PLAYER);
    // The old controller carries a mark a new one starts without; its address alone says nothing,
    // since the allocator may hand the freed block straight to the new one.
    Wrap(player).BatCtrl()->inFollowOtherMoving = true;
    // Counts the effects in the global list that belong to this player's wrap, so effects of other
    // owners do not disturb the result.
    const auto owned = [&player] {
        int count = 0;
        for (const EffectCache* effect : EffectHelper::AllEffects())
            if (effect->owner == &Wrap(player)) ++count;
        return count;
    };
    Wrap(player).BatCtrl()->CommonOnHurtEffect("");
    // One owned effect must exist before the rebuild, or the zero expected afterwards would prove
    // nothing.
    ASSERT_EQ(owned(), 1);
    PlayerSeams::Instance().rebuildCombatWrap(player);
    // The controller is fetched again after the rebuild, since a pointer taken earlier would refer
    // to the old one.
    ASSERT_NE(Wrap(player).BatCtrl(), nullptr);
    EXPECT_FALSE(Wrap(player).BatCtrl()->inFollowOtherMoving);
    EXPECT_EQ(owned(), 0) << "the old model's hit effect is handed back";
    EXPECT_EQ(PlayerSeams::Instance().playingActionId(player), std::nullopt);
}

TEST_F(EntitySeamsTest, TheScenesTargetSelectionFillsTheHerosSlots) {
    Hero& hero = TheHero();
    Monster& monster = Fighter<Monster>(9001, glm::vec3(2, 0, 0));
    Character& bare = Make<Monster>(RoleType::MONSTER, glm::vec3(3, 0, 0), 9002);
    SceneSeams& scene = SceneSeams::Instance();
    // An empty optional means that there is no answer, because this character has no entity. The
    // monster with an entity gets a definite false, and the two do not compare equal.
    EXPECT_EQ(scene.isEnemy(bare), std::nullopt);
    EXPECT_EQ(scene.isEnemy(monster), false);
    scene.setBattleTarget(&monster, false);
    // With false as second argument the target lands in slot 1, and a null target empties that
    // same slot. The assertion guards the dereference that follows.
    ASSERT_TRUE(Wrap(hero).Targets()[1]);
    EXPECT_EQ(Wrap(hero).Targets()[1]->id, 9001);
    scene.setBattleTarget(nullptr, false);
    EXPECT_FALSE(Wrap(hero).Targets()[1]);
    EXPECT_FALSE(scene.showFriendSelectFrame(bare, 1, 5));
}

TEST_F(EntitySeamsTest, RunStopsAndLeavingBattleReachTheController) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    Frame();
    BatController& ctrl = Ctrl(monster);
    std::vector<std::string> calls;
    BattleMoveState run(BattleMoveStatus::run);
    // The callback is set before the state is assigned into moveStates, so the stored entry
    // carries it.
    run.EndCallback = [&calls] { calls.push_back("run.end"); };
    ctrl.moveStates[BattleMoveStatus::run] = run;
    ctrl.ChangeMoveStatus(BattleMoveStatus::run);
    // The status passes through Battle first, so that the change to IDLE is a departure from
    // battle. That departure must end the run and call its end callback exactly once.
    monster.fms->changeStatus(CharacterStatusType::Battle, false);
    monster.fms->changeStatus(CharacterStatusType::IDLE, false);
    EXPECT_EQ(ctrl.battleMoveStatus, BattleMoveStatus::none);
    EXPECT_EQ(calls, std::vector<std::string>{"run.end"});
}

#if CLIENT_DEV_TOOLS
TEST_F(EntitySeamsTest, TheTestHeroGetsAnEntityThatPlaysItsOwnInput) {
    HeroTest& test = Make<HeroTest>(RoleType::PLAYER, glm::vec3(0, 0, 0), 8100);
    HeroTestSeams::Instance().createCharacterWrap(test, 3);
    // Wrap dereferences its cast unchecked, so the test stops here if the seam left no entity in
    // the slot.
    ASSERT_NE(dynamic_cast<CharacterWrap*>(test.characterWrap.Get()), nullptr);
    EXPECT_EQ(Wrap(test).ActCfgId(), 3);
    EXPECT_NE(Ctrl(test).localCtrl(), nullptr);
}
#endif

}  // namespace
