// Skill items: the reach and chase mode they derive from the attack and the action, and the chant
// (singing, then guiding) that the boss bar hears about.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "tests/core/net/NotificationCapture.h"

namespace {

// Adds a look into the shared bullet pool to the skill fixture; the chant fixture below builds on
// this class as well.
class SkillItemTest : public SkillTest {
protected:
    // Looks the pool up with find, so asking about a missing key does not create an entry. A pool
    // that was never made and one that is empty both count as 0.
    static std::size_t PoolSize(std::int32_t skillId, std::int32_t index) {
        const auto found = BulletHelper::bulletsPool.find(BulletKey{skillId, index});
        return found == BulletHelper::bulletsPool.end() ? 0 : found->second.size();
    }
};

// Table sizes are in centimetres and milliseconds, expected reaches in metres: a speed of 1000 for
// a life of 2000 is 10 m/s for 2 s, so 20, and a range of 300 is 3.
TEST_F(SkillItemTest, TheReachComesFromTheFlightTheDashOrTheActionsRange) {
    struct Case {
        std::string ballistic;  // members of the first ballistic; empty: the attack has none
        std::string action;     // members of the action; empty: no action data
        ActionID act;
        float range, attackRange, searchRange;
        // True where the reach was worked out from a flight or a dash, false where it came from
        // the action's range or from the least reach.
        bool calcuRange;
    };
    // The flight of 20 m wins over the action's 3 m, and atk01 searches 15 m further than jineng01
    // for the same flight. A range of 30 would be 0.3 m, so Range() is held at 0.5 and
    // AttackRange() at 1.5. The dash row gives 1000 x 600 = 6 m. With no ballistic, Range() is 0
    // despite the action's 300, while AttackRange() keeps its floor of 1.5.
    const std::vector<Case> cases = {
        {R"("moveSpeed":1000,"life":2000)", R"("range":300)", ActionID::jineng01, 20, 20, 20, true},
        {R"("moveSpeed":1000,"life":2000)", R"("range":300)", ActionID::atk01, 20, 20, 35, true},
        {R"("moveSpeed":0)", R"("range":300)", ActionID::jineng02, 3, 3, 15, false},
        {R"("moveSpeed":0)", R"("range":30)", ActionID::jineng02, 0.5f, 1.5f, 15, false},
        {R"("moveSpeed":-1)", R"("range":300,"poseEventDatas":[{"lashSpeed":1000,"lashTime":600}])",
         ActionID::jineng03, 6, 6, 15, true},
        // Without an action only a flight gives a reach; the least reach still holds.
        {R"("moveSpeed":0)", "", ActionID::jineng04, 0.5f, 1.5f, 15, false},
        {"", R"("range":300)", ActionID::jineng05, 0, 1.5f, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballistic + " / " + c.action);
        // An empty ballistic text gives an empty array, not an array holding one empty object;
        // those are two different cases for the item.
        Attacks(R"([{"skillId":501,"ballistic":[)" + (c.ballistic.empty() ? "" : "{" + c.ballistic + "}") +
                "]}]");
        // The action is stored under the id that the key asks for below; with "[]" the lookup
        // finds nothing and actData stays null.
        Actions(c.action.empty()
                    ? "[]"
                    : R"([{"actionId":)" + std::to_string(static_cast<int>(c.act)) + "," + c.action + "}]");
        const auto item = SkillHelper::GetSkillItem(SkillKey(501, kCfg, c.act));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->actData != nullptr, !c.action.empty());
        EXPECT_FLOAT_EQ(item->Range(), c.range);
        EXPECT_FLOAT_EQ(item->AttackRange(), c.attackRange);
        EXPECT_FLOAT_EQ(item->SearchRange(), c.searchRange);
        EXPECT_EQ(item->_calcuRange, c.calcuRange);
    }
}

// The limit is strict: 10 gives no chase, 11 does, and a locked target on the first ballistic
// turns it off even at 11.
TEST_F(SkillItemTest, ChaseNeedsMoreThanTenCentimetresAndAnUnlockedFirstBallistic) {
    struct Case {
        int chaseDistance;
        bool lockTarget;
        bool chase;
    };
    for (const Case& c :
         std::vector<Case>{{10, false, false}, {11, false, true}, {11, true, false}, {0, false, false}}) {
        SCOPED_TRACE(c.chaseDistance);
        // The explicit std::string is needed because a raw literal cannot be joined with + to the
        // const char* that the conditional yields.
        Attacks(std::string(R"([{"skillId":502,"ballistic":[{"lockTarget":)") +
                (c.lockTarget ? "true" : "false") + "}]}]");
        Actions(R"([{"actionId":12,"chaseDistance":)" + std::to_string(c.chaseDistance) + "}]");
        EXPECT_EQ(SkillHelper::GetSkillItem(SkillKey(502, kCfg, ActionID::jineng01))->IsChaseMode(), c.chase);
    }
}

// The pool's key is the skill id with the ballistic's index, so two ballistics give two pools of
// one bullet. The second item must leave both counts at 1.
TEST_F(SkillItemTest, EachCallMakesANewItemAndWarmsOneBulletPerBallistic) {
    Attacks(R"([{"skillId":503,"ballistic":[{"moveSpeed":800,"life":1000},{"moveSpeed":0}]}])");
    Actions(R"([{"actionId":7}])");
    const auto first = SkillHelper::GetSkillItem(SkillKey(503, kCfg, ActionID::atk01));
    const auto second = SkillHelper::GetSkillItem(SkillKey(503, kCfg, ActionID::atk01));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->key, SkillKey(503, kCfg, ActionID::atk01));
    EXPECT_EQ(PoolSize(503, 0), 1u) << "a warm pool is not filled again";
    EXPECT_EQ(PoolSize(503, 1), 1u);

    EXPECT_EQ(SkillHelper::GetSkillItem(SkillKey(504, kCfg, ActionID::atk01)), nullptr) << "no such attack";
    // A default item is keyed with -1 and ActionID::max, so it carries no action data although an
    // action is loaded.
    const auto plain = SkillHelper::GetDefaultSkillItem(503);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->key, SkillKey(503, -1, ActionID::max));
    EXPECT_EQ(plain->actData, nullptr);
}

// A moveSpeed of -1 both centres the cast on the caster and follows it; -2 only centres it, unless
// driveCaster is set. A speed of 0 crosses walls even with crossWall false, whereas at 900 that
// flag decides.
TEST_F(SkillItemTest, TheFirstBallisticSaysWhetherTheCastFollowsItsCasterOrCrossesWalls) {
    struct Case {
        std::string ballistic;
        bool followCaster, centreIsCaster, crossWall;
    };
    const std::vector<Case> cases = {
        {R"("moveSpeed":-1,"crossWall":false)", true, true, false},
        {R"("moveSpeed":-2,"crossWall":false)", false, true, false},
        {R"("moveSpeed":-2,"driveCaster":true)", true, true, true},
        {R"("moveSpeed":0,"crossWall":false)", false, false, true},
        {R"("moveSpeed":900,"crossWall":false)", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballistic);
        Attacks(R"([{"skillId":505,"ballistic":[{)" + c.ballistic + "}]}]");
        const auto item = SkillHelper::GetDefaultSkillItem(505);
        EXPECT_EQ(item->IsFollowCaster(), c.followCaster);
        EXPECT_EQ(item->CastCenterIsCaster(), c.centreIsCaster);
        EXPECT_EQ(item->CanCrossWall(), c.crossWall);
    }
    // With no ballistic there is nothing to ask, so the pointer is null and all three answers are
    // false, wall crossing included.
    Attacks(R"([{"skillId":505}])");
    const auto bare = SkillHelper::GetDefaultSkillItem(505);
    EXPECT_EQ(bare->DefaultBallisticData(), nullptr);
    EXPECT_FALSE(bare->IsFollowCaster() || bare->CastCenterIsCaster() || bare->CanCrossWall());
}

// The chant of a boss: every phase is told to the boss bar as [state, skill, duration, owner,
// source].
class SkillChantTest : public SkillItemTest {
protected:
    // The ids 90 and 1 come back in the notices as owner and source. Both pointers merely refer to
    // characters obtained from Make.
    SkillChantTest() {
        Actions(R"([{"actionId":12}])");
        boss = &Make(90, {0, 0, 0});
        hero = &Make(1, {2, 0, 0}, IdentityType::self);
    }

    // Gives the notices heard since the last ClearHeard, oldest first. The cast needs a body of
    // exactly std::vector<float> and throws std::bad_any_cast for another type.
    std::vector<std::vector<float>> Notices() const {
        std::vector<std::vector<float>> notices;
        for (const host::Notification& n : capture.Heard())
            notices.push_back(std::any_cast<std::vector<float>>(n.Body()));
        return notices;
    }
    // Runs the time in frames of 0.05 s, so 0.3 takes six. The 1e-9 keeps a sum that rounds to
    // just under the limit from adding one more frame.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
    }
    // The delay of 500 ms is the singing, and interruptArea covers both phases: 1500 leaves 1500 -
    // 500 = 1000 ms of guiding. The caller owns the item and must keep it alive for the chant to
    // go on.
    std::unique_ptr<SkillItem> Chanted(int interruptArea) {
        Attacks(R"([{"skillId":600,"interruptArea":)" + std::to_string(interruptArea) +
                R"(,"ballistic":[{"delay":500}]}])");
        return SkillHelper::GetSkillItem(SkillKey(600, kCfg, ActionID::jineng01));
    }

    NotificationCapture capture{{"SET_BOSS_SKILL_STATE"}};
    CharacterWrap* boss = nullptr;
    CharacterWrap* hero = nullptr;
};

TEST_F(SkillChantTest, HalfASecondOfSingingThenOneSecondOfGuiding) {
    const auto skill = Chanted(1500);
    skill->OpenSingSkill(*boss);
    EXPECT_EQ(Notices(), (std::vector<std::vector<float>>{{1, 600, 0.5f, 90, -1}}));
    // Nine frames stop just short of the 0.5 s mark; the two after them pass it.
    Seconds(0.45);
    EXPECT_EQ(Notices().size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(Notices().back(), (std::vector<float>{2, 600, 1, 90, -1}));
    // The finish time belongs to the singing alone and is back at 0 once guiding starts.
    EXPECT_EQ(skill->_singFinishTime, 0);
    Seconds(1.1);
    // The end of the guiding sends no notice of its own.
    EXPECT_EQ(Notices().size(), 2u);
    EXPECT_EQ(skill->_singTimer, nullptr) << "the guiding timer forgets itself";
}

// An area of 400 leaves -100 ms and one of 500 leaves 0, and neither may start a guiding phase.
// The singing is still announced in both cases.
TEST_F(SkillChantTest, WithoutTimeLeftAfterTheSingingThereIsNoGuiding) {
    for (int area : {400, 500}) {
        capture.ClearHeard();
        const auto skill = Chanted(area);
        skill->OpenSingSkill(*boss);
        Seconds(1.5);
        EXPECT_EQ(Notices().size(), 1u) << area;
    }
    capture.ClearHeard();
    Chanted(0)->OpenSingSkill(*boss);
    EXPECT_TRUE(Notices().empty()) << "no interrupt area, no chant";
}

// The second call at 0.3 s moves the end of the singing to 0.8 s. At 0.7 s just the two opening
// notices are there; at 0.85 s the guiding has joined them.
TEST_F(SkillChantTest, ASecondChantLastsItsFullDelay) {
    const auto skill = Chanted(1500);
    skill->OpenSingSkill(*boss);
    Seconds(0.3);
    skill->OpenSingSkill(*boss);
    // The first chant would have ended at 0.5 s and cut the second one short.
    Seconds(0.4);
    EXPECT_EQ(Notices().size(), 2u);
    Seconds(0.15);
    ASSERT_EQ(Notices().size(), 3u);
    EXPECT_EQ(Notices().back()[0], 2);
    Seconds(1.5);
    EXPECT_EQ(Notices().size(), 3u) << "one guiding phase only";
}

TEST_F(SkillChantTest, ABreakEndsTheChantInEitherPhase) {
    // The singing runs to 0.5 s and the guiding to 1.5 s, so 0.3 falls in the first and 0.8 in the
    // second.
    for (double at : {0.3, 0.8}) {
        SCOPED_TRACE(at);
        capture.ClearHeard();
        const auto skill = Chanted(1500);
        skill->OpenSingSkill(*boss);
        Seconds(at);
        EXPECT_EQ(skill->_singFinishTime > 0, at < 0.5) << "still singing";
        skill->BreakSkill(*hero, *boss);
        // State 3 has no duration, hence -1, and names the hero who broke the chant as its source.
        EXPECT_EQ(Notices().back(), (std::vector<float>{3, 600, -1, 90, 1}));
        EXPECT_EQ(skill->_singFinishTime, 0);
        // The count depends on the phase, two notices at 0.3 s and three at 0.8 s, so it is
        // remembered instead of written as a number.
        const std::size_t heard = Notices().size();
        Seconds(1.5);
        EXPECT_EQ(Notices().size(), heard) << "no phase follows a break";
    }
}

TEST_F(SkillChantTest, ABrokenChantPutsItsOwnerBackToIdle) {
    // Replaces the fixture's table, which lists action 12 alone, so that the boss also has an
    // action to fall back to.
    Actions(R"([{"actionId":1},{"actionId":12}])");
    boss->Init(false, true);
    ActController& actions = *boss->ActCtrl();
    actions.InternalChangeAct(actions.GetActionById(12));
    // Makes sure the boss has really entered the skill's action; otherwise being idle at the end
    // would prove nothing.
    ASSERT_EQ(actions.curAction->actionId, ActionID::jineng01);
    const auto skill = Chanted(1500);
    skill->OpenSingSkill(*boss);
    skill->BreakSkill(*hero, *boss);
    ASSERT_NE(actions.curAction, nullptr);
    EXPECT_EQ(actions.curAction->actionId, ActionID::idle02);
}

TEST_F(SkillChantTest, AnItemGoneBeforeItsTimerEndsIsNotCalledBack) {
    auto skill = Chanted(1500);
    skill->OpenSingSkill(*boss);
    // Destroys the item while its singing timer is still pending. The 2 s that follow cover both
    // phases, so a callback left behind would have its chance to run.
    skill.reset();
    Seconds(2);
    EXPECT_EQ(Notices().size(), 1u);
}

}  // namespace
