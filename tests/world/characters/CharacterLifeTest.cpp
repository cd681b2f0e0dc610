// Hit points, death and disposal of world characters: the floating numbers by side, the boss bar's
// notifications, the hero's and the companion's reports, and how long each kind of body stays.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "assets/ResourcesMgr.h"
#include "core/records/NewMonsterPo.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Renderer.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/headbar/HeadBarFixture.h"
#include "tests/world/headbar/SaidLines.h"
#include "world/MonsterRows.h"
#include "world/SceneMoveSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldDump.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/effects/DissolveEffect.h"
#include "world/effects/MotionGhostEffect.h"

namespace {

constexpr std::int32_t kBossRow = 300003;
constexpr std::int32_t kWolfRow = 300001;

// Monsters here take their behaviour from the rows map, which the constructor fills before handing
// it to UseMonsterRows. Spoken lines, danger checks and bus notifications are gathered in members,
// so a test can compare what one change of hit points set off.
class CharacterLifeTest : public HeadBarTest {
protected:
    CharacterLifeTest() {
        rows[kBossRow].id = kBossRow;
        rows[kBossRow].subType = RoleType::MONSTER_BOSS;
        rows[kBossRow].talk = "2|还没完";
        rows[kWolfRow].id = kWolfRow;
        rows[kWolfRow].subType = RoleType::MONSTER_ORDINARY;
        // The row id carries the death expression: 400000 + 2 = 400002 is the row with expression
        // 2.
        for (int show : {0, 1, 2, 3}) rows[400000 + show].deathExpression = show;
        UseMonsterRows(rows);
        engine.AddFrameCallback([this] { said.Poll(); });
        seams.Set(SceneMoveSeams::Instance().updateDangerEffect, [this] { ++dangerChecks; });
    }
    ~CharacterLifeTest() override {
        SceneMoveSeams::ResetForTests();
        WorldCombatSeams::ResetForTests();
    }

    // The row should be one the constructor filled: indexing the map with an unknown id would add
    // an empty row and give the monster that. The bar is watched from here on, so the monster's
    // lines land in said.
    Monster& MakeMonster(std::int32_t id, std::int32_t row) {
        Monster& monster = Make<Monster>(RoleType::MONSTER, {2, 0, 2}, id, "monster");
        monster.characterVo->monsterTemplateId = row;
        monster.monsterPo = rows[row];
        said.Watch(Bar(monster));
        return monster;
    }
    // A body renderer under the character, as a loaded model brings one.
    static host::SkinnedMeshRenderer& GiveBody(Character& character) {
        auto& model = host::GameObject::Create("model", &character.GetGameObject());
        auto& body = model.AddComponent<host::SkinnedMeshRenderer>();
        // The death tests compare this shader name to tell whether a dissolve has taken over the
        // material yet.
        body.materials.push_back({"body", "Custom/Avatar", {}, {}, {}});
        body.localBounds.size = glm::vec3(1, 1.8f, 1);
        // Linking the model to the character is a separate step; being a child object does not set
        // this field.
        character.modelObj = &model;
        return body;
    }
    // Numbers from an earlier hit may still be in the layer, so a test with several hits compares
    // the count before and after.
    std::size_t InFlight() const { return layer->hurtNumberLayer->ChildCount(); }
    // Names come in the order heard, so comparing the whole list also checks which notification
    // came first and that no other captured one was sent.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : heard.Heard()) names.push_back(n.Name());
        return names;
    }

    std::map<std::int32_t, NewMonsterPo> rows;
    SaidLines said;
    int dangerChecks = 0;
    NotificationCapture heard{{"SHOW_BOSS_INFO_BAR", "UPDATE_BOSS_INFO_BAR", "ROLE_HP_UPDATE",
                               "PET_IN_BATTLE_HP_CHANGE", "HIDE_BOSS_INFO_BAR"}};
};

// The hit points passed differ from the change passed: 40 is written to the record although the
// change is 0. It is the change that decides whether bars, numbers, notifications and the danger
// check follow.
TEST_F(CharacterLifeTest, AChangeOfNothingOnlyWritesTheRecord) {
    Character& hero = Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Monster& boss = MakeMonster(30, kBossRow);
    // The boss's bar starts hidden, so that a bar opened by mistake would be noticed.
    Bar(boss).setHpBarIsShow(false);
    for (Character* character : {&hero, static_cast<Character*>(&boss)}) {
        const bool shown = Bar(*character).hpBarShown();
        character->changeHp(40, 0, kHeroId, 0);
        EXPECT_EQ(character->characterVo->batHp, 40);
        EXPECT_EQ(character->hurtTime, 0);
        EXPECT_EQ(Bar(*character).hpBarShown(), shown);
    }
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_EQ(dangerChecks, 0);
}

TEST_F(CharacterLifeTest, NumbersShowOnlyWhereTheHerosSideIsInvolved) {
    // The hero 1, its companion 2 and another player's companion 3 (led by 4), a stranger 5.
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& ownCompanion = Make(RoleType::KNIGHT, {1, 0, 0}, 2, "own");
    // The leader's id is what puts a companion on a side: 2 follows the hero, 3 follows player 4.
    ownCompanion.characterVo->leaderId = kHeroId;
    Character& otherCompanion = Make(RoleType::KNIGHT, {2, 0, 0}, 3, "other");
    otherCompanion.characterVo->leaderId = 4;
    Make(RoleType::PLAYER, {3, 0, 0}, 4, "leader");
    Make(RoleType::PLAYER, {4, 0, 0}, 5, "stranger");
    struct Case {
        const char* what;
        int victimType;
        std::int32_t victimLeader;
        std::int32_t victimHp;  // before the change, of 100
        std::int32_t sender;
        int change;
        std::size_t numbers;
    };
    // The same victim can give different results by causer: the hero's hit on another's companion
    // shows no number, the same hit by the hero's companion shows one. Healing a pet from 50 by 10
    // brings 60 of 100 and a number for the companion; at 100 the sum is capped to 100 and nothing
    // shows. Causer 77 is nobody in the scene.
    const Case cases[] = {
        {"the hero hits a wolf", RoleType::MONSTER, 0, 100, kHeroId, -10, 1},
        {"the hero's companion hits a wolf", RoleType::MONSTER, 0, 100, 2, -10, 1},
        {"a stranger hits a wolf", RoleType::MONSTER, 0, 100, 5, -10, 0},
        {"a wolf hit by an unknown causer", RoleType::MONSTER, 0, 100, 77, -10, 0},
        {"the hero hits another's companion", RoleType::KNIGHT, 4, 100, kHeroId, -10, 0},
        {"the hero's companion hits another's companion", RoleType::KNIGHT, 4, 100, 2, -10, 1},
        {"the hero heals a wounded pet", RoleType::PET, 0, 50, kHeroId, 10, 0},
        {"the hero's companion heals a wounded pet", RoleType::PET, 0, 50, 2, 10, 1},
        {"the hero's companion heals a pet at full", RoleType::PET, 0, 100, 2, 10, 0},
    };
    std::int32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character& victim = Make(c.victimType, {5, 0, 5}, ++id, "victim");
        victim.characterVo->leaderId = c.victimLeader;
        victim.characterVo->batHp = c.victimHp;
        // Taken before the change, so that only the numbers this case adds are counted, whatever
        // is left from the one before.
        const std::size_t before = InFlight();
        // A heal is judged at the hit points it brings: full after it shows nothing.
        victim.changeHp(std::min(100, c.victimHp + c.change), c.change, c.sender, 0);
        EXPECT_EQ(InFlight() - before, c.numbers);
        Frames(15);
    }
}

// The hero's report and danger check do not depend on a number being shown. A heal that ends at
// full and a wound from an unregistered causer both show none, yet each is reported.
TEST_F(CharacterLifeTest, AHealOfTheHeroAtFullShowsNothingButReportsItsHp) {
    Character& hero = Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    hero.changeHp(100, 20, kHeroId, 0);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ROLE_HP_UPDATE"}));
    EXPECT_EQ(dangerChecks, 1);
    // A wound is a number, a report and one more look at the danger edge.
    hero.changeHp(70, -30, 5, 0);
    EXPECT_EQ(InFlight(), 0u) << "the stranger is not in the scene's registry";
    // Once 5 is registered, the same wound of 30 produces a number: the causer has to be found in
    // the scene for one to show.
    Make(RoleType::PLAYER, {3, 0, 0}, 5, "stranger");
    hero.changeHp(40, -30, 5, 0);
    EXPECT_EQ(InFlight(), 1u);
    // One check for each of the three changes: the heal, the wound without a number and the wound
    // with one.
    EXPECT_EQ(dangerChecks, 3);
    EXPECT_EQ(hero.hurtTime, 0) << "the hero's own bar does not follow hits";
}

// Order matters here: the bar has to be opened before the update for it arrives. Whether it opens
// depends on who hit, while the update follows a hit by anyone.
TEST_F(CharacterLifeTest, ABossHitByTheHeroShowsItsBarBeforeTheUpdateWithTheOldHp) {
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Make(RoleType::PLAYER, {3, 0, 0}, 5, "stranger");
    Monster& boss = MakeMonster(30, kBossRow);
    boss.changeHp(60, -40, kHeroId, 0);
    ASSERT_EQ(Names(), (std::vector<std::string>{"SHOW_BOSS_INFO_BAR", "UPDATE_BOSS_INFO_BAR"}));
    EXPECT_EQ(std::any_cast<std::int32_t>(heard.Heard()[0].Body()), 30);
    // The body holds the boss's id and the hit points before the hit: the change of -40 leaves 60,
    // but 100 is sent.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(heard.Heard()[1].Body()),
              (std::vector<std::int32_t>{30, 100}));
    EXPECT_TRUE(said.empty()) << "60 % is not below half";
    // A stranger's hit updates the bar but does not open it.
    heard.ClearHeard();
    boss.changeHp(49, -11, 5, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"UPDATE_BOSS_INFO_BAR"}));
    EXPECT_EQ(said.size(), 1u) << "below half its line is evaluated";
    // A team mate's hit opens it too.
    seams.Set(HeadBarSeams::Instance().isTeamMember, [](std::int64_t roleId) { return roleId == 55; });
    // The team question is asked by role id and the hit names the scene id. The seam says yes to
    // 55 alone, so causer 6 counts as a mate only if its record is looked up first.
    Character& mate = Make(RoleType::PLAYER, {4, 0, 0}, 6, "mate");
    mate.characterVo->roleId = 55;
    heard.ClearHeard();
    boss.changeHp(45, -4, 6, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SHOW_BOSS_INFO_BAR", "UPDATE_BOSS_INFO_BAR"}));
    EXPECT_EQ(said.size(), 2u) << "and on every further change";
}

// The boss speaks strictly below half: 50 of 100 is silent and 49 speaks. Of 40 million, 30
// million is 75 % and silent, 19 million is 47.5 % and speaks. A maximum of 0 or below counts as
// no hit points left, so it speaks instead of dividing by it.
TEST_F(CharacterLifeTest, TheHalfOfABossIsReckonedIn64BitsAndNoMaximumCountsAsNothingLeft) {
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Monster& boss = MakeMonster(30, kBossRow);
    struct Case {
        std::int32_t hp;
        std::int32_t max;
        bool speaks;
    };
    // 30 M × 100 leaves the 32-bit range: a product in 32 bits would go negative and speak.
    for (const Case c : {Case{30000000, 40000000, false}, Case{19000000, 40000000, true},
                         Case{50, 100, false}, Case{49, 100, true}, Case{10, 0, true}, Case{10, -5, true}}) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.max));
        said.clear();
        // One above the new value, so the record agrees with the change of -1 that follows.
        boss.characterVo->batHp = c.hp + 1;
        boss.characterVo->batHpMax = c.max;
        boss.changeHp(c.hp, -1, kHeroId, 0);
        EXPECT_EQ(!said.empty(), c.speaks);
        Frames(60);
    }
}

// The report is a fraction, not a percentage: 30 million of 40 million gives 0.75 and 25 of 100
// gives 0.25. A maximum of 0 or -1 gives 0 in place of a quotient. A companion led by 4 reports
// nothing at all.
TEST_F(CharacterLifeTest, TheHerosCompanionReportsItsShareOfHpWhateverItsHeadBar) {
    struct Case {
        std::int32_t leader;
        std::int32_t hp;
        std::int32_t max;
        bool headBar;
        std::optional<float> reported;
    };
    const Case cases[] = {
        {kHeroId, 30000000, 40000000, true, 0.75f},
        {kHeroId, 25, 100, false, 0.25f},
        {kHeroId, 10, 0, true, 0.0f},
        {kHeroId, 10, -1, true, 0.0f},
        {4, 25, 100, true, std::nullopt},
    };
    std::int32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        Character& companion = Make(RoleType::KNIGHT, {1, 0, 0}, ++id, "companion");
        if (!c.headBar) {
            // Destroyed at once and the handle emptied, so the companion has no head bar when the
            // hit comes. Its report must not hang on the bar being there.
            host::Engine::DestroyImmediate(*companion.characterInfoBar);
            companion.characterInfoBar.Reset();
        }
        companion.characterVo->leaderId = c.leader;
        companion.characterVo->batHpMax = c.max;
        heard.ClearHeard();
        companion.changeHp(c.hp, -1, 5, 0);
        if (!c.reported) {
            EXPECT_TRUE(heard.Heard().empty());
            continue;
        }
        ASSERT_EQ(Names(), (std::vector<std::string>{"PET_IN_BATTLE_HP_CHANGE"}));
        EXPECT_FLOAT_EQ(std::any_cast<float>(heard.Heard()[0].Body()), *c.reported);
    }
}

TEST_F(CharacterLifeTest, AHitByTheHerosSideShowsAHiddenHpBarAndNotesTheTime) {
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Monster& wolf = MakeMonster(31, kWolfRow);
    Bar(wolf).setHpBarIsShow(false);
    // Time moves on before the hits, so that a noted time can be told from the 0 that means no
    // hit.
    Frame(1);
    wolf.changeHp(90, -10, 5, 0);
    EXPECT_FALSE(Bar(wolf).hpBarShown()) << "a stranger's hit";
    wolf.changeHp(80, -10, kHeroId, 0);
    EXPECT_TRUE(Bar(wolf).hpBarShown());
    EXPECT_GT(wolf.hurtTime, 0);
    // An ordinary monster hides it again five seconds after the last hit.
    Frames(49);
    EXPECT_TRUE(Bar(wolf).hpBarShown());
    Frames(3);
    EXPECT_FALSE(Bar(wolf).hpBarShown());
}

// Expression 3 lasts 5 s, 2 lasts 3.5 s, 1 lasts 2 s and 0 has no show at all. However long the
// body stays, the registry forgets the monster within the call to die.
TEST_F(CharacterLifeTest, DeathExpressionsDisposeAfterTheirShowAndLeaveTheRegistryAtOnce) {
    struct Case {
        int expression;
        double gone;  // seconds
    };
    std::int32_t id = 40;
    for (const Case c : {Case{3, 5}, Case{2, 3.5}, Case{1, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.expression);
        Monster& monster = MakeMonster(++id, 400000 + c.expression);
        host::SkinnedMeshRenderer& body = GiveBody(monster);
        Frame();
        // The handle turns empty when the object is really gone, which the reference could not
        // tell.
        host::Handle<Monster> handle(monster);
        monster.die();
        EXPECT_EQ(controller->getCharacter(id), nullptr) << "out of the registry at once";
        if (c.gone == 0) {
            // Disposal sets the flag within the call; the object itself goes with the next frame.
            EXPECT_TRUE(monster.hasDestroyed);
            Frame();
            EXPECT_FALSE(handle);
            continue;
        }
        double waited = 0;
        // Quarter-second steps stop one step short of the end: for 3.5 s the loop leaves at 3.25 s
        // with the body still expected. The half second after it reaches 3.75 s, so the removal is
        // pinned between the two.
        for (; waited + 0.25 < c.gone; waited += 0.25) {
            Frame(0.25);
            if (c.expression == 2 && waited + 0.25 < 1.5) {
                EXPECT_EQ(body.materials[0].shader, "Custom/Avatar") << "the dissolve waits 1.5 s";
            }
        }
        ASSERT_TRUE(handle) << "gone before " << c.gone;
        if (c.expression == 2) {
            EXPECT_EQ(body.materials[0].shader, "Unlit/DissolveVF");
            EXPECT_EQ(host::MaterialProperties::DissolveTexture(body.materials[0]), "Image/DissolveTex");
            EXPECT_NE(body.GetGameObject().GetComponent<DissolveEffect>(), nullptr);
        }
        if (c.expression == 3) {
            EXPECT_LT(monster.Trans().Position().y, -1.0f) << "sunk on the way";
        }
        Frame(0.5);
        // One more frame for a destruction requested during the last one to take effect.
        Frame();
        EXPECT_FALSE(handle) << "still there after " << c.gone;
    }
}

// The same expression 2 lasts 3.5 s with the controller present. Without it no dissolve can run,
// and the body falls back to the plain 2 s: still there after 1.9 s, gone after 2.1 s.
TEST_F(CharacterLifeTest, WithoutTheTweenControllerADissolvingBodyGoesAfterTwoSeconds) {
    Monster& monster = MakeMonster(41, 400002);
    host::SkinnedMeshRenderer& body = GiveBody(monster);
    host::Engine::Destroy(*TweenEffectController::instance());
    // Destroy takes effect with a frame, so the instance is checked only after one, and before the
    // death that depends on its absence.
    Frame();
    ASSERT_EQ(TweenEffectController::instance(), nullptr);
    host::Handle<Monster> handle(monster);
    monster.die();
    Frames(19);
    ASSERT_TRUE(handle);
    EXPECT_EQ(body.materials[0].shader, "Custom/Avatar") << "no dissolve";
    Frames(2);
    EXPECT_FALSE(handle);
}

// The kinds fall into three groups: bodies that stay and remain registered, a gather object
// disposed within the call, and the rest, which leave the registry at once and the world after 2
// s. A robot goes by its row: death 0 keeps the body, 1 does not.
TEST_F(CharacterLifeTest, BodiesStayOrGoByKind) {
    struct Case {
        const char* what;
        int type;
        std::optional<std::int32_t> robotDeath;  // a Robot of that row's death
        double gone;                             // seconds; -1 stays
    };
    const Case cases[] = {
        {"a player", RoleType::PLAYER, std::nullopt, -1},
        {"a robot whose row keeps the body", RoleType::ROBOT, 0, -1},
        {"a robot whose row does not", RoleType::ROBOT, 1, 2},
        {"a gather object", RoleType::CHEST, std::nullopt, 0},
        {"a companion", RoleType::KNIGHT, std::nullopt, 2},
        {"an npc", RoleType::NPC, std::nullopt, 2},
    };
    std::int32_t id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character* made = nullptr;
        // The class has to fit the kind: a robot's row sits in a field that only the Robot built
        // here is given, while the remaining kinds are plain characters.
        if (c.robotDeath) {
            Robot& robot = Make<Robot>(c.type, {3, 0, 3}, ++id);
            robot.robotPo.death = *c.robotDeath;
            made = &robot;
        } else if (c.type == RoleType::PLAYER) {
            made = &Make<Player>(c.type, {3, 0, 3}, ++id);
        } else {
            made = &Make(c.type, {3, 0, 3}, ++id);
        }
        Frame();
        host::Handle<Character> handle(made);
        CharacterInfoBar& bar = Bar(*made);
        made->die();
        // Read before the next frame, since after it the disposed kinds may have no bar left to
        // ask.
        EXPECT_FALSE(bar.hpBarShown()) << "hidden before anything else goes";
        if (c.gone < 0) {
            // Ten seconds, well past the 2 s after which other bodies go.
            Frames(100);
            ASSERT_TRUE(handle);
            EXPECT_FALSE(made->hasDestroyed);
            EXPECT_EQ(controller->getCharacter(id), made) << "still registered";
            continue;
        }
        EXPECT_EQ(controller->getCharacter(id), nullptr);
        if (c.gone == 0) {
            EXPECT_TRUE(made->hasDestroyed);
            Frame();
            EXPECT_FALSE(handle);
            continue;
        }
        // For 2 s this runs 19 frames, 1.9 s, with the body still there; two more pass the limit
        // at 2.1 s.
        Frames(static_cast<int>(c.gone * 10) - 1);
        EXPECT_TRUE(handle);
        Frames(2);
        EXPECT_FALSE(handle);
    }
}

TEST_F(CharacterLifeTest, DisposalEmptiesTheMachinesStopsTheGhostAndLetsTheBattleEntityGo) {
    std::vector<std::int32_t> released;
    seams.Set(WorldCombatSeams::Instance().disposeCharacterWrap,
              [&released](Character& character) { released.push_back(character.characterVo->id); });
    Monster& boss = MakeMonster(70, kBossRow);
    GiveBody(boss);
    boss.playGhost(0.2f, 0.1f, glm::vec4(1, 0, 0, 1));
    Frames(3);
    // The ghost has to be drawing beforehand, or finding it stopped after the disposal would prove
    // nothing.
    ASSERT_TRUE(boss.motionGhostEffect && boss.motionGhostEffect->drawing());
    host::Handle<host::GameObject> bar(boss.characterInfoBar);
    boss.dispose();
    EXPECT_TRUE(boss.hasDestroyed);
    EXPECT_FALSE(boss.motionGhostEffect->drawing());
    // A state that can no longer be looked up shows that the machine was emptied.
    EXPECT_EQ(boss.fms->getStatus(CharacterStatusType::IDLE), nullptr);
    // A second disposal changes nothing more.
    boss.dispose();
    // Two disposals, yet one release and one hidden bar: the second call must return without
    // repeating them.
    EXPECT_EQ(released, (std::vector<std::int32_t>{70}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HIDE_BOSS_INFO_BAR"}));
    Frame();
    EXPECT_FALSE(bar);
}

}  // namespace

namespace {

TEST_F(CharacterLifeTest, TheShadowLiesFlatJustAboveTheGroundAndShowsOnlyWithTheCharacter) {
    ResourcesMgr::getInstance().addTemplate(
        150003, std::make_shared<host::TextAsset>(host::TextAsset{"shadow", R"({"name": "shadow"})"}));
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        Character& character = Make(RoleType::MONSTER, {2, 0, 2}, visible ? 81 : 82);
        // Set before the shadow is requested, because the shadow arrives frames later and takes
        // its visibility from the character.
        character.visibel = visible;
        character.addRoleShadow();
        Frames(3);
        ASSERT_TRUE(character.shadow);
        const host::Transform& shadow = character.shadow->GetTransform();
        EXPECT_EQ(character.shadow->Parent(), &character.GetGameObject());
        EXPECT_NEAR(glm::distance(shadow.LocalPosition(), glm::vec3(0, 0.02f, 0)), 0, 1e-5f);
        // Angles are read back in the range 0 to 360, so -90 appears as 270.
        EXPECT_NEAR(shadow.LocalEulerAngles().x, 270, 0.01f) << "-90 about x";
        EXPECT_EQ(character.shadow->ActiveSelf(), visible);
    }
    ResourcesMgr::ResetForTests();
}

TEST_F(CharacterLifeTest, TheDustWaitsHiddenUnderTheCharacterAndALateOneFindsNobody) {
    ResourcesMgr::getInstance().addTemplate(
        90051, std::make_shared<host::TextAsset>(host::TextAsset{"dust", R"({"name": "dust"})"}));
    Character& character = Make(RoleType::MONSTER, {2, 0, 2}, 83);
    character.addDustEffect(90051);
    Character& gone = Make(RoleType::MONSTER, {3, 0, 3}, 84);
    gone.addDustEffect(90051);
    // Disposed while its dust is still loading, so the load completes for a character that can no
    // longer take the copy.
    gone.dispose();
    Frames(3);
    ASSERT_TRUE(character.dustEffect);
    EXPECT_EQ(character.dustEffect->Parent(), &character.GetGameObject());
    EXPECT_EQ(character.dustEffect->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(character.dustEffect->ActiveSelf());
    EXPECT_EQ(host::GameObject::Find("dust"), nullptr) << "the disposed character's copy is not kept";
    ResourcesMgr::ResetForTests();
}

TEST_F(CharacterLifeTest, HidingFollowsTheRecordEvenWhenTheFlagAlreadySaidHidden) {
    Character& shown = Make(RoleType::PLAYER, {2, 0, 2}, 85);
    shown.checkHide();
    EXPECT_TRUE(shown.visibel) << "a record without the flag changes nothing";
    EXPECT_TRUE(shown.characterInfoBar->ActiveSelf());
    Character& hidden = Make(RoleType::PLAYER, {3, 0, 3}, 86);
    // The record's isHide is the wish and visibel the state. With both already saying hidden, a
    // check that acted only on a difference would leave the bar showing.
    hidden.characterVo->isHide = true;
    // Marked hidden before, yet its bar still shows: the check hides it all the same.
    hidden.visibel = false;
    hidden.checkHide();
    EXPECT_FALSE(hidden.visibel);
    EXPECT_FALSE(hidden.characterInfoBar->ActiveSelf());
}

TEST_F(CharacterLifeTest, TheWorldDumpNamesTheEffectsRunningOnACharacter) {
    Monster& monster = MakeMonster(87, kWolfRow);
    GiveBody(monster);
    // Cuts one character's line out of the dump. The space after 87 keeps an id such as 870 from
    // matching, and a character not in the dump gives an empty string, which fails the searches
    // below.
    const auto line = [] {
        std::ostringstream out;
        WorldDump::Write(out);
        const std::string text = out.str();
        const std::size_t at = text.find("character 87 ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_NE(line().find(" effects=none"), std::string::npos) << line();
    monster.setAlphaEffect(true);
    monster.playGhost(0.2f, 0.1f, glm::vec4(0, 0, 1, 1));
    Frames(2);
    EXPECT_NE(line().find(" effects=ModelAlphaEffect,MotionGhostEffect"), std::string::npos) << line();
    monster.playDissolveEffect();
    // Stopping ends new ghosts, but those already drawn need time to fade, so the effect may still
    // be listed for a while. After 20 frames, 2 s, the dissolve follows the alpha effect directly
    // in the list, with no ghost entry between them.
    monster.stopGhost();
    Frames(20);
    EXPECT_NE(line().find(" effects=ModelAlphaEffect,DissolveEffect"), std::string::npos)
        << "the ghosts have faded: " << line();
}

}  // namespace
