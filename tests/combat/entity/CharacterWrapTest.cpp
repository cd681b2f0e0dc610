// The battle entity: who a character is to the hero, which control it gets, the leader cache, the
// target slots and the boss-bar notices.

#include <set>

#include "combat/action/ActController.h"
#include "combat/config/CombatEnums.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ScenePo.h"
#include "tests/combat/entity/EntityFixture.h"
#include "world/characters/HeroTest.h"

namespace {

// Builds characters of several kinds through Fighter and checks how CharacterWrap sees them: their
// identity, their controllers, their targets and the record behind them. The identity is worked
// out from the scene's pk type, the team and camp seams, the two records and the hero, and is then
// kept. A test that changes one of these must refresh the wrap before it reads the new answer,
// unless the identity was still undecided. ActBatSysUtils keeps the leader in a similar way, and
// its tests force or invalidate it.
class CharacterWrapTest : public EntityTest {
protected:
    static void ScenePk(int pkType) {
        // A fresh record takes the place of the current scene, so nothing but the pk type is
        // carried over from the test.
        ScenePo scene;
        scene.pkType = pkType;
        SceneController::curScenePo = scene;
    }
    // The team service knows these role ids as the hero's team mates.
    void Team(std::set<std::int64_t> members) {
        // The set is copied into both answers because they are asked long after this call has
        // returned.
        seams.Set(SharedFactsSeams::Instance().isInMyTeam,
                  [members](std::int64_t roleId) { return members.count(roleId) > 0; });
        seams.Set(SharedFactsSeams::Instance().myTeamId, [members]() -> std::optional<std::int64_t> {
            // An empty set means that the hero has no team at all, not a team without members.
            if (members.empty()) return std::nullopt;
            return 1;
        });
    }
};

TEST_F(CharacterWrapTest, WhoEachCharacterIsToTheHero) {
    enum Kind { kPlayer, kRobot, kKnight, kMonster };
    struct Case {
        const char* what;
        Kind kind;
        int pkType;
        std::int64_t roleId;
        int camp;
        int pkMode;
        int leaderId;  // knights: the owner
        int subType;   // monsters
        bool selectable;
        // With -1 the seam is emptied, which is different from a service that answers no: under pk
        // type 3 the first leaves the player undecided, the second makes an enemy.
        int campService;  // -1 none, 0 other camp, 1 same camp
        IdentityType expected;
    };
    constexpr int kTeamMate = 8001;  // role 501, in the team
    constexpr int kStranger = 8002;  // role 502
    const IdentityType monster = IdentityType::monster | IdentityType::boss;
    // The order of the rules shows where two of them apply. A team mate stays a friend under pk
    // type 4, and an unselectable player is ignored there. Robots go by camp even in a peaceful
    // scene, where players are undecided. A companion follows its owner, and one whose owner
    // cannot be found is undecided.
    const Case cases[] = {
        {"a team mate", kPlayer, 4, 501, 0, 0, 0, 0, true, -1, IdentityType::friendPlayer},
        {"a stranger in a peaceful scene", kPlayer, 0, 503, 0, 1, 0, 0, true, -1, IdentityType::max},
        {"pk 1: both in pk mode 1", kPlayer, 1, 503, 0, 1, 0, 0, true, -1, IdentityType::enemyPlayer},
        {"pk 1: only the other in pk mode 1", kPlayer, 1, 503, 0, 0, 0, 0, true, -1, IdentityType::max},
        {"pk 2: another camp", kPlayer, 2, 503, 2, 0, 0, 0, true, -1, IdentityType::enemyPlayer},
        {"pk 2: the hero's camp", kPlayer, 2, 503, 1, 0, 0, 0, true, -1, IdentityType::max},
        {"pk 3: no camp service", kPlayer, 3, 503, 2, 0, 0, 0, true, -1, IdentityType::max},
        {"pk 3: the service says another camp", kPlayer, 3, 503, 2, 0, 0, 0, true, 0,
         IdentityType::enemyPlayer},
        {"pk 3: the service says the same camp", kPlayer, 3, 503, 1, 0, 0, 0, true, 1, IdentityType::max},
        {"pk 4: everybody outside the team", kPlayer, 4, 503, 1, 0, 0, 0, true, -1,
         IdentityType::enemyPlayer},
        {"pk 5: unknown rule", kPlayer, 5, 503, 2, 1, 0, 0, true, -1, IdentityType::max},
        {"not selectable", kPlayer, 4, 503, 0, 0, 0, 0, false, -1, IdentityType::ignore},
        {"a robot of camp 0", kRobot, 0, 504, 0, 0, 0, 0, true, -1, IdentityType::friendPlayer},
        {"a robot of the hero's camp", kRobot, 0, 504, 1, 0, 0, 0, true, -1, IdentityType::friendPlayer},
        {"a robot of another camp, peaceful scene", kRobot, 0, 504, 3, 0, 0, 0, true, -1,
         IdentityType::enemyPlayer},
        {"the hero's companion", kKnight, 4, 0, 0, 0, kHeroId, 0, true, -1, IdentityType::selfPet},
        {"a team mate's companion", kKnight, 0, 0, 0, 0, kTeamMate, 0, true, -1,
         IdentityType::friendPlayerPet},
        {"a stranger's companion, peaceful scene", kKnight, 0, 0, 0, 0, kStranger, 0, true, -1,
         IdentityType::enemyPlayerPet},
        {"a companion without owner", kKnight, 4, 0, 0, 0, 9999, 0, true, -1, IdentityType::max},
        {"a companion with owner 0", kKnight, 4, 0, 0, 0, 0, 0, true, -1, IdentityType::max},
        {"a monster", kMonster, 0, 0, 0, 0, 0, 1, true, -1, monster},
        {"a monster of sub-type 11", kMonster, 0, 0, 0, 0, 0, 11, true, -1, IdentityType::ignore},
        {"a monster of sub-type 12", kMonster, 0, 0, 0, 0, 0, 12, true, -1, IdentityType::ignore},
        {"a monster of the hero's camp", kMonster, 0, 0, 1, 0, 0, 1, true, -1, IdentityType::ignore},
        {"a monster of another camp", kMonster, 0, 0, 2, 0, 0, 1, true, -1, monster},
        {"an unselectable monster", kMonster, 0, 0, 0, 0, 0, 1, false, -1, IdentityType::ignore},
    };
    Hero& hero = TheHero();
    // The cases are relative to these values: the hero is role 500, in camp 1 and pk mode 1.
    hero.characterVo->roleId = 500;
    hero.characterVo->camp = 1;
    hero.characterVo->pkMode = 1;
    // The two owners must be in the scene before the companions are judged, since a companion's
    // record holds just the id of its owner.
    Fighter<Player>(kTeamMate, glm::vec3(5, 0, 0), RoleType::PLAYER).characterVo->roleId = 501;
    Fighter<Player>(kStranger, glm::vec3(6, 0, 0), RoleType::PLAYER).characterVo->roleId = 502;
    Team({501});
    EXPECT_EQ(Wrap(hero).type(), IdentityType::self);

    std::int32_t id = 9100;
    for (const Case& c : cases) {
        ScenePk(c.pkType);
        if (c.campService < 0) {
            // The seam is set or emptied in every pass; otherwise the answer of an earlier case
            // would remain in force.
            seams.Set(SharedFactsSeams::Instance().isSameCamp, nullptr);
        } else {
            seams.Set(SharedFactsSeams::Instance().isSameCamp,
                      [c](std::int64_t) { return c.campService == 1; });
        }
        Character* subject = nullptr;
        switch (c.kind) {
            case kPlayer:
                subject = &Fighter<Player>(++id, glm::vec3(2, 0, 2), RoleType::PLAYER);
                break;
            case kRobot:
                subject = &Fighter<Robot>(++id, glm::vec3(2, 0, 2), RoleType::ROBOT);
                break;
            case kKnight:
                subject = &Fighter<Knight>(++id, glm::vec3(2, 0, 2), RoleType::KNIGHT);
                break;
            case kMonster: {
                auto& m = Fighter<Monster>(++id, glm::vec3(2, 0, 2));
                m.monsterPo.subType = c.subType;
                subject = &m;
                break;
            }
        }
        CharacterVo& vo = *subject->characterVo;
        vo.roleId = c.roleId;
        vo.camp = c.camp;
        vo.pkMode = c.pkMode;
        vo.leaderId = c.leaderId;
        vo.isCanSelect = c.selectable;
        // Fighter has already made the entity from an unfinished record. The identity is worked
        // out again now that the fields, and a monster's sub-type, are in place.
        Wrap(*subject).RefreshIdentity();
        EXPECT_EQ(Wrap(*subject).type(), c.expected) << c.what;
    }
}

TEST_F(CharacterWrapTest, WithoutALeaderAMonsterIsAlwaysTargetable) {
    // Even a monster that would be filtered with a hero in the scene.
    auto& m = Fighter<Monster>(9001, glm::vec3(1, 0, 1));
    // With a hero this sub-type gives ignore, as in the table above. No hero is created in this
    // test, so the filter does not apply.
    m.monsterPo.subType = 11;
    EXPECT_EQ(Wrap(m).type(), IdentityType::monster | IdentityType::boss);
}

TEST_F(CharacterWrapTest, AnUndecidedPlayerIsAskedAgainAtEveryReadUntilDecided) {
    TheHero();
    ScenePk(0);
    Player& other = Fighter<Player>(8005, glm::vec3(3, 0, 0), RoleType::PLAYER);
    // The value max means undecided, and it is not kept: the read after the next scene change
    // answers enemyPlayer without any refresh.
    EXPECT_EQ(Wrap(other).type(), IdentityType::max);
    ScenePk(4);
    EXPECT_EQ(Wrap(other).type(), IdentityType::enemyPlayer);
    // Decided now: it stays until refreshed.
    ScenePk(0);
    EXPECT_EQ(Wrap(other).type(), IdentityType::enemyPlayer);
    CharacterWrap::RefreshAllIdentityType();
    EXPECT_EQ(Wrap(other).type(), IdentityType::max);
    // An identity set by hand counts as decided. The scene rule would still give max, yet the read
    // returns friendPlayer.
    Wrap(other).type(IdentityType::friendPlayer);
    EXPECT_EQ(Wrap(other).type(), IdentityType::friendPlayer);
}

// The test hero exists only in the developer-tools build.
#if CLIENT_DEV_TOOLS
TEST_F(CharacterWrapTest, TheTestHeroLeadsOnlyWithItsFlag) {
    HeroTest& test = Fighter<HeroTest>(8100, glm::vec3(0, 0, 0), RoleType::PLAYER, false);
    // GetIdentityType works the identity out at the call, so the changed leader flag shows in the
    // next one without a refresh.
    EXPECT_EQ(Wrap(test).GetIdentityType(), IdentityType::enemyPlayer);
    test.isLeader = true;
    EXPECT_EQ(Wrap(test).GetIdentityType(), IdentityType::self);
    // It plays its own input like the hero.
    Wrap(test).Init(false, true);
    EXPECT_NE(Ctrl(test).localCtrl(), nullptr);
    EXPECT_EQ(Ctrl(test).remoteCtrl(), nullptr);
}
#endif

TEST_F(CharacterWrapTest, TheHeroPlaysItsOwnInputAndEveryOtherCharacterReplaysTheServer) {
    Hero& hero = TheHero();
    Monster& monster = Fighter<Monster>(9001, glm::vec3(1, 0, 1));
    // Exactly one of the two controls exists on a character. Code that reaches for localCtrl or
    // remoteCtrl has to expect null from the other.
    EXPECT_NE(Ctrl(hero).localCtrl(), nullptr);
    EXPECT_EQ(Ctrl(hero).remoteCtrl(), nullptr);
    EXPECT_EQ(Ctrl(monster).localCtrl(), nullptr);
    EXPECT_NE(Ctrl(monster).remoteCtrl(), nullptr);
    EXPECT_EQ(Wrap(hero).ActCtrl()->Owner(), &Wrap(hero));
}

TEST_F(CharacterWrapTest, AnEntityWithoutModelHasNoControllersUntilTheModelArrives) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(1, 0, 1), RoleType::MONSTER, false);
    CharacterWrap& wrap = Wrap(monster);
    // Without a model there is no battle controller, and a frame does not create one. The calls on
    // the wrap must cope with that: the questions answer false and ClearSrvActQueue passes
    // through.
    EXPECT_EQ(wrap.BatCtrl(), nullptr);
    EXPECT_FALSE(wrap.CanInterruptAct());
    EXPECT_FALSE(wrap.isAutoBattle());
    wrap.ClearSrvActQueue();
    Frame();
    EXPECT_EQ(wrap.BatCtrl(), nullptr);

    auto& model = host::GameObject::Create("model");
    monster.addModelObj(model, glm::vec3(1, 0, 1), glm::vec3(0, 0, 0), false);
    // One frame after the model arrives the controller exists and has also had its first tick, so
    // hasInit is already true.
    Frame();
    ASSERT_NE(wrap.BatCtrl(), nullptr);
    EXPECT_NE(wrap.BatCtrl()->remoteCtrl(), nullptr);
    EXPECT_TRUE(wrap.BatCtrl()->hasInit);
}

TEST_F(CharacterWrapTest, TheLeaderIsKeptUntilForcedOrGone) {
    EXPECT_EQ(ActBatSysUtils::Leader(), nullptr);
    Hero& first = TheHero();
    // Id 0 asks for the hero. The second argument forces a new look-up in place of the kept
    // leader.
    EXPECT_EQ(ActBatSysUtils::GetEntityById(0, false), &Wrap(first));

    // A second hero object: the unforced look-up answers the kept one.
    Hero& second = Fighter<Hero>(7002, glm::vec3(1, 0, 0), RoleType::PLAYER);
    controller->setHero(&second);
    EXPECT_EQ(ActBatSysUtils::GetEntityById(0, false), &Wrap(first));
    EXPECT_EQ(ActBatSysUtils::Leader(), &Wrap(first));
    EXPECT_EQ(ActBatSysUtils::GetEntityById(0, true), &Wrap(second));

    // Once the kept leader is destroyed, Leader fetches the hero again.
    controller->setHero(&first);
    // The first hero must become the kept leader again before it is marked as destroyed, or the
    // next check would not be about a stale leader.
    ActBatSysUtils::GetEntityById(0, true);
    controller->setHero(&second);
    first.hasDestroyed = true;
    EXPECT_EQ(ActBatSysUtils::Leader(), &Wrap(second));

    // A real id finds its own entity whoever is leader, and an unknown id gives null.
    EXPECT_EQ(ActBatSysUtils::GetEntityById(7002, false), &Wrap(second));
    EXPECT_EQ(ActBatSysUtils::GetEntityById(4242, false), nullptr);

    // The hero leaves and its entity is done with: no leader, rather than the gone one.
    controller->setHero(nullptr);
    // Both steps are needed: a kept leader that is not destroyed would still be returned although
    // the controller has no hero.
    second.hasDestroyed = true;
    EXPECT_EQ(ActBatSysUtils::Leader(), nullptr);
}

TEST_F(CharacterWrapTest, DirtyAndOutdatedCharacters) {
    // A player: dead players stay in the scene.
    Player& monster = Fighter<Player>(8001, glm::vec3(1, 0, 1), RoleType::PLAYER);
    CharacterWrap& wrap = Wrap(monster);
    EXPECT_FALSE(wrap.IsDirty(true));
    EXPECT_FALSE(wrap.Outdate());
    monster.fms->changeStatus(CharacterStatusType::DIE, true);
    // With true, being dead is enough to be dirty; with false, the character must be destroyed.
    // Outdate follows the second rule, so a dead player is not outdated.
    EXPECT_TRUE(wrap.IsDirty(true));
    EXPECT_FALSE(wrap.IsDirty(false));
    EXPECT_FALSE(wrap.Outdate());
    monster.hasDestroyed = true;
    EXPECT_TRUE(wrap.IsDirty(false));
    EXPECT_TRUE(wrap.Outdate());
}

TEST_F(CharacterWrapTest, TargetSlotsTakeFriendsAndEnemiesAndClearByIndex) {
    Hero& hero = TheHero();
    Monster& monster = Fighter<Monster>(9001, glm::vec3(1, 0, 1));
    CharacterWrap& wrap = Wrap(hero);
    EXPECT_FALSE(wrap.Targets()[0].has_value());
    EXPECT_FALSE(wrap.Targets()[1].has_value());
    // The flag picks the slot: false is the enemy in slot 1, true the friend in slot 0.
    wrap.SetBattleTarget(&monster, false);
    ASSERT_TRUE(wrap.Targets()[1].has_value());
    EXPECT_EQ(wrap.Targets()[1]->id, 9001);
    wrap.SetBattleTarget(&hero, true);
    EXPECT_EQ(wrap.Targets()[0]->id, kHeroId);
    // A null target does not clear the slot; the hero stays in it. Clearing goes through
    // CleartTarget.
    wrap.SetBattleTarget(nullptr, true);
    EXPECT_EQ(wrap.Targets()[0]->id, kHeroId);

    // There are two slots, so index 2 is out of range and must leave both alone.
    wrap.CleartTarget(2);
    EXPECT_TRUE(wrap.Targets()[0] && wrap.Targets()[1]);
    wrap.CleartTarget(1);
    EXPECT_FALSE(wrap.Targets()[1].has_value());
    EXPECT_TRUE(wrap.Targets()[0].has_value());
    CharacterWrap::CleartTarget(wrap, 0);
    EXPECT_FALSE(wrap.Targets()[0].has_value());
}

TEST_F(CharacterWrapTest, TheFriendFrameShowsForHealersOnTheirTeam) {
    Hero& hero = TheHero();
    hero.characterVo->roleId = 500;
    Player& mate = Fighter<Player>(8001, glm::vec3(2, 0, 0), RoleType::PLAYER);
    mate.characterVo->roleId = 501;
    Player& stranger = Fighter<Player>(8002, glm::vec3(3, 0, 0), RoleType::PLAYER);
    stranger.characterVo->roleId = 502;
    struct Case {
        const char* what;
        Character* on;
        int career;
        bool inTeam;
        bool expected;
    };
    // Careers 5 and 6 are the healers. The hero qualifies although its role 500 is not among the
    // team's ids, but without a team even the mate does not.
    const Case cases[] = {
        {"a healer on a team mate", &mate, 5, true, true},
        {"the other healer career", &mate, 6, true, true},
        {"another career", &mate, 1, true, false},
        {"a healer on somebody else", &stranger, 5, true, false},
        {"a healer on the hero", &hero, 6, true, true},
        {"without a team", &mate, 5, false, false},
    };
    for (const Case& c : cases) {
        Team(c.inTeam ? std::set<std::int64_t>{501} : std::set<std::int64_t>{});
        EXPECT_EQ(Wrap(*c.on).ShowFriendSelectFrame(4242, c.career), c.expected) << c.what;
    }
    Team({501});
    // Career and team would allow the frame here. It is refused because the source id is the
    // character's own.
    EXPECT_FALSE(Wrap(mate).ShowFriendSelectFrame(8001, 5)) << "the source itself";
}

TEST_F(CharacterWrapTest, ChantsAndChannelsTellTheBossBar) {
    Monster& boss = Fighter<Monster>(9001, glm::vec3(1, 0, 1));
    CharacterWrap& wrap = Wrap(boss);
    wrap.OpenSingSkill(20001, 0.5f);
    wrap.OpenKeepSpellUI(20002, 1.5f);
    wrap.BreakSingSkill(20001, kHeroId);
    wrap.BreakKeepSpell(20002, 42);
    wrap.CloseSingSkill(20001);
    wrap.CloseKeepSpell();
    // A row holds the kind of notice, the skill, the time, the boss and who broke it. Kind 1 opens
    // a chant, 2 opens a channel and 3 breaks either; -1 fills a place that does not apply. Six
    // calls give four rows, because the two closes after the breaks send nothing.
    const std::vector<std::vector<float>> expected = {
        {1, 20001, 0.5f, 9001, -1},
        {2, 20002, 1.5f, 9001, -1},
        {3, 20001, -1, 9001, kHeroId},
        {3, 20002, -1, 9001, 42},
    };
    EXPECT_EQ(BossNotices(), expected);
}

TEST_F(CharacterWrapTest, TheEntityReadsAndWritesTheRecordAndTheCharacter) {
    Player& player = Fighter<Player>(8001, glm::vec3(2, 0, 3), RoleType::PLAYER);
    player.characterVo->roleId = 77;
    player.characterVo->batHp = 40;
    player.characterVo->batHpMax = 90;
    player.characterVo->buffs = std::vector<ServerBuffVo>{{1, 2, 1, 0, 5}};
    CharacterWrap& wrap = Wrap(player);
    EXPECT_EQ(wrap.Uid(), 8001);
    EXPECT_EQ(wrap.DbId(), 77);
    EXPECT_EQ(wrap.hp(), 40);
    EXPECT_EQ(wrap.maxHp(), 90);
    ASSERT_NE(wrap.Buffs(), nullptr);
    EXPECT_EQ(wrap.Buffs()->size(), 1u);
    // The setters write through to the record and the character, under other names there: ParentId
    // ends up in leaderId and CareerId in clanId.
    wrap.CampId(3);
    wrap.ParentId(5);
    wrap.CareerId(6);
    wrap.SrvDir(90);
    wrap.MovingPos(glm::vec3(4, 0, 4));
    EXPECT_EQ(player.characterVo->camp, 3);
    EXPECT_EQ(player.characterVo->leaderId, 5);
    EXPECT_EQ(player.characterVo->clanId, 6);
    EXPECT_EQ(player.characterVo->direct(), 90);
    EXPECT_EQ(player.targetPoint, glm::vec3(4, 0, 4));
    EXPECT_EQ(wrap.SyncMode(), BattleSyncMode::serverDrive);
    // The start value is not zero, so the check shows that GetPos clears its output even when it
    // answers false. A caller must not count on its old value being left in place.
    glm::vec3 pos(1, 1, 1);
    EXPECT_FALSE(wrap.GetPos(pos));
    EXPECT_EQ(pos, glm::vec3(0, 0, 0));
    EXPECT_FALSE(wrap.IsRidingHorse());
    player.isRidingHorse = true;
    EXPECT_TRUE(wrap.IsRidingHorse());
    // A record without a buff list gives a null pointer, so callers of Buffs have to test it
    // before use.
    player.characterVo->buffs.reset();
    EXPECT_EQ(wrap.Buffs(), nullptr);
}

}  // namespace
