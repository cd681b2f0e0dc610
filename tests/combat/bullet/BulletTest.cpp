// Client bullets as the combat scene ticks them: how each ballistic moves, which ones the client
// shows at all, fans, delays, homing, modifiers, the pool, and the local hit checks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/bullet/Bullet.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/entity/BatController.h"
#include "tests/combat/bullet/BulletFixture.h"
#include "world/characters/CharacterFms.h"

namespace {

// Tolerance in metres or degrees for values that come out of float steps and rotations.
constexpr float kNear = 1e-3f;

// Compares on the ground plane only; the height is not checked.
void ExpectAt(const glm::vec3& actual, float x, float z, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

}  // namespace

// The sign of the speed decides first: a negative one follows the caster and zero gives no
// movement, whatever the lock and path flags say. Only a positive speed looks at the flags, which
// pick one of four modes. Centimetres per second become metres, so 850 is 8.5, and a life of 2000
// ms becomes 2 s.
TEST_F(BulletTest, TheFileOfABallisticSetsMoveModeAndSpeed) {
    struct Case {
        std::int32_t moveSpeed;
        bool lockTarget;
        bool path;
        BallisticMoveMode mode;
        float metresPerSecond;
    };
    const Case cases[] = {
        {-1, false, false, BallisticMoveMode::followCaster, -0.01f},
        {-2, true, false, BallisticMoveMode::followCaster, -0.02f},
        {0, true, true, BallisticMoveMode::none, 0},
        {850, false, false, BallisticMoveMode::forward, 8.5f},
        {850, true, false, BallisticMoveMode::forwardLock, 8.5f},
        {850, false, true, BallisticMoveMode::path, 8.5f},
        {850, true, true, BallisticMoveMode::pathLock, 8.5f},
    };
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(c.moveSpeed, 2000);
        ballistic.lockTarget = c.lockTarget;
        if (c.path) ballistic.movePath.push_back(glm::vec4(1, 0, 1, 500));
        const AttackData* attack = Attack({ballistic});
        // Initialised directly rather than through BulletHelper, so no pool is involved and each
        // case starts with a new bullet.
        Bullet bullet;
        ASSERT_TRUE(bullet.Init(attack, 0, true, false));
        EXPECT_EQ(bullet.MoveMode(), c.mode) << c.moveSpeed << " " << c.lockTarget << " " << c.path;
        EXPECT_NEAR(bullet.MoveSpeed(), c.metresPerSecond, 1e-6) << c.moveSpeed;
        EXPECT_NEAR(bullet.Life(), 2.0f, 1e-6);
        EXPECT_EQ(bullet.key, (BulletKey{kSkill, 0}));
    }
}

// The bound of 200, 100, 400 is in centimetres and becomes 2, 1, 4. The fan keeps its third number
// unscaled, and the sizes of the shapes not chosen stay zero. A box reaches forward from its near
// side, so half its length of 4 m is added to the default 1 m: its centre lies 3 m ahead.
TEST_F(BulletTest, HitShapesTakeMetresAndABoxStartsHalfItsLengthAhead) {
    struct Case {
        CollidType type;
        glm::vec3 cube, ring, fan;
        glm::vec2 cylinder;
        float offsetZ;
    };
    const glm::vec3 none(0, 0, 0);
    const Case cases[] = {
        {CollidType::Cube, {2, 1, 4}, none, none, {0, 0}, 3},
        {CollidType::Cylinder, none, none, none, {2, 1}, 1},
        {CollidType::Fan, none, none, {2, 1, 400}, {0, 0}, 1},
        {CollidType::Ring, none, {2, 1, 4}, none, {0, 0}, 1},
        {CollidType::Point, none, none, none, {0, 0}, 1},
        {CollidType::ActorCollid, none, none, none, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(-1, 1000);
        ballistic.collisionType = c.type;
        ballistic.collisionBound = glm::vec3(200, 100, 400);
        Bullet bullet;
        ASSERT_TRUE(bullet.Init(Attack({ballistic}), 0, true, false));
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(bullet.CubeCheckSize(), c.cube) << type;
        EXPECT_EQ(bullet.CylinderCheckSize(), c.cylinder) << type;
        EXPECT_EQ(bullet.RingCheckSize(), c.ring) << type;
        EXPECT_EQ(bullet.FanCheckSize(), c.fan) << type;
        EXPECT_NEAR(bullet.InitPosOffset().z, c.offsetZ, 1e-6) << type;
    }
}

// Below a full circle the angle is divided by count - 1, so the last bullet lies near the far
// edge: 90 / 4 is cut to 22, giving 0 to 88. From 360 on it is divided by the count, as the last
// bullet would otherwise fall on the first: 360 / 5 is 72, and 400 / 4 is 100. A count of 1 makes
// no sub-bullets.
TEST_F(BulletTest, AFanOpensFromItsFirstAngleInWholeDegreeSteps) {
    struct Case {
        std::int32_t count;
        std::int32_t total;
        std::int16_t first;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {5, 90, 0, {0, 22, 44, 66, 88}},
        {5, 360, 0, {0, 72, 144, 216, 288}},
        {4, 400, -30, {-30, 70, 170, 270}},
        {2, 45, 10, {10, 55}},
        {1, 90, 0, {}},
    };
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(-1, 1000);
        ballistic.subBallisticCount = c.count;
        ballistic.subBallisticTotalAngle = c.total;
        ballistic.firstAngle = c.first;
        // A non-zero offset on the ballistic, so that the zero checked on the sub-bullets cannot
        // come from the input.
        ballistic.initPosOffset = glm::vec3(0.5f, 0, 2);
        Bullet bullet;
        ASSERT_TRUE(bullet.Init(Attack({ballistic}), 0, true, true));
        std::vector<float> angles;
        for (const auto& sub : bullet.subBullets) {
            angles.push_back(sub->InitAngle());
            EXPECT_TRUE(sub->subBullets.empty());
            // The sub-bullets start on their caster itself.
            EXPECT_EQ(sub->InitPosOffset(), glm::vec3(0, 0, 0));
        }
        EXPECT_EQ(angles, c.angles) << c.count << " over " << c.total;
    }
    // Without initSub the ballistic is one bullet.
    BallisticData ballistic = Ballistic(-1, 1000);
    ballistic.subBallisticCount = 5;
    Bullet single;
    ASSERT_TRUE(single.Init(Attack({ballistic}), 0, false, false));
    EXPECT_FALSE(single.IsFan());
}

// lockTarget also keeps the bullet visible in normal play, where a plain straight one would be
// declined. With target -1 the lock mode turns into forward.
TEST_F(BulletTest, AHomingBallisticFiredWithoutATargetFliesStraightAtItsWireSpeed) {
    BallisticData ballistic = Ballistic(850, 3000);
    ballistic.lockTarget = true;
    Attack({ballistic});
    Face(*hero, 90);
    Bullet& bullet = Fire(*heroWrap);
    ASSERT_TRUE(bullet.enabled);
    EXPECT_EQ(bullet.MoveMode(), BallisticMoveMode::forward);
    EXPECT_EQ(bullet.SyncMode(), BattleSyncMode::serverDrive);
    // It starts one metre ahead of the hero (the default offset), facing the hero's way.
    ExpectAt(bullet._curPos, 1, 0);
    EXPECT_NEAR(bullet._curRot.y, 90, kNear);
    Tick(10);
    // Ten frames of 0.1 s at 8.5 m/s add 8.5 m to the start at 1.
    ExpectAt(bullet._curPos, 9.5f, 0, 1e-2f);
    EXPECT_NEAR(bullet.AliveTime(), 1.0f, 1e-4);
    // Aimed at a point, the flight takes the direction from the caster to it.
    Bullet& aimed = Fire(*heroWrap, glm::vec3(0, 0, -10));
    Tick(2);
    ExpectAt(aimed._curPos, 1, -1.7f, 1e-2f);
    EXPECT_NEAR(aimed._curRot.y, 180, kNear);
}

// In normal play a locking bullet is shown if it has no target or finds its target in the scene;
// id 9999 exists nowhere and is declined. Stationary, straight and path bullets need localDrive
// and the hero as caster.
TEST_F(BulletTest, InNormalPlayTheClientShowsOnlyWhatFollowsItsCasterHomesOrStays) {
    CharacterWrap& monster = MonsterAt(glm::vec3(0, 0, 8), 9001);
    struct Case {
        std::int32_t moveSpeed;
        bool lockTarget;
        bool path;
        std::int32_t target;
        BattleSyncMode mode;
        bool byHero;
        bool shown;
    };
    const Case cases[] = {
        {-1, false, false, -1, BattleSyncMode::max, true, true},
        {-2, false, false, -1, BattleSyncMode::max, false, true},
        {0, false, false, -1, BattleSyncMode::max, true, false},
        {600, false, false, -1, BattleSyncMode::max, true, false},
        {600, false, true, -1, BattleSyncMode::max, true, false},
        {600, true, false, -1, BattleSyncMode::max, false, true},
        {600, true, false, 9001, BattleSyncMode::max, true, true},
        {600, true, false, 9999, BattleSyncMode::max, true, false},
        // Driven by the client: the hero's own stationary, straight and path bullets show.
        {0, false, false, -1, BattleSyncMode::localDrive, true, true},
        {600, false, false, -1, BattleSyncMode::localDrive, true, true},
        {600, false, true, -1, BattleSyncMode::localDrive, true, true},
        {600, false, false, -1, BattleSyncMode::localDrive, false, false},
        {600, false, true, -1, BattleSyncMode::localDrive, false, false},
    };
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(c.moveSpeed, 2000);
        ballistic.lockTarget = c.lockTarget;
        if (c.path) ballistic.movePath.push_back(glm::vec4(1, 0, 1, 500));
        Attack({ballistic});
        // The pool is keyed by skill and ballistic number, which are the same in all cases.
        // Without the reset Fire could get a bullet set up from the previous case's file.
        BulletHelper::ResetForTests();
        Bullet& bullet = Fire(c.byHero ? static_cast<IEntityChar&>(*heroWrap) : monster, glm::vec3(3, 0, 3),
                              c.target, c.mode);
        const std::string label = std::to_string(c.moveSpeed) + (c.lockTarget ? " lock" : "") +
                                  (c.path ? " path" : "") + " target " + std::to_string(c.target) +
                                  (c.byHero ? " hero" : " monster");
        EXPECT_EQ(bullet.enabled, c.shown) << label;
        // A declined bullet is back in its pool at once.
        EXPECT_EQ(Pooled(bullet), !c.shown) << label;
    }
}

// Speeds -1 and -2 share the followCaster mode, but -2 stays where it was fired: it takes the
// point 1 m ahead of the hero, ignores the aimed point and does not move with the hero. Speed 0
// takes the aimed point instead.
TEST_F(BulletTest, AStayingBulletStandsAtItsCasterPointAndAPlacedOneOnItsTarget) {
    Face(*hero, 90);
    Attack({Ballistic(-2, 2000)});
    Bullet& staying = Fire(*heroWrap, glm::vec3(5, 0, 5));
    hero->GetTransform().SetPosition(glm::vec3(3, 0, 3));
    Tick(2);
    ExpectAt(staying._curPos, 1, 0);
    EXPECT_TRUE(staying.HasReach());

    Attack({Ballistic(0, 2000)});
    Bullet& placed = Fire(*heroWrap, glm::vec3(5, 0, -4), -1, BattleSyncMode::localDrive);
    ExpectAt(placed._curPos, 5, -4);
    Tick(1);
    ExpectAt(placed._curPos, 5, -4);

    // A path ballistic, shown when the client drives it, never leaves its start.
    BallisticData path = Ballistic(800, 2000);
    path.movePath = {glm::vec4(3, 0, 3, 800), glm::vec4(6, 0, 0, 800)};
    Attack({path});
    Bullet& walker = Fire(*heroWrap, glm::vec3(6, 0, 0), -1, BattleSyncMode::localDrive);
    ASSERT_TRUE(walker.enabled);
    const glm::vec3 start = walker._curPos;
    Tick(5);
    EXPECT_EQ(walker._curPos, start);
}

// Facing +z, the bullet sits 1 m ahead, so a caster at (4, 4) puts it at (4, 5) and moving the
// caster to (6, 4) puts it at (6, 5).
TEST_F(BulletTest, AFollowingBulletKeepsToItsCasterAndEndsWhenTheCasterIsGone) {
    CharacterWrap& monster = MonsterAt(glm::vec3(4, 0, 4), 9001);
    Face(*monster.actor(), 0);
    Attack({Ballistic(-1, 5000)});
    Bullet& bullet = Fire(monster);
    ExpectAt(bullet._curPos, 4, 5);
    monster.actor()->GetTransform().SetPosition(glm::vec3(6, 0, 4));
    Tick(1);
    ExpectAt(bullet._curPos, 6, 5);
    EXPECT_FALSE(bullet.Outdate());

    // Outdate reads the caster's state and turns true at once; the bullet itself ends and returns
    // to its pool on the next tick.
    monster.actor()->fms->changeStatus(CharacterStatusType::DIE, true);
    EXPECT_TRUE(bullet.Outdate());
    Tick(1);
    EXPECT_FALSE(bullet.enabled);
    EXPECT_TRUE(Pooled(bullet));

    // A caster whose object is destroyed mid-flight reads as missing rather than dangling.
    CharacterWrap& other = MonsterAt(glm::vec3(-4, 0, 4), 9002);
    Bullet& again = Fire(other);
    // The destruction takes effect with the next frame, which is run with zero time so that
    // nothing else advances.
    host::Engine::Destroy(other.actor()->GetGameObject());
    Frame(0);
    EXPECT_EQ(again.Caster(), nullptr);
    Tick(1);
    EXPECT_FALSE(again.enabled);
}

// The delay is 0.5 s. A fire time of 0.25 s leaves 0.25 s to wait, and one at or past the delay
// leaves nothing, never a negative wait.
TEST_F(BulletTest, TheStartDelayWaitsOnlyWhatTheFireTimeHasNotUsed) {
    struct Case {
        float startTime;
        float wait;
    };
    // Binary fractions of a second, so that the waits come out exact.
    const Case cases[] = {{0.25f, 0.25f}, {0.5f, 0}, {0.75f, 0}};
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(1000, 3000);
        ballistic.lockTarget = true;
        ballistic.delay = 500;
        Attack({ballistic});
        BulletHelper::ResetForTests();
        Bullet& bullet = Fire(*heroWrap, glm::vec3(0, 0, 0), -1, BattleSyncMode::max, c.startTime);
        EXPECT_NEAR(bullet.DelayTime(), c.wait, 1e-5) << c.startTime;
        const glm::vec3 start = bullet._curPos;
        // Two ticks of 0.125 s use up the wait exactly without moving the bullet or adding to its
        // age. The following tick then moves a full step, 10 m/s * 0.125 s = 1.25 m.
        Tick(c.wait > 0 ? 2 : 0, 0.125f);
        EXPECT_EQ(bullet._curPos, start) << c.startTime;
        EXPECT_EQ(bullet.AliveTime(), 0) << c.startTime;
        Tick(1, 0.125f);
        EXPECT_NEAR(bullet._curPos.z, start.z + 1.25f, 1e-4) << c.startTime;
    }
}

// A limit of 0 or below is already reached before the first hit, so the first tick ends the bullet
// unless it keeps its full life. The age is tested before the tick adds to it: after 20 ticks it
// is 2.0 s, past 1.95 s, and the 21st tick ends the bullet. A life between two steps keeps float
// rounding from shifting that count.
TEST_F(BulletTest, TheHitLimitEndsABulletUnlessItKeepsItsFullLife) {
    struct Case {
        std::int32_t hitMaxCount;
        bool keepFullLife;
        int framesAlive;
    };
    const Case cases[] = {{0, false, 0}, {-1, false, 0}, {0, true, 20}, {1, false, 20}};
    for (const Case& c : cases) {
        BallisticData ballistic = Ballistic(-1, 1950);
        ballistic.hitMaxCount = c.hitMaxCount;
        ballistic.keepFullLife = c.keepFullLife;
        Attack({ballistic});
        BulletHelper::ResetForTests();
        Bullet& bullet = Fire(*heroWrap);
        int frames = 0;
        // frames counts the ticks the bullet outlived; 40 would mean that it did not end within
        // the loop.
        for (; frames < 40; ++frames) {
            Tick(1);
            if (!bullet.enabled) break;
        }
        EXPECT_EQ(frames, c.framesAlive) << c.hitMaxCount << (c.keepFullLife ? " keep" : "");
    }
}

// The whole flight is 10 m/s * 2 s = 20 m. Starting 1 m ahead of the hero leaves 5 m, a quarter of
// it, so the time to the target is a quarter of 2 s.
TEST_F(BulletTest, AHomingBulletMeetsItsTargetAndEndsOnArrival) {
    CharacterWrap& monster = MonsterAt(glm::vec3(0, 0, 6), 9001);
    BallisticData ballistic = Ballistic(1000, 2000);
    ballistic.lockTarget = true;
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap, glm::vec3(0, 0, 6), 9001);
    ASSERT_EQ(bullet.MoveMode(), BallisticMoveMode::forwardLock);
    // 5 m to go of a 20 m flight of 2 s: it meets the target after 0.5 s, whatever its speed.
    Tick(4);
    // Four ticks cover 4 of the 5 m.
    EXPECT_NEAR(bullet._curPos.z, 5, 1e-3);
    EXPECT_TRUE(bullet.enabled);
    Tick(2);
    EXPECT_FALSE(bullet.enabled);
    EXPECT_TRUE(Pooled(bullet));

    // A target that dies ends the homing bullet at its next step.
    monster.actor()->GetTransform().SetPosition(glm::vec3(0, 0, 15));
    Bullet& second = Fire(*heroWrap, glm::vec3(0, 0, 15), 9001);
    Tick(1);
    EXPECT_TRUE(second.enabled);
    monster.actor()->fms->changeStatus(CharacterStatusType::DIE, true);
    Tick(1);
    EXPECT_FALSE(second.enabled);
}

// The modifier acts from time 0, picks the nearest target and switches off the end on arrival.
// With 2 m to go the bullet has arrived within six ticks and lives on. After ten ticks its age
// reaches the 1 s life, so the eleventh ends it.
TEST_F(BulletTest, AHomingBulletWithoutReachDestroyFliesOnUntilItsLifeEnds) {
    MonsterAt(glm::vec3(0, 0, 3), 9001);
    BallisticData ballistic = Ballistic(1000, 1000);
    ballistic.lockTarget = true;
    BallisticModifier modifier;
    modifier.triggerTime = 0;
    modifier.moveSpeed = 1000;
    modifier.changeTarget = SkillSelectAI::minDisTarget;
    modifier.reachDestroy = false;
    ballistic.modifiers.push_back(modifier);
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap, glm::vec3(0, 0, 3), 9001);
    Tick(6);
    EXPECT_TRUE(bullet.HasReach());
    EXPECT_TRUE(bullet.enabled);
    Tick(5);
    EXPECT_FALSE(bullet.enabled);
}

// The key time of 0.15 s lies between the second and third tick, so two steps still run at 10 m/s,
// from z 1 to z 3. The third applies the turn before moving and therefore already covers 0.5 m
// along +x.
TEST_F(BulletTest, ATurnModifierKeepsTheModeAndAnyOtherMakesTheBulletHome) {
    BallisticData ballistic = Ballistic(1000, 3000);
    ballistic.lockTarget = true;
    BallisticModifier turn;
    turn.triggerTime = 150;
    turn.moveSpeed = 500;
    turn.dir = 90;
    ballistic.modifiers.push_back(turn);
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap);
    // Two frames straight ahead (+z), the key time passes at the third, which turns to +x at 5 m/s.
    Tick(2);
    ExpectAt(bullet._curPos, 0, 3);
    Tick(1);
    EXPECT_EQ(bullet.MoveMode(), BallisticMoveMode::forward);
    EXPECT_NEAR(bullet.MoveSpeed(), 5, 1e-6);
    EXPECT_NEAR(bullet._curRot.y, 90, kNear);
    ExpectAt(bullet._curPos, 0.5f, 3);
    Tick(2);
    ExpectAt(bullet._curPos, 1.5f, 3);

    // Any other rule turns it into a homing bullet; "self" sends it back to the hero.
    ballistic.modifiers[0].changeTarget = SkillSelectAI::self;
    Attack({ballistic});
    BulletHelper::ResetForTests();
    Bullet& homing = Fire(*heroWrap);
    Tick(3);
    EXPECT_EQ(homing.MoveMode(), BallisticMoveMode::forwardLock);
    EXPECT_EQ(homing.DestinationTarget(), 0);
    // The age is 2.3 s at most by now, below the life of 3 s, so the bullet ended by reaching the
    // hero and not by age.
    Tick(20);
    EXPECT_FALSE(homing.enabled);
}

// InitBullet makes sure that an idle bullet exists for its key, so the repeated call adds none and
// two keys give two bullets. The first shot takes the idle one. The second finds the pool for its
// key empty and creates a third bullet.
TEST_F(BulletTest, TwoQuickFiresUseTwoBulletsAndAnEndedOneIsReused) {
    BallisticData ballistic = Ballistic(-1, 300);
    Attack({ballistic, ballistic});
    BulletHelper::InitBullet(kSkill, 0, true);
    BulletHelper::InitBullet(kSkill, 0, true);
    BulletHelper::InitBullet(kSkill, 1, true);
    EXPECT_EQ(BulletHelper::AllBullets().size(), 2u);
    Bullet& first = Fire(*heroWrap);
    Bullet& second = Fire(*heroWrap);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(BulletHelper::AllBullets().size(), 3u);
    Tick(5);
    EXPECT_FALSE(first.enabled);
    EXPECT_FALSE(second.enabled);
    Bullet& third = Fire(*heroWrap);
    // Either of the two ended bullets may come back; the order within the pool is not part of the
    // rule.
    EXPECT_TRUE(&third == &first || &third == &second);
    EXPECT_EQ(BulletHelper::AllBullets().size(), 3u);
    // Ending a bullet twice does not put it into its pool twice.
    third.DestroySelf();
    third.DestroySelf();
    EXPECT_EQ(BulletHelper::bulletsPool[(BulletKey{kSkill, 0})].size(), 2u);

    // An attack or ballistic the file does not have gives no bullet.
    EXPECT_EQ(BulletHelper::GetBullet(kSkill + 1, 0, false), nullptr);
    EXPECT_EQ(BulletHelper::GetBullet(kSkill, 2, false), nullptr);
    EXPECT_EQ(BulletHelper::CreateBullet(nullptr, 0, false), nullptr);
    BulletHelper::InitBullet(kSkill + 1, 0, false);
    EXPECT_EQ(BulletHelper::AllBullets().size(), 3u);
}

// Three bullets over 90 degrees are 90 / 2 = 45 apart, so with the hero at heading 0 they point to
// 0, 45 and 90. The fan counts as enabled while its sub-bullets run.
TEST_F(BulletTest, AFanRunsItsSubBulletsAndGoesBackToItsPoolWhenTheyAllEnd) {
    BallisticData ballistic = Ballistic(-1, 300);
    ballistic.subBallisticCount = 3;
    ballistic.subBallisticTotalAngle = 90;
    Attack({ballistic});
    Face(*hero, 0);
    Bullet& fan = Fire(*heroWrap);
    ASSERT_TRUE(fan.IsFan());
    EXPECT_TRUE(fan.enabled);
    std::vector<float> headings;
    for (const auto& sub : fan.subBullets) {
        EXPECT_TRUE(sub->enabled);
        headings.push_back(sub->_curRot.y);
        // On the caster, not one metre ahead.
        ExpectAt(sub->_curPos, 0, 0);
    }
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_NEAR(headings[1], 45, kNear);
    EXPECT_NEAR(headings[2], 90, kNear);
    Tick(2);
    EXPECT_TRUE(fan.enabled);
    Tick(3);
    EXPECT_FALSE(fan.enabled);
    EXPECT_TRUE(Pooled(fan));
    // Sub-bullets belong to their fan. If they entered the pool themselves, a later shot could
    // take one out of a fan that is still in use.
    for (const auto& sub : fan.subBullets) EXPECT_FALSE(Pooled(*sub));
}

// The bullet starts at x 1 and flies 4 m/s * 0.5 s = 2 m. The hero ends on the bullet's own spot
// at x 3, not 1 m behind it, so the starting offset is not kept between them.
TEST_F(BulletTest, ABulletThatDrivesItsCasterCarriesAndTurnsIt) {
    BallisticData ballistic = Ballistic(400, 1000);
    ballistic.lockTarget = true;
    ballistic.driveCaster = true;
    Attack({ballistic});
    Face(*hero, 90);
    Bullet& bullet = Fire(*heroWrap);
    Tick(5);
    ExpectAt(hero->GetTransform().Position(), bullet._curPos.x, bullet._curPos.z);
    ExpectAt(bullet._curPos, 3, 0, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().EulerAngles().y, 90, kNear);
}

// The end template is handed on as one string, separator included. When the bullet ends, it drops
// the effect from its own cache and the effect loses its owner, so nothing asks a pooled bullet
// for a position.
TEST_F(BulletTest, TheFlightEffectBelongsToTheBulletUntilItEnds) {
    BallisticData ballistic = Ballistic(-1, 200);
    ballistic.templateName = "Template/Effect/skill/bolt";
    ballistic.endTemplate = "Template/Effect/skill/bolt|bolt_end";
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap);
    EffectCache* effect = bullet.FlightEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->owner, &bullet);
    EXPECT_EQ(effect->endPath, ballistic.endTemplate);
    EXPECT_EQ(bullet.CacheDic().size(), 1u);
    Tick(3);
    EXPECT_FALSE(bullet.enabled);
    EXPECT_EQ(bullet.FlightEffect(), nullptr);
    EXPECT_TRUE(bullet.CacheDic().empty());
    EXPECT_EQ(effect->owner, nullptr);
}

// A bullet that was not started has no place: GetPos returns false and also zeroes the output, so
// the 9s must be gone. Without a caster it reports Outdate, which lets an effect attached to it
// end.
TEST_F(BulletTest, TheBulletAnswersAsTheOwnerOfItsEffect) {
    Attack({Ballistic(-1, 2000)});
    Bullet idle;
    glm::vec3 pos(9, 9, 9);
    EXPECT_FALSE(idle.GetPos(pos));
    EXPECT_EQ(pos, glm::vec3(0, 0, 0));
    EXPECT_TRUE(idle.Outdate());
    EXPECT_FALSE(idle.ByLeader());
    EXPECT_EQ(idle.PlaySpeed(), 1);

    Face(*hero, 90);
    Bullet& bullet = Fire(*heroWrap);
    EXPECT_TRUE(bullet.GetPos(pos));
    ExpectAt(pos, 1, 0);
    glm::vec3 rot;
    EXPECT_TRUE(bullet.GetRot(rot));
    EXPECT_NEAR(rot.y, 90, kNear);
    EXPECT_TRUE(bullet.ByLeader());
    EXPECT_TRUE(bullet.PlaySound());
    EXPECT_FALSE(bullet.Outdate());
    // There is no scene object behind a bullet, so an effect has to read its place through GetPos
    // and GetRot.
    EXPECT_EQ(bullet.Transform(), nullptr);
    EXPECT_FALSE(bullet.IsFollowPos());

    // Another character's base attack plays no sound; its skills do.
    CharacterWrap& monster = MonsterAt(glm::vec3(4, 0, 4), 9001);
    Bullet base;
    // The last argument of Init marks a base attack. It is the only difference in set-up between
    // the two bullets here, and so what decides the sound.
    ASSERT_TRUE(base.Init(AttackConfig::Find(kSkill), 0, true, true));
    base.Start(0, &monster, glm::vec3(0, 0, 0), -1, BattleSyncMode::max);
    EXPECT_FALSE(base.PlaySound());
    EXPECT_FALSE(base.ByLeader());
    Bullet skill;
    ASSERT_TRUE(skill.Init(AttackConfig::Find(kSkill), 0, true, false));
    skill.Start(0, &monster, glm::vec3(0, 0, 0), -1, BattleSyncMode::max);
    EXPECT_TRUE(skill.PlaySound());
}

// The play speed multiplies the time a bullet receives. At 1 m/s, five ticks give 0.5 s and 0.5 m;
// at speed 4 they give 2 s and 2 m. The age grows by the same factor, so a faster bullet also uses
// up its life sooner.
TEST_F(BulletTest, ARemoteCasterCatchingUpFliesItsBulletsFasterByItsPlaySpeed) {
    CharacterWrap& monster = MonsterAt(glm::vec3(-6, 0, -6), 9001);
    // The remote controller that holds the play speed exists only after Init, as the fixture
    // leaves entities uninitialised.
    monster.Init(false, true);
    ASSERT_NE(monster.BatCtrl(), nullptr);
    ASSERT_NE(monster.BatCtrl()->remoteCtrl(), nullptr);
    Face(*monster.actor(), 0);
    BallisticData ballistic = Ballistic(100, 5000);
    ballistic.lockTarget = true;
    Attack({ballistic});
    struct Case {
        float playSpeed;
        float metres;
    };
    for (const Case& c : {Case{1, 0.5f}, Case{4, 2}, Case{7, 3.5f}}) {
        monster.BatCtrl()->remoteCtrl()->CurPlaySpeed(c.playSpeed);
        Bullet& bullet = Fire(monster);
        EXPECT_EQ(bullet.PlaySpeed(), c.playSpeed);
        const float start = bullet._curPos.z;
        Tick(5);
        EXPECT_NEAR(bullet._curPos.z - start, c.metres, 1e-3) << c.playSpeed;
        EXPECT_NEAR(bullet.AliveTime(), 0.5f * c.playSpeed, 1e-3) << c.playSpeed;
        bullet.DestroySelf();
    }
    // The hero's own bullets keep the frame's time.
    Bullet& own = Fire(*heroWrap);
    EXPECT_EQ(own.PlaySpeed(), 1);
}

// The start is x -5. Crossing walls, 25 ticks at 10 m/s lead to x 20; without crossing, the flight
// stops before the edge and reports HasReach. The life of 3 s outlasts the 2.5 s flown, so age
// plays no part.
TEST_F(BulletTest, AFlightThatMayNotCrossWallsStopsWhereTheWalkableGroundEnds) {
    hero->GetTransform().SetPosition(glm::vec3(-6, 0, -6));
    Face(*hero, 90);
    for (bool crossWall : {true, false}) {
        BallisticData ballistic = Ballistic(1000, 3000);
        ballistic.lockTarget = true;
        ballistic.crossWall = crossWall;
        Attack({ballistic});
        BulletHelper::ResetForTests();
        Bullet& bullet = Fire(*heroWrap);
        Tick(25);
        if (crossWall) {
            EXPECT_NEAR(bullet._curPos.x, 20, 1e-2);
            EXPECT_FALSE(bullet.HasReach());
        } else {
            // The south ground ends at x 10; the flight stops within one step short of its edge.
            EXPECT_TRUE(bullet.HasReach());
            EXPECT_LT(bullet._curPos.x, 10);
            EXPECT_GT(bullet._curPos.x, 8);
        }
    }
    // Fired facing the edge from nearer than the stop distance, it does not move at all.
    hero->GetTransform().SetPosition(glm::vec3(8.4f, 0, -6));
    BallisticData ballistic = Ballistic(1000, 3000);
    ballistic.lockTarget = true;
    ballistic.crossWall = false;
    Attack({ballistic});
    BulletHelper::ResetForTests();
    Bullet& bullet = Fire(*heroWrap);
    const glm::vec3 start = bullet._curPos;
    Tick(3);
    EXPECT_TRUE(bullet.HasReach());
    EXPECT_EQ(bullet._curPos, start);
}

// With the hero at x -6 facing +x the cylinder stands at x -5 with a radius of 2 m: a monster at
// -4 is 1 m away and inside, one at -1 is 4 m away and outside. A pass runs on the first tick at
// or after its due time, so with 250 ms the passes fall on ages 0, 0.3 and 0.5 s. The third hit
// then ends the bullet on the sixth tick, after five survived.
TEST_F(BulletTest, UnderTheLocalSwitchABulletTestsItsShapeOnEveryDuePass) {
    hero->GetTransform().SetPosition(glm::vec3(-6, 0, -6));
    struct Case {
        bool debug;
        float monsterX;
        std::int32_t checkHitInterval;
        int framesAlive;
    };
    const Case cases[] = {
        // Passes at 0, 0.1 and 0.2 s each hit: the third ends it.
        {true, -4, 100, 2},
        // Every 0.1 s below 1 ms: the same.
        {true, -4, 0, 2},
        // Passes every 0.25 s: at 0, 0.25 and 0.5 s.
        {true, -4, 250, 5},
        // Outside the 2 m cylinder around the point 1 m ahead: nothing is hit.
        {true, -1, 100, 40},
        // The server decides hits in normal play.
        {false, -4, 100, 40},
    };
    for (const Case& c : cases) {
        // Has to be set before the shot: fired with mode max, the bullet takes localDrive or
        // serverDrive from this switch when it starts.
        ActBatSysUtils::debugMode = c.debug;
        // A life of 4.5 s is longer than the 40 ticks of the loop, so only hits can end the bullet
        // within it.
        BallisticData ballistic = Ballistic(-1, 4500);
        ballistic.collisionType = CollidType::Cylinder;
        ballistic.collisionBound = glm::vec3(200, 200, 0);
        ballistic.onEffectTargetType = IdentityType::monster;
        ballistic.hitMaxCount = 3;
        ballistic.attackeeCountLimit = 1;
        ballistic.checkHitInterval = c.checkHitInterval;
        Attack({ballistic});
        BulletHelper::ResetForTests();
        CharacterWrap& monster = MonsterAt(glm::vec3(c.monsterX, 0, -6), 9100);
        // A frame turns the hero back to its record's direction.
        Face(*hero, 90);
        Bullet& bullet = Fire(*heroWrap);
        EXPECT_EQ(bullet.SyncMode(), c.debug ? BattleSyncMode::localDrive : BattleSyncMode::serverDrive);
        int frames = 0;
        for (; frames < 40; ++frames) {
            Tick(1);
            if (!bullet.enabled) break;
        }
        EXPECT_EQ(frames, c.framesAlive) << c.debug << " " << c.monsterX << " " << c.checkHitInterval;
        // A hit without its own action plays the hit action: the shared record learns it once.
        const PoseEffect& pose = AttackConfig::Find(kSkill)->ballistic[0].attackeeHitEffect.poseEffect;
        const bool hit = c.debug && c.monsterX == -4;
        EXPECT_EQ(pose.actionId, hit ? ActionID::hit : ActionID::max);
        EXPECT_EQ(pose.id, hit ? 0 : -1);
        // The next case uses id 9100 again, so the monster has to leave the scene's list and its
        // object has to be gone first.
        controller->delCharacter(9100);
        host::Engine::Destroy(monster.actor()->GetGameObject());
        Frame(0);
    }
}

// The target is farther than the 5 m flight, so the bullet gets the whole life of 0.5 s for the 10
// m and flies at 20 m/s: 0.4 s bring it from z 1 to z 9.
TEST_F(BulletTest, AHomingStepLongerThanTheTimeLeftLandsOnTheTargetNotPastIt) {
    MonsterAt(glm::vec3(0, 0, 11), 9001);
    BallisticData ballistic = Ballistic(1000, 500);
    ballistic.lockTarget = true;
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap, glm::vec3(0, 0, 11), 9001);
    // 10 m to go, beyond the 5 m flight: it meets the target at the end of its life, 0.5 s.
    Tick(1, 0.4f);
    EXPECT_NEAR(bullet._curPos.z, 9, 1e-3);
    // 2 m left of a 5 m flight is 0.2 s; a frame of 0.4 s ends on the target.
    Tick(1, 0.4f);
    EXPECT_NEAR(bullet._curPos.z, 11, 1e-3);
    // A step that divides by the time left would give infinity or NaN once that time is used up.
    EXPECT_TRUE(std::isfinite(bullet._curPos.x));
}

// The direction from the caster to its own position has no length and cannot be normalised, so the
// facing of 90 degrees is used: from x -5, two steps of 1 m lead to -3.
TEST_F(BulletTest, AFlightAimedAtItsCasterOwnSpotFliesItsStartFacing) {
    hero->GetTransform().SetPosition(glm::vec3(-6, 0, -6));
    Face(*hero, 90);
    BallisticData ballistic = Ballistic(1000, 2000);
    ballistic.lockTarget = true;
    Attack({ballistic});
    Bullet& bullet = Fire(*heroWrap, glm::vec3(-6, 0, -6));
    Tick(2);
    ExpectAt(bullet._curPos, -3, -6);
    EXPECT_NEAR(bullet._curRot.y, 90, kNear);
}
