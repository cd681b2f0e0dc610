// Where a cast lands and where its caster ends up: the chase step, the dash, points put back on
// the ground and the navigation mesh, the warning frames and firing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillFixture.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/BallisticData.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/BatController.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"

namespace {

// Writes small attack and action files, builds a skill from them and checks what the skill helper
// answers about positions, warning shapes, fired bullets and the reaction of whoever is hit. In
// the position tests the caster stands at the origin facing +x, so a result can be read straight
// off the x axis. Lengths in the files are centimetres and times are milliseconds, while results
// are in metres. The later fixtures hit fresh characters and look at the effects that appear or at
// the action that plays a frame later. Physics, the navigation mesh and the configuration are
// shared global state, so a test has to install what it needs before it calls the helper.
class SkillFirePosTest : public SkillTest {
protected:
    SkillFirePosTest() : caster(Make(1, {0, 0, 0}, IdentityType::self)) {
        caster.Trans()->SetRotation(host::HeadingToRotation(90));
    }
    // The physics boxes and the active navigation mesh are global and outlive the test object.
    // Left in place, the ground from one test would change the positions computed in the next.
    ~SkillFirePosTest() override {
        host::Physics::Clear();
        host::NavMesh::SetActive(nullptr);
    }

    std::unique_ptr<SkillItem> Skill(const std::string& action,
                                     const std::string& ballistic = R"({"moveSpeed":0})") {
        // Both files must be installed before the item is looked up. Each call replaces the
        // previous attack and action files, so a test that needs two skills builds and uses them
        // one after the other.
        Attacks(R"([{"skillId":800,"ballistic":[)" + ballistic + "]}]");
        Actions("[" + action + "]");
        return SkillHelper::GetSkillItem(SkillKey(800, kCfg, ActionID::jineng01));
    }
    // The caster's position after a cast at the point.
    glm::vec3 After(const SkillItem& skill, glm::vec3 at, bool forceChase = false, bool* answer = nullptr) {
        std::vector<BattleTarget> targets{BattleTarget(at)};
        // The starting value of 99 is a marker: if the helper returned without writing the
        // position, the comparison would fail and not pass on a lucky zero.
        glm::vec3 newPos{99, 99, 99};
        const bool ok = SkillHelper::GetActualFirePos(skill, caster, forceChase, targets, newPos, 1.5f);
        if (answer) *answer = ok;
        return newPos;
    }
    // Flat ground on layer 8 from x -10 to 20, walkable only from -10 to 10 (z -10 to 10).
    static void Ground() {
        // The box is centred half a metre down and is 1 m thick, so its top is at y = 0. The mesh
        // covers only part of it, which leaves ground without walkable area between x = 10 and x =
        // 20.
        host::Physics::AddBox({5, -0.5f, 0}, {30, 1, 20}, 8);
        auto mesh = host::NavMesh::Build(
            {{-10, 0, -10}, {10, 0, 10}, {10, 0, -10}, {-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}});
        ASSERT_TRUE(mesh);
        host::NavMesh::SetActive(mesh);
    }

    CharacterWrap& caster;
};

// The first target is 0.2 m to the caster's side, too near to give a useful direction. It is
// replaced by a point 0.01 m along the caster's facing, and the target list is changed in place.
TEST_F(SkillFirePosTest, ATargetUnderTheCastersFeetIsMovedJustAhead) {
    const auto skill = Skill(R"({"actionId":12})");
    std::vector<BattleTarget> targets{BattleTarget(glm::vec3(0, 0, 0.2f)), BattleTarget(), BattleTarget(33)};
    glm::vec3 newPos;
    ASSERT_TRUE(SkillHelper::GetActualFirePos(*skill, caster, false, targets, newPos, 1.5f));
    EXPECT_NEAR(targets[0].pos.x, 0.01f, 1e-5f);
    EXPECT_NEAR(targets[0].pos.z, 0, 1e-5f);
    // The action has neither a chase distance nor a dash, so the caster stays where it is.
    EXPECT_EQ(newPos, glm::vec3(0, 0, 0));
    EXPECT_EQ(targets[1].pos, targets[0].pos) << "an empty entry takes the fire position";
    EXPECT_EQ(targets[2].id, 33);
    EXPECT_EQ(targets[2].pos, glm::vec3(0, 0, 0)) << "a target of its own keeps it";
}

// The step is the distance to the target less the 1.5 m limit, capped at the 5 m chase distance. A
// target at 4 gives 2.5, one at 10 would give 8.5 and is cut to 5, and one at 6.5 lands exactly on
// the cap.
TEST_F(SkillFirePosTest, AChaseClosesInToTheLimitButNoFartherThanItsDistance) {
    const auto skill = Skill(R"({"actionId":12,"chaseDistance":500})");
    struct Case {
        float target;
        // A forced chase ignores the limit: with the target 1 m away it still runs the full 5 m,
        // past the target, where an unforced one does not move at all.
        bool forceChase;
        float step;
    };
    for (const Case& c :
         std::vector<Case>{{4, false, 2.5f}, {10, false, 5}, {1, true, 5}, {1, false, 0}, {6.5f, false, 5}}) {
        SCOPED_TRACE(c.target);
        EXPECT_NEAR(After(*skill, {c.target, 0, 0}, c.forceChase).x, c.step, 1e-4f);
    }
}

// The dash length is 1000 cm/s for 500 ms, which is 5 m. A nearer target shortens it unless
// `stopByExternalPos` is false, and `lashMode` 1 runs backwards but is still limited by the
// target, giving -3.
TEST_F(SkillFirePosTest, ADashRunsItsLengthOrStopsAtTheTarget) {
    struct Case {
        std::string pose;
        float target;
        float end;
    };
    const std::vector<Case> cases = {
        {R"("lashSpeed":1000,"lashTime":500)", 3, 3},
        {R"("lashSpeed":1000,"lashTime":500)", 8, 5},
        {R"("lashSpeed":1000,"lashTime":500,"stopByExternalPos":false)", 3, 5},
        {R"("lashSpeed":1000,"lashTime":500,"lashMode":1)", 3, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        const auto skill = Skill(R"({"actionId":12,"poseEventDatas":[{)" + c.pose + "}]}");
        EXPECT_NEAR(After(*skill, {c.target, 0, 0}).x, c.end, 1e-4f);
    }
}

TEST_F(SkillFirePosTest, ACasterThatMayNotMoveCannotDashAndDoesNotChase) {
    Actions(R"([{"actionId":12}])");
    // The battle controller checked on the next line carries the abnormal status, so the character
    // has to be initialised before the status can be set.
    caster.Init(false, true);
    ASSERT_NE(caster.BatCtrl(), nullptr);
    caster.BatCtrl()->curAbnormalStatus = AbnormalType::notMove;
    bool answer = true;
    const auto dash = Skill(R"({"actionId":12,"poseEventDatas":[{"lashSpeed":1000,"lashTime":500}]})");
    After(*dash, {3, 0, 0}, false, &answer);
    // A blocked dash makes the whole cast fail, while a blocked chase still succeeds and just
    // leaves the caster in place. Callers therefore cannot take a true answer to mean that the
    // caster moved.
    EXPECT_FALSE(answer);
    const auto chase = Skill(R"({"actionId":12,"chaseDistance":500})");
    EXPECT_EQ(After(*chase, {4, 0, 0}, false, &answer), glm::vec3(0, 0, 0));
    EXPECT_TRUE(answer);
}

// Two flags decide separate questions. `crossObs` applies when there is ground under the point,
// and `failedCrossObs` when there is none. The leader is at y = 0.5, so that height can be told
// from the ground at 0.
TEST_F(SkillFirePosTest, PointsArePutOnTheGroundAndKeptOnTheWalkableArea) {
    Ground();
    struct Case {
        glm::vec3 pos;
        bool crossObs, failedCrossObs;
        glm::vec3 expected;
    };
    const std::vector<Case> cases = {
        {{3, 5, 3}, false, true, {3, 0, 3}},      // on the ground, within the walkable area
        {{15, 2, 0}, true, true, {15, 0, 0}},     // on the ground past a wall it may cross
        {{15, 2, 0}, false, true, {10, 0, 0}},    // stopped where the walkable area ends
        {{30, 2, 0}, true, true, {30, 0.5f, 0}},  // over nothing, crossing: stays at the leader's height
        {{30, 2, 0}, true, false, {10, 0, 0}},    // over nothing, not crossing: to the border
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos.x) + (c.crossObs ? " crossing" : "") +
                     (c.failedCrossObs ? " failed" : ""));
        glm::vec3 pos = c.pos;
        // The point is changed in place, so the case's position is copied first and the case stays
        // as written.
        SkillHelper::AdjustNavmeshPos({0, 0.5f, 0}, pos, 4, c.crossObs, c.failedCrossObs);
        // The horizontal tolerance of half a metre allows for the mesh border not being hit
        // exactly. The vertical one is kept at 0.1, tight enough to separate the ground from the
        // leader's height of 0.5.
        EXPECT_NEAR(pos.x, c.expected.x, 0.5f);
        EXPECT_NEAR(pos.y, c.expected.y, 0.1f);
        EXPECT_NEAR(pos.z, c.expected.z, 0.5f);
    }
    // A leader off the mesh cannot walk a ray: the point goes to the nearest walkable spot.
    glm::vec3 pos{5, 0, 14};
    // The point is 4 m beyond the border at z = 10 and is pulled back to it. The next one, at z =
    // 25, is 15 m away, beyond the search distance, and is returned unchanged.
    SkillHelper::AdjustNavmeshPos({40, 0, 0}, pos, 1, false, false);
    EXPECT_NEAR(pos.x, 5, 0.5f);
    EXPECT_NEAR(pos.z, 10, 0.5f);
    pos = {5, 0, 25};
    SkillHelper::AdjustNavmeshPos({40, 0, 0}, pos, 1, false, false);
    EXPECT_EQ(pos, glm::vec3(5, 0, 25)) << "nothing walkable within 10 m";

    // This overload has no leader to take a height from. It either drops the point onto the ground
    // or gives it back as it was.
    EXPECT_EQ(SkillHelper::AdjustNavmeshPos({2, 3, 2}, 5), glm::vec3(2, 0, 2));
    EXPECT_EQ(SkillHelper::AdjustNavmeshPos({40, 3, 2}, 5), glm::vec3(40, 3, 2)) << "no ground and no leader";
}

// The sign of the ballistic's speed chooses the place: a positive one stretches the frame along
// the flight, a negative one keeps it at the caster, and zero puts it at the fire point. The
// collision type then chooses the frame type and the scale.
TEST_F(SkillFirePosTest, WarningFramesTakeTheirShapeFromTheBallistic) {
    struct Case {
        std::string ballistic;
        std::int32_t type;
        glm::vec3 position, scale;
    };
    const glm::vec3 cur{0, 0, 0};
    const glm::vec3 fire{0, 0, 8};
    // In the first case 1000 cm/s for 1000 ms makes a 10 m path, so the centre is 5 m ahead and
    // the 50 cm bound is doubled to a width of 1 m. The second is 4 m long and starts at the
    // caster, which puts its centre 2 m ahead. A box at the fire point is not shifted.
    const std::vector<Case> cases = {
        {R"("moveSpeed":1000,"life":1000,"collisionBound":{"x":50,"y":0,"z":0})", 1, {0, 0, 5}, {1, 10, 10}},
        {R"("moveSpeed":-1,"collisionType":1,"collisionBound":{"x":200,"y":0,"z":400})",
         1,
         {0, 0, 2},
         {2, 4, 4}},
        {R"("moveSpeed":-1,"collisionType":2,"collisionBound":{"x":300,"y":0,"z":0})", 0, cur, {3, 3, 3}},
        {R"("moveSpeed":-2,"collisionType":5,"collisionBound":{"x":300,"y":0,"z":0})", 0, cur, {3, 3, 3}},
        {R"("moveSpeed":-1,"collisionType":3,"collisionBound":{"x":300,"y":0,"z":90})", 2, cur, {3, 3, 3}},
        {R"("moveSpeed":-1,"collisionType":4,"collisionBound":{"x":300,"y":0,"z":500})", 0, cur, {1, 1, 1}},
        {R"("moveSpeed":0,"collisionType":1,"collisionBound":{"x":200,"y":0,"z":400})", 1, fire, {2, 4, 4}},
        {R"("moveSpeed":0,"collisionType":2,"collisionBound":{"x":300,"y":0,"z":0})", 0, fire, {3, 3, 3}},
        {R"("moveSpeed":0,"collisionType":3,"collisionBound":{"x":300,"y":0,"z":90})", 2, fire, {3, 3, 3}},
        {R"("moveSpeed":0)", 0, fire, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballistic);
        Attacks(R"([{"skillId":801,"ballistic":[{)" + c.ballistic + "}]}]");
        // The reference points into the current attack file, which the next round replaces, so it
        // must not be kept beyond this iteration.
        const BallisticData& ballistic = SkillHelper::GetAttackData(801)->ballistic.front();
        const SkillHelper::WarningFrame frame = SkillHelper::WarningFrameOf(0.7f, cur, fire, 30, ballistic);
        EXPECT_EQ(frame.type, c.type);
        EXPECT_NEAR(glm::length(frame.position - c.position), 0, 1e-4f);
        EXPECT_NEAR(glm::length(frame.scale - c.scale), 0, 1e-4f);
        EXPECT_EQ(frame.dir, 30);
        EXPECT_EQ(frame.life, 0.7f);
    }
}

TEST_F(SkillFirePosTest, FiringTakesAPooledBulletForAValidTargetOnly) {
    const auto skill = Skill(R"({"actionId":12})", R"({"moveSpeed":800,"life":1000})");
    // Building the skill item has already put one bullet into the pool. Watching that same bullet
    // shows whether a shot took it or made another.
    ASSERT_EQ(BulletHelper::AllBullets().size(), 1u);
    const Bullet& warmed = *BulletHelper::AllBullets().front();
    BattleTarget none;
    // An empty target must leave the pooled bullet untouched, so its destination still reads -1.
    SkillHelper::Fire(*skill, 0, caster, 0, none);
    EXPECT_EQ(warmed.DestinationTarget(), -1);
    BattleTarget target(5, glm::vec3(4, 0, 0));
    // The target is passed by reference and is emptied by the shot. Code that needs the target
    // afterwards has to copy it before firing.
    SkillHelper::Fire(*skill, 0, caster, 0, target);
    EXPECT_EQ(BulletHelper::AllBullets().size(), 1u) << "the warmed bullet flies";
    EXPECT_EQ(warmed.DestinationTarget(), 5);
    EXPECT_EQ(warmed.SyncMode(), BattleSyncMode::serverDrive);
    EXPECT_FALSE(target.IsValid()) << "a target is fired once";
}

// Only the second ballistic has a pose, so finding it proves that the index is used. An index past
// the end, a negative index and an unknown skill each give null and must not read outside the
// list.
TEST_F(SkillFirePosTest, TheTargetsPoseOfABallisticIsFoundByIndex) {
    Attacks(
        R"([{"skillId":802,"ballistic":[{},{"attackeeHitEffect":{"poseEffect":{"id":4,"actionId":22,"lashSpeed":300}}}]}])");
    const PoseEffect* pose = SkillHelper::GetAttackeePoseEffect(802, 1);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->id, 4);
    EXPECT_EQ(pose->lashSpeed, 300);
    EXPECT_EQ(SkillHelper::GetAttackeePoseEffect(802, 2), nullptr);
    EXPECT_EQ(SkillHelper::GetAttackeePoseEffect(802, -1), nullptr);
    EXPECT_EQ(SkillHelper::GetAttackeePoseEffect(803, 0), nullptr);
}

}  // namespace

namespace {

class SkillResponseTest : public SkillTest {};

// Checks both the path and the owner of every new effect, so an effect shown on the wrong side
// fails even when the right file was chosen. A ballistic without hit effects must add nothing.
TEST_F(SkillResponseTest, EachSideShowsItsOwnHitEffect) {
    CharacterWrap& attacker = Make(2, {0, 0, 0}, IdentityType::enemyPlayer);
    CharacterWrap& attackee = Make(3, {1, 0, 0});
    struct Case {
        std::string ballistic;
        std::vector<std::pair<std::string, IOwnedEffect*>> shown;
    };
    const std::vector<Case> cases = {
        {R"({"attackerHitEffect":{"showEffect":"Effect/self_hit"},"attackeeHitEffect":{"showEffect":"Effect/blood"}})",
         {{"Effect/self_hit", &attacker}, {"Effect/blood", &attackee}}},
        {R"({"attackerHitEffect":{"showEffect":"Effect/self_hit2"}})", {{"Effect/self_hit2", &attacker}}},
        {R"({})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballistic);
        // The effect list keeps the effects of earlier cases, so the count taken here marks where
        // this case's own effects begin.
        const std::size_t before = EffectHelper::AllEffects().size();
        Attacks(R"([{"skillId":810,"ballistic":[)" + c.ballistic + "]}]");
        SkillHelper::ProcessAttackeeResponse(attacker, attackee,
                                             SkillHelper::GetAttackData(810)->ballistic.front());
        std::vector<std::pair<std::string, IOwnedEffect*>> shown;
        const std::vector<EffectCache*> all = EffectHelper::AllEffects();
        for (std::size_t i = before; i < all.size(); ++i) shown.emplace_back(all[i]->path, all[i]->owner);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace

namespace {

class SkillFlinchTest : public SkillTest {};

// Action 63 is not in the model's file, so the target falls back to the general hit action. Action
// 23 is there and plays as the ballistic's own pose.
TEST_F(SkillFlinchTest, AStandingTargetFlinchesWithItsPoseOrTheHitAction) {
    Actions(R"([{"actionId":1},{"actionId":22},{"actionId":23}])");
    CharacterWrap& attacker = Make(2, {0, 0, 0}, IdentityType::enemyPlayer);
    struct Case {
        int poseAction;
        ActionID played;
    };
    for (const Case& c : std::vector<Case>{{63, ActionID::hit}, {23, ActionID::shoushang}}) {
        SCOPED_TRACE(c.poseAction);
        // The id depends on the case, 66 and then 26, so the second hit lands on a new character
        // that is not still playing the first reaction.
        CharacterWrap& attackee = Make(3 + c.poseAction, {1, 0, 0});
        attackee.Init(false, true);
        Attacks(R"([{"skillId":811,"ballistic":[{"attackeeHitEffect":{"poseEffect":{"id":1,"actionId":)" +
                std::to_string(c.poseAction) + "}}}]}]");
        SkillHelper::ProcessAttackeeResponse(attacker, attackee,
                                             SkillHelper::GetAttackData(811)->ballistic.front());
        Frame(0.05);
        ASSERT_NE(attackee.ActCtrl()->curAction, nullptr);
        EXPECT_EQ(attackee.ActCtrl()->curAction->actionId, c.played);
    }
}

}  // namespace

namespace {

// A target in an idle state flinches, and one in the middle of an attack clip does not. Both idle
// names are tried because either of them counts as standing.
TEST_F(SkillFlinchTest, ATargetBusyWithAnotherAnimationDoesNotFlinch) {
    Actions(R"([{"actionId":1},{"actionId":7},{"actionId":22}])");
    Attacks(R"([{"skillId":812,"ballistic":[{}]}])");
    auto clips = std::make_shared<host::AnimatorController>();
    clips->states = {{"Idle", 1, true, "", {}}, {"idle02", 1, true, "", {}}, {"atk01", 1, false, "", {}},
                     {"hit", 1, false, "", {}}};
    CharacterWrap& attacker = Make(2, {0, 0, 0}, IdentityType::enemyPlayer);
    struct Case {
        const char* playing;
        bool flinches;
    };
    for (const Case& c : std::vector<Case>{{"atk01", false}, {"Idle", true}, {"idle02", true}}) {
        SCOPED_TRACE(c.playing);
        // The length of the state name makes the id unique: 15 for atk01, 14 for Idle and 16 for
        // idle02. A new state with a name of equal length would clash.
        CharacterWrap& attackee = Make(static_cast<std::int32_t>(10 + std::string(c.playing).size()), {1, 0, 0});
        host::Animator& animator = attackee.actor()->GetGameObject().AddComponent<host::Animator>();
        animator.SetRuntimeController(clips);
        // The actor gets its animator before initialisation. The state under test is started
        // afterwards, so it is the one playing when the hit arrives.
        attackee.actor()->animator = &animator;
        attackee.Init(false, true);
        ASSERT_TRUE(animator.Play(c.playing));
        SkillHelper::ProcessAttackeeResponse(attacker, attackee, SkillHelper::GetAttackData(812)->ballistic.front());
        Frame(0.05);
        const ActState* playing = attackee.ActCtrl()->curAction;
        // A target without any current action counts as not flinching. The pointer is tested
        // first, so the comparison never reads through null.
        EXPECT_EQ(playing && playing->actionId == ActionID::hit, c.flinches);
    }
}

}  // namespace

namespace {

// The same hit is given to two heroes that differ in automatic fighting alone, which shows that
// the mode, and not the hero's identity, suppresses the flinch.
TEST_F(SkillFlinchTest, TheHeroFightingOnItsOwnDoesNotFlinch) {
    Actions(R"([{"actionId":1},{"actionId":22}])");
    Attacks(R"([{"skillId":813,"ballistic":[{}]}])");
    CharacterWrap& attacker = Make(2, {0, 0, 0});
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        CharacterWrap& hero = Make(automatic ? 3 : 4, {1, 0, 0}, IdentityType::self);
        hero.Init(true, false);
        ASSERT_NE(hero.BatCtrl(), nullptr);
        if (automatic) hero.BatCtrl()->SwitchAutoBattle(true);
        // Confirms the mode before the hit. If the switch had silently failed, the test would be
        // comparing two identical heroes.
        ASSERT_EQ(hero.isAutoBattle(), automatic);
        SkillHelper::ProcessAttackeeResponse(attacker, hero, SkillHelper::GetAttackData(813)->ballistic.front());
        Frame(0.05);
        const ActState* playing = hero.ActCtrl()->curAction;
        EXPECT_EQ(playing && playing->actionId == ActionID::hit, !automatic);
    }
}

}  // namespace
