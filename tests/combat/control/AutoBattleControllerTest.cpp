// The hero's automatic battle on a hero with its real battle entity and local control: what it
// chooses, when it attacks at once and when it walks, the cycle's ends, the map-point walk of
// dungeons, the search while following a captain, and the automatic AI state it uses for that.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "combat/control/AutoBattleController.h"
#include "combat/control/AutoBattleSeams.h"
#include "combat/control/LocalCtrl.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillItem.h"
#include "core/records/ScenePo.h"
#include "tests/combat/message/TableBundle.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/HeroFixture.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Monster.h"

namespace {

using State = AutoBattleController::AutoBattleSubState;

constexpr std::int32_t kConfig = 9100;
constexpr std::int32_t kBaseAttack = 20101;
constexpr std::int32_t kSkill = 20201;
constexpr std::int32_t kUnboundSkill = 20999;
constexpr std::int32_t kScene = 5001;
const glm::vec3 kHeroAt(-6, 0, -6);

// The hero of one model: a base attack (atk01) and one skill (jineng01), both hitting the nearest
// monster, on the open ground south of the test map's hole.
class AutoBattleTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameCDMgr::Instance();
    }
    void TearDown() override {
        AutoBattleSeams::ResetForTests();
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
        HeroFixture::TearDown();
    }

    static BallisticData NearestMonster() {
        BallisticData ballistic;
        ballistic.moveSpeed = -1;
        ballistic.life = 500;
        ballistic.hitMaxCount = 1;
        ballistic.onEffectTargetType = IdentityType::monster;
        ballistic.selectTargetType = SkillSelectAI::minDisTarget;
        return ballistic;
    }
    static void Configure(std::int32_t baseRange) {
        auto attacks = std::make_shared<AttackConfig>();
        for (std::int32_t id : {kBaseAttack, kSkill}) {
            AttackData attack;
            attack.skillId = id;
            attack.ballistic.push_back(NearestMonster());
            attacks->attacks.push_back(std::move(attack));
        }
        AttackConfig::SetCurrent(attacks);
        auto actions = std::make_shared<ActionConfig>();
        actions->roleId = kConfig;
        ActionData base;
        base.actionId = ActionID::atk01;
        base.range = baseRange;
        base.bindAttacks.push_back(BindAttackInfo{1, kBaseAttack, 0, "", {}});
        ActionData skill;
        skill.actionId = ActionID::jineng01;
        skill.range = 800;
        skill.bindAttacks.push_back(BindAttackInfo{2, kSkill, 0, "", {}});
        actions->datas = {base, skill};
        ActionConfig::SetCfg(kConfig, actions);
    }

    // The hero with its entity and controllers, facing +x, and its automatic battle made.
    AutoBattleController& Auto(std::int32_t baseRange = 600) {
        Configure(baseRange);
        Hero& made = MakeHero(kHeroAt, 90);
        controller->setHero(&made);
        Frame(1);
        CharacterWrap& entity = made.GetGameObject().AddComponent<CharacterWrap>(made, kConfig);
        made.characterWrap = host::Handle<host::Component>(&entity);
        entity.Init(true, false);
        heroEntity = &entity;
        local = entity.BatCtrl()->localCtrl();
        local->StartAutoAttack();
        return *local->autoBattleCtrl();
    }
    CharacterWrap& MonsterAt(glm::vec3 at, std::int32_t id = 9001) {
        Monster& monster = Make<Monster>(RoleType::MONSTER, at, id);
        controller->addCharacter(monster);
        CharacterWrap& entity = monster.GetGameObject().AddComponent<CharacterWrap>(monster, 0);
        monster.characterWrap = host::Handle<host::Component>(&entity);
        entity.type(IdentityType::monster | IdentityType::boss);
        return entity;
    }
    // A dungeon whose monsters stand in groups: point 1 20 m north of the hero's start, point 2 5 m
    // east of it (two monsters averaged, a boss left out), point 3 14 m east; a group of priority 0
    // makes no point.
    TableBundle Dungeon() {
        ScenePo scene;
        scene.id = kScene;
        scene.type = 2;
        scene.isPresetMonster = 1;
        scene.searchDistance = 3000;
        SceneController::curScenePo = scene;
        controller->sceneDeployEntitiesPo.emplace();
        auto& records = controller->sceneDeployEntitiesPo->sceneDeployEntityRecordPoList.emplace();
        auto record = [&records](std::int32_t priority, std::int32_t monster, float x, float z) {
            SceneDeployEntityRecordPo r;
            r.priority = priority;
            r.monsterid = monster;
            r.x = x;
            r.z = z;
            records.push_back(r);
        };
        record(1, 301, -6, 14);
        record(2, 301, -2, -6);
        record(2, 301, 0, -6);
        record(2, 302, 30, 30);
        record(3, 301, 8, -6);
        record(0, 301, 50, 50);
        return TableBundle(std::vector<std::pair<std::string, std::string>>{
            {"NewMonster", R"(<?xml version="1.0" encoding="utf-8"?><RECORDS>)"
                           R"(<R id="301" monsterType="1"/><R id="302" monsterType="3"/></RECORDS>)"}});
    }
    Hero& TheHero() { return *controller->hero(); }
    int AiStatus() { return TheHero().aiFms->currentStatus(); }
    std::size_t Sent(std::int32_t id) {
        std::size_t count = 0;
        for (const auto& payload : loopback.UntilMarker([](std::int32_t) { return true; }))
            count += RealmReports::IdOf(payload) == id;
        return count;
    }
    std::vector<std::any> Raised(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const host::Notification& n : heard.Heard())
            if (n.Name() == name) bodies.push_back(n.Body());
        return bodies;
    }

    CharacterWrap* heroEntity = nullptr;
    LocalCtrl* local = nullptr;
    NotificationCapture heard{{"ROLE_SKILL_RELEASE", "ROLE_BATTLEFINISH"}};
};

TEST_F(AutoBattleTest, ALongRangeAttacksAtOnceWithinHalfItsSquaredRangeAndWalksBeyond) {
    struct Case {
        std::int32_t range;
        float distance;
        State state;
    };
    const Case cases[] = {
        // Range 6: within sqrt(0.5 x 36), about 4.24.
        {600, 4.2f, State::inBattle},
        {600, 4.3f, State::moveTo},
        // Range 4: the whole squared range.
        {400, 3.9f, State::inBattle},
        {400, 4.1f, State::moveTo},
    };
    for (const Case& c : cases) {
        AutoBattleController& battle = Auto(c.range);
        CharacterWrap& monster = MonsterAt(kHeroAt + glm::vec3(c.distance, 0, 0));
        Sent(18401);
        battle.Update(0.1f);
        EXPECT_EQ(battle.State(), c.state) << c.range << " at " << c.distance;
        ASSERT_NE(battle.WillSkill(), nullptr);
        EXPECT_EQ(battle.WillSkill()->key.attackId, kBaseAttack);
        EXPECT_TRUE(battle.IsAttackTurn());
        // Only the attack at once asks the server.
        EXPECT_EQ(Sent(18401), c.state == State::inBattle ? 1u : 0u) << c.range << " at " << c.distance;
        if (c.state == State::moveTo) {
            EXPECT_FALSE(battle.isWaypointMove);
        }
        controller->delCharacter(monster.Uid());
        controller->delCharacter(kHeroId);
        host::Engine::Destroy(monster.actor()->GetGameObject());
        host::Engine::Destroy(TheHero().GetGameObject());
        controller->setHero(nullptr);
        Frame(0);
    }
}

TEST_F(AutoBattleTest, AWalkEndsWithinHalfTheSquaredRangeAndThenAttacks) {
    AutoBattleController& battle = Auto(600);
    MonsterAt(kHeroAt + glm::vec3(6, 0, 0));
    battle.Update(0.1f);
    ASSERT_EQ(battle.State(), State::moveTo);
    EXPECT_EQ(TheHero().fms->currentStatus(), CharacterStatusType::MOVE);
    Sent(18401);
    // Still 4.3 away: the walk goes on.
    TheHero().GetTransform().SetPosition(kHeroAt + glm::vec3(1.7f, 0, 0));
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::moveTo);
    TheHero().GetTransform().SetPosition(kHeroAt + glm::vec3(1.9f, 0, 0));
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::inBattle);
    EXPECT_EQ(battle.CurTargetPos(), glm::vec3(0, 0, 0));
    EXPECT_EQ(Sent(18401), 1u);
}

TEST_F(AutoBattleTest, AMarkedSkillOffCoolDownComesFirstAndTheBaseAttackWhileItCools) {
    AutoBattleSeams& skills = AutoBattleSeams::Instance();
    seams.Set(skills.autoReleaseEquipedSkills, [] {
        return std::vector<std::int32_t>{kUnboundSkill, kSkill};
    });
    seams.Set(skills.skillCD, [](std::int32_t id) { return id == kSkill ? 5 : 0; });
    std::vector<std::pair<std::int32_t, std::int32_t>> cooled;
    seams.Set(skills.updateSkillCD, [&cooled](std::int32_t id, std::int32_t seconds) {
        cooled.emplace_back(id, seconds);
        GameCDMgr::Instance().startCDTimer(id, static_cast<float>(seconds), 0.1f);
    });
    seams.Set(skills.skillSlotId, [](std::int32_t id) { return id == kSkill ? 3 : 0; });

    AutoBattleController& battle = Auto(600);
    // The skill without a bound action is left out.
    EXPECT_EQ(battle.SkillSequence(), std::vector<ActionID>{ActionID::jineng01});
    EXPECT_EQ(battle.AttackSequence().size(), 1u);

    // No enemy in the scene: no skill is tried, the base attack searches.
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::searchFailed);
    EXPECT_TRUE(battle.IsAttackTurn());
    EXPECT_TRUE(cooled.empty());

    MonsterAt(kHeroAt + glm::vec3(3, 0, 0));
    battle.Update(0.1f);
    ASSERT_EQ(battle.State(), State::inBattle);
    EXPECT_FALSE(battle.IsAttackTurn());
    EXPECT_EQ(battle.WillSkill()->key.attackId, kSkill);
    EXPECT_EQ(cooled, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kSkill, 5}}));
    const std::vector<std::any> released = Raised("ROLE_SKILL_RELEASE");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(released[0]), 2);

    // The skill's action ends: the cycle chooses again, and the skill cools.
    ActState* action = heroEntity->ActCtrl()->GetActionById(static_cast<std::int32_t>(ActionID::jineng01));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(static_cast<bool>(action->onPlayFinish));
    action->PlayFinish();
    EXPECT_EQ(battle.State(), State::searchFailed);
    battle.Update(0.1f);
    EXPECT_TRUE(battle.IsAttackTurn());
    EXPECT_EQ(battle.WillSkill()->key.attackId, kBaseAttack);
}

TEST_F(AutoBattleTest, TwoTenthsOfASecondWithoutAnAttackOrSkillInBattleEndTheCycle) {
    AutoBattleController& battle = Auto(600);
    MonsterAt(kHeroAt + glm::vec3(3, 0, 0));
    battle.Update(0.1f);
    ASSERT_EQ(battle.State(), State::inBattle);
    ASSERT_NE(heroEntity->ActCtrl()->curAction, nullptr);
    EXPECT_EQ(heroEntity->ActCtrl()->curAction->actionId, ActionID::atk01);
    EXPECT_EQ(TheHero().fms->currentStatus(), CharacterStatusType::Battle);
    // The attack plays in the battle status: the cycle waits for its end.
    for (int i = 0; i < 5; ++i) battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::inBattle);

    heroEntity->ActCtrl()->curAction = nullptr;
    battle.Update(0.1f);
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::inBattle);
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::searchFailed);
}

TEST_F(AutoBattleTest, TheEndOfTheBaseAttackComboEndsTheCycle) {
    AutoBattleController& battle = Auto(600);
    MonsterAt(kHeroAt + glm::vec3(3, 0, 0));
    battle.Update(0.1f);
    ASSERT_EQ(battle.State(), State::inBattle);
    EXPECT_TRUE(heroEntity->ActCtrl()->autoPlayLink);
    ASSERT_TRUE(static_cast<bool>(local->onAttackFinish));
    local->onAttackFinish();
    EXPECT_EQ(battle.State(), State::searchFailed);
}

TEST_F(AutoBattleTest, AStopWhileAnActionPlaysRaisesBattleFinishWhenThatActionEnds) {
    AutoBattleController& battle = Auto(600);
    MonsterAt(kHeroAt + glm::vec3(3, 0, 0));
    battle.Update(0.1f);
    ActState* running = heroEntity->ActCtrl()->curAction;
    ASSERT_NE(running, nullptr);

    local->StopAutoAttack();
    EXPECT_FALSE(battle.Enabled());
    EXPECT_FALSE(heroEntity->ActCtrl()->autoPlayLink);
    EXPECT_FALSE(static_cast<bool>(local->onAttackFinish));
    EXPECT_EQ(battle.State(), State::searchFailed);
    EXPECT_TRUE(Raised("ROLE_BATTLEFINISH").empty());
    ASSERT_TRUE(static_cast<bool>(running->onPlayFinish));
    running->PlayFinish();
    EXPECT_EQ(Raised("ROLE_BATTLEFINISH").size(), 1u);
    EXPECT_FALSE(static_cast<bool>(running->onPlayFinish));

    // A stop with nothing running raises nothing, and a stopped battle does not tick.
    local->StartAutoAttack();
    heroEntity->ActCtrl()->curAction = nullptr;
    local->StopAutoAttack();
    battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::searchFailed);
    EXPECT_EQ(Raised("ROLE_BATTLEFINISH").size(), 1u);
}

TEST_F(AutoBattleTest, EveryStartDismountsTheHeroAlsoTheOneASecondAfterTheJoystickLetsGo) {
    Auto(600);
    EXPECT_EQ(Sent(18304), 1u);
    local->SwitchAutoBattle(true);
    // Already running: no second start.
    EXPECT_EQ(Sent(18304), 0u);
    local->PauseAutoAttack();
    EXPECT_FALSE(local->autoBattleCtrl()->Enabled());
    local->Update(0.5f);
    EXPECT_EQ(Sent(18304), 0u);
    local->Update(0.5f);
    EXPECT_TRUE(local->autoBattleCtrl()->Enabled());
    EXPECT_EQ(Sent(18304), 1u);
}

TEST_F(AutoBattleTest, InADungeonThirteenFailedSearchesWalkToTheNearestMapPointThenOnward) {
    const TableBundle tables = Dungeon();
    AutoBattleController& battle = Auto(600);
    ASSERT_EQ(battle.MapPoints().size(), 3u);
    EXPECT_EQ(battle.MapPoints().at(2), glm::vec3(-1, 0, -6));
    for (int i = 1; i <= 12; ++i) battle.Update(0.1f);
    EXPECT_EQ(battle.SearchFailedCount(), 12);
    EXPECT_EQ(battle.State(), State::searchFailed);
    EXPECT_EQ(battle.MapPointIndex(), 0);

    battle.Update(0.1f);
    EXPECT_EQ(battle.SearchFailedCount(), 0);
    EXPECT_EQ(battle.MapPointIndex(), 2);
    EXPECT_EQ(battle.State(), State::moveTo);
    EXPECT_TRUE(battle.isWaypointMove);
    EXPECT_EQ(battle.CurTargetPos(), glm::vec3(-1, 0, -6));
    // The walk's first step is the world's; the hero is put back to keep the distances.
    TheHero().GetTransform().SetPosition(kHeroAt);

    // Half a second into a map walk the cycle searches again; nothing found, it goes on counting.
    for (int i = 0; i < 6; ++i) battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::searchFailed);
    EXPECT_EQ(battle.SearchFailedCount(), 1);
    // The next map walk goes to point 3; the index moves on only within 8 m of it.
    for (int i = 0; i < 13 && battle.State() == State::searchFailed; ++i) battle.Update(0.1f);
    EXPECT_EQ(battle.State(), State::moveTo);
    EXPECT_EQ(battle.CurTargetPos(), glm::vec3(8, 0, -6));
    EXPECT_EQ(battle.MapPointIndex(), 2);
    TheHero().GetTransform().SetPosition(glm::vec3(1, 0, -6));
    for (int i = 0; i < 6; ++i) battle.Update(0.1f);
    for (int i = 0; i < 13 && battle.State() == State::searchFailed; ++i) battle.Update(0.1f);
    EXPECT_EQ(battle.MapPointIndex(), 3);

    // A start in the same scene keeps the progress.
    local->StopAutoAttack();
    local->StartAutoAttack();
    EXPECT_EQ(battle.MapPointIndex(), 3);
    SceneController::curScenePo.reset();
}

TEST_F(AutoBattleTest, WhileFollowingACaptainTheSearchStaysNearAndItsMissesAreNotCounted) {
    TableBundle tables(std::vector<std::pair<std::string, std::string>>{
        {"SystemParam", R"(<?xml version="1.0" encoding="utf-8"?><RECORDS>)"
                        R"(<R id="116" param="300"/></RECORDS>)"}});
    struct Case {
        std::int32_t followUid;
        float distance;
        State state;
        int aiAfterChoice;
    };
    // A base attack of range 2: its own targeting reaches 3 m, so farther monsters need the
    // automatic battle's own search.
    const Case cases[] = {
        // Near search 20 m: the monster 10 m away is walked to.
        {0, 10, State::moveTo, AIStatusType::AI_PLAYER_IDLE},
        // Following: 300 x 0.015 = 4.5 m, so it is not found, and the miss is not counted.
        {kHeroId + 1, 10, State::searchFailed, AIStatusType::AI_PLAYER_AUTOBATTLE},
        {kHeroId + 1, 4, State::moveTo, AIStatusType::AI_PLAYER_AUTOBATTLE},
    };
    for (const Case& c : cases) {
        AutoBattleController& battle = Auto(200);
        CharacterWrap& monster = MonsterAt(kHeroAt + glm::vec3(c.distance, 0, 0));
        controller->folllowUid = c.followUid;
        battle.Update(0.1f);
        const std::string label = std::to_string(c.followUid) + " at " + std::to_string(c.distance);
        EXPECT_EQ(battle.State(), c.state) << label;
        EXPECT_EQ(battle.SearchFailedCount(), 0) << label;
        EXPECT_EQ(AiStatus(), c.aiAfterChoice) << label;
        if (c.state == State::moveTo) {
            EXPECT_TRUE(battle.isWaypointMove) << label;
        }
        if (c.state == State::searchFailed) {
            // Between two choices the automatic AI state goes back to idle.
            battle.Update(0.05f);
            EXPECT_EQ(AiStatus(), AIStatusType::AI_PLAYER_IDLE) << label;
        }
        controller->folllowUid = 0;
        controller->delCharacter(monster.Uid());
        controller->delCharacter(kHeroId);
        host::Engine::Destroy(monster.actor()->GetGameObject());
        host::Engine::Destroy(TheHero().GetGameObject());
        controller->setHero(nullptr);
        Frame(0);
    }
}

TEST_F(AutoBattleTest, TheAutomaticAiStateReturnsToIdleOnceTheFollowingHeroFights) {
    struct Case {
        std::int32_t followUid;
        int status;
        int ai;
    };
    const Case cases[] = {
        {kHeroId + 1, CharacterStatusType::Battle, AIStatusType::AI_PLAYER_IDLE},
        {kHeroId + 1, CharacterStatusType::IDLE, AIStatusType::AI_PLAYER_AUTOBATTLE},
        {0, CharacterStatusType::Battle, AIStatusType::AI_PLAYER_AUTOBATTLE},
    };
    Hero& hero = MakeHero(kHeroAt, 0);
    controller->setHero(&hero);
    for (const Case& c : cases) {
        controller->folllowUid = c.followUid;
        hero.fms->changeStatus(c.status, true);
        hero.aiFms->changeStatus(AIStatusType::AI_PLAYER_AUTOBATTLE, true);
        hero.aiFms->update();
        EXPECT_EQ(hero.aiFms->currentStatus(), c.ai) << c.followUid << " " << c.status;
    }
    controller->folllowUid = 0;
}

TEST_F(AutoBattleTest, TheFirstMapWalkTakesThePointWithinEightMetresFirstInOrderElseTheNearest) {
    struct Case {
        glm::vec3 hero;
        std::int32_t walkTo;
        std::int32_t index;
    };
    const Case cases[] = {
        {kHeroAt, 2, 2},
        // Point 3 is nearer, but point 2 comes first and lies within 8 m; and since the hero already
        // stands within 8 m of point 3, the walk's start counts it as reached.
        {glm::vec3(4, 0, -9), 2, 3},
        // None within 8 m: the nearest.
        {glm::vec3(-6, 0, 30), 1, 1},
        {glm::vec3(20, 0, -6), 3, 3},
    };
    for (const Case& c : cases) {
        const TableBundle tables = Dungeon();
        AutoBattleController& battle = Auto(600);
        TheHero().GetTransform().SetPosition(c.hero);
        for (int i = 0; i < 13; ++i) battle.Update(0.1f);
        EXPECT_EQ(battle.State(), State::moveTo) << c.hero.x << "," << c.hero.z;
        EXPECT_EQ(battle.CurTargetPos(), battle.MapPoints().at(c.walkTo)) << c.hero.x << "," << c.hero.z;
        EXPECT_EQ(battle.MapPointIndex(), c.index) << c.hero.x << "," << c.hero.z;
        controller->delCharacter(kHeroId);
        host::Engine::Destroy(TheHero().GetGameObject());
        controller->setHero(nullptr);
        Frame(0);
    }
    SceneController::curScenePo.reset();
}

}  // namespace
