// The combat scene component's own work: ground warning frames, server damage areas with and
// without their warning, boss hate lines, hiding every effect, and its housekeeping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/config/AttackData.h"
#include "tests/combat/scene/CombatSceneFixture.h"
#include "world/SceneSeams.h"

namespace act_bat_behavior_test {
namespace {

// World ids of the fighters; allLines is keyed by the id at a hate line's starting end.
constexpr std::int32_t kBoss = 21;
constexpr std::int32_t kPlayerA = 22;
constexpr std::int32_t kPlayerB = 23;
constexpr std::int32_t kArea = 5001;        // a warned area: 800 ms, life 1500 ms
constexpr std::int32_t kQuickArea = 5002;   // no delay, life 1500 ms
constexpr std::int32_t kMovingArea = 5003;  // a projectile: not an area
constexpr const char* kAreaFx = "fx_area";

void Near(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Builds an attack with exactly one ballistic, so 0 is its sole valid ballistic index. The delay
// and the life are in milliseconds, while effects count in seconds: 800 becomes 0.8 and 1500
// becomes 1.5.
AttackData Area(std::int32_t skillId, std::int32_t delay, bool warn, std::int32_t moveSpeed) {
    BallisticData ballistic;
    ballistic.templateName = kAreaFx;
    ballistic.moveSpeed = moveSpeed;
    ballistic.checkHitDelay = delay;
    ballistic.showWarning = warn;
    ballistic.life = 1500;
    // The collision type chooses the warning's shape; a cylinder gets the circle template.
    ballistic.collisionType = CollidType::Cylinder;
    ballistic.collisionBound = glm::vec3(300, 200, 0);
    AttackData attack;
    attack.skillId = skillId;
    attack.ballistic.push_back(ballistic);
    return attack;
}

// Hidden effects are included, so a test can find an area that still waits for its delay, or prove
// that none was made.
std::vector<EffectCache*> EffectsOf(const std::string& path) {
    std::vector<EffectCache*> found;
    for (EffectCache* effect : EffectHelper::AllEffects())
        if (effect->path == path) found.push_back(effect);
    return found;
}

// Gives the first active effect of the path, or null. With several active at once, which one comes
// back depends on the order of AllEffects.
EffectCache* ShownOf(const std::string& path) {
    for (EffectCache* effect : EffectsOf(path))
        if (effect->active) return effect;
    return nullptr;
}

class ActBatBehaviorTest : public CombatSceneTest {
protected:
    // The templates are cached before a test creates effects, because the tests reach through each
    // effect's object for its transform.
    ActBatBehaviorTest() {
        for (const char* path :
             {"zhixiang_101", "zhixiang_102", "zhixiang_103", kAreaFx, ActBatBehavior::kHateLineTemplate})
            CacheEffect(path);
        UseAttacks(
            {Area(kArea, 800, true, 0), Area(kQuickArea, 0, true, 0), Area(kMovingArea, 0, false, 900)});
        TheHero({8, 0, 8});
    }

    // The length is the z scale of the line's object. Both the line and its effect must exist, so
    // call this after a frame has drawn the line and before it is recycled.
    float LineLength() const { return line()->effect->go->GetTransform().LocalScale().z; }
    // Null when the boss has no line. A recycled line is still found here, but its effect is null.
    const BattleLine* line(std::int32_t boss = kBoss) const {
        auto found = Combat().allLines.find(boss);
        return found == Combat().allLines.end() ? nullptr : found->second.get();
    }
};

TEST_F(ActBatBehaviorTest, WarningFramesTakeTheirTemplateByKind) {
    struct Case {
        int kind;
        const char* path;  // null: nothing shows
    };
    // The template numbers do not follow the kinds: kind 1 takes 103 and kind 2 takes 102. Kind 3
    // has no template and must add no effect.
    const std::vector<Case> cases = {
        {0, "zhixiang_101"}, {1, "zhixiang_103"}, {2, "zhixiang_102"}, {3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::size_t before = EffectHelper::AllEffects().size();
        Combat().OpenWarningFrame(static_cast<WarningFrameType>(c.kind), {-5, 0, -5}, 90, {3, 1, 4}, 0.8f);
        if (!c.path) {
            EXPECT_EQ(EffectHelper::AllEffects().size(), before);
            continue;
        }
        // Frames from earlier cases may still be active, but each kind has a path of its own, so
        // the lookup cannot return one of them.
        EffectCache* frame = ShownOf(c.path);
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(frame->TempDuration(), 0.8f, 1e-5);
        const host::Transform& at = frame->go->GetTransform();
        Near(at.Position(), {-5, 0, -5});
        Near(at.LocalScale(), {3, 1, 4});
        EXPECT_NEAR(host::RotationToHeading(at.Rotation()), 90, 1e-3);
    }
}

TEST_F(ActBatBehaviorTest, AWarnedDamageAreaShowsItsWarningForTheDelayThenItself) {
    Fighter(kBoss, {-8, 0, -5});
    // At (-4, -5): 4 m east of its caster.
    Combat().CreateServerDamageArea(kBoss, kArea, 0, -400, -500);
    EffectCache* warning = ShownOf("zhixiang_101");
    ASSERT_NE(warning, nullptr) << "a cylinder warns with a circle";
    EXPECT_NEAR(warning->TempDuration(), 0.8f, 1e-5);
    ASSERT_EQ(EffectsOf(kAreaFx).size(), 1u);
    EffectCache* area = EffectsOf(kAreaFx).front();
    EXPECT_FALSE(area->active);
    Near(area->go->GetTransform().Position(), {-4, 0, -5});
    // The two frames stand on either side of the 0.8 s delay: at 0.5 s the area is still hidden,
    // and at 0.85 s it is open.
    Frame(0.5);
    EXPECT_FALSE(area->active);
    Frame(0.35);
    EXPECT_TRUE(area->active) << "after 0.8 s";

    // Without a delay the area opens at once for its life.
    Combat().CreateServerDamageArea(kBoss, kQuickArea, 0, -400, -300);
    EffectCache* quick = nullptr;
    // The first area is still among the effects, so the new one is found by leaving that one out.
    for (EffectCache* effect : EffectsOf(kAreaFx))
        if (effect != area) quick = effect;
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->active);
    EXPECT_NEAR(quick->TempDuration(), 1.5f, 1e-5);
}

// Caster 99 is not in the scene. That costs the area its warning but not its delay: it is made at
// once, stays hidden, and opens once 0.8 s have passed.
TEST_F(ActBatBehaviorTest, ADamageAreaWhoseCasterIsAbsentOpensAfterItsDelayWithoutAWarning) {
    Combat().CreateServerDamageArea(99, kArea, 0, -400, -500);
    EXPECT_EQ(ShownOf("zhixiang_101"), nullptr);
    ASSERT_EQ(EffectsOf(kAreaFx).size(), 1u);
    EffectCache* area = EffectsOf(kAreaFx).front();
    Frame(0.5);
    EXPECT_FALSE(area->active);
    Frame(0.35);
    EXPECT_TRUE(area->active);
}

// The boss is present, so each refusal comes from the area itself: a ballistic that moves, index 1
// past the single ballistic, index -1, and an unknown skill 777. As EffectsOf also sees hidden
// effects, the check covers areas waiting to open.
TEST_F(ActBatBehaviorTest, OnlyAnAreaOfAKnownStandingBallisticIsShown) {
    Fighter(kBoss, {-8, 0, -5});
    Combat().CreateServerDamageArea(kBoss, kMovingArea, 0, -400, -500);
    Combat().CreateServerDamageArea(kBoss, kArea, 1, -400, -500);
    Combat().CreateServerDamageArea(kBoss, kArea, -1, -400, -500);
    Combat().CreateServerDamageArea(kBoss, 777, 0, -400, -500);
    EXPECT_TRUE(EffectsOf(kAreaFx).empty());
}

TEST_F(ActBatBehaviorTest, AHateLineStretchesAtFiveMetresASecondAndShrinksAtOnce) {
    Fighter(kBoss, {-8, 0, -5});
    Monster& player = Fighter(kPlayerA, {-4, 0, -5});
    Combat().ServerHateLine(kBoss, kPlayerA);
    // The message records the line's ends; the frame is run before the effect is checked, as the
    // line is drawn in the scene's frame.
    Frame();
    ASSERT_NE(line(), nullptr);
    ASSERT_NE(line()->effect, nullptr);
    const host::Transform& drawn = line()->effect->go->GetTransform();
    Near(drawn.Position(), {-8, 0, -5});
    EXPECT_NEAR(host::RotationToHeading(drawn.Rotation()), 90, 1e-3) << "towards the player";

    struct Case {
        const char* name;
        float length;    // the line's length before the frame
        float distance;  // boss to player
        float after;     // its length after one 0.1 s frame
    };
    const std::vector<Case> cases = {
        {"3 m short grows by 0.5", 1, 4, 1.5f},
        {"0.3 m short grows by the gap", 3.7f, 4, 4},
        {"0.15 short is left", 3.85f, 4, 3.85f},
        {"0.15 long is left", 4.15f, 4, 4.15f},
        {"1 m long snaps", 5, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.Trans().SetPosition({-8 + c.distance, 0, -5});
        // The length is written straight into the object, so each case starts from its own value
        // and not from the previous result.
        line()->effect->go->GetTransform().SetLocalScale({1, 1, c.length});
        Frame(0.1);
        EXPECT_NEAR(LineLength(), c.after, 1e-4);
    }
    // From 1 m the line reaches 4 m in six frames and stays there.
    line()->effect->go->GetTransform().SetLocalScale({1, 1, 1});
    std::vector<float> lengths;
    for (int i = 0; i < 8; ++i) {
        Frame(0.1);
        lengths.push_back(LineLength());
    }
    const std::vector<float> expected{1.5f, 2, 2.5f, 3, 3.5f, 4, 4, 4};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-4) << i;
}

TEST_F(ActBatBehaviorTest, ABossHasOneLineThatFollowsTheLatestPlayer) {
    Fighter(kBoss, {-8, 0, -5});
    Fighter(kPlayerA, {-4, 0, -5});
    Fighter(kPlayerB, {-8, 0, -1});
    Combat().ServerHateLine(kBoss, kPlayerA);
    Frame();
    // The same boss id reuses its entry in allLines: the target changes, the heading turns from 90
    // to 0, and no second effect is made.
    Combat().ServerHateLine(kBoss, kPlayerB);
    Frame();
    ASSERT_EQ(Combat().allLines.size(), 1u);
    EXPECT_EQ(line()->toId, kPlayerB);
    EXPECT_NEAR(host::RotationToHeading(line()->effect->go->GetTransform().Rotation()), 0, 1e-3);
    EXPECT_EQ(EffectsOf(ActBatBehavior::kHateLineTemplate).size(), 1u);
    // Unknown or dead ends make no line.
    Combat().ServerHateLine(kPlayerA, 99);
    EXPECT_EQ(Combat().allLines.size(), 1u);
}

TEST_F(ActBatBehaviorTest, ACutsceneHidesEveryLineAndTheNextMessageShowsOnlyItsOwn) {
    Fighter(kBoss, {-8, 0, -5});
    Fighter(kPlayerA, {-4, 0, -5});
    Fighter(kPlayerB, {-8, 0, -1});
    Combat().ServerHateLine(kBoss, kPlayerA);
    // A second line with another starting id, so that the later message for the boss can be seen
    // to leave this one hidden.
    Combat().ServerHateLine(kPlayerB, kPlayerA);
    Frame();
    ASSERT_NE(ShownOf(ActBatBehavior::kHateLineTemplate), nullptr);
    Combat().recycleAllLines();
    // Recycled lines stay in allLines, so this frame checks that the update does not draw them
    // again by itself.
    Frame();
    for (const auto& [boss, line] : Combat().allLines) EXPECT_EQ(line->effect, nullptr);
    EXPECT_EQ(ShownOf(ActBatBehavior::kHateLineTemplate), nullptr);
    Combat().ServerHateLine(kBoss, kPlayerA);
    Frame();
    EXPECT_NE(line(kBoss)->effect, nullptr);
    EXPECT_EQ(line(kPlayerB)->effect, nullptr);
    EXPECT_EQ(Combat().allLines.size(), 2u) << "a recycled line keeps its ids";
}

TEST_F(ActBatBehaviorTest, ALineWhoseEndDiesIsRecycled) {
    Fighter(kBoss, {-8, 0, -5});
    Monster& player = Fighter(kPlayerA, {-4, 0, -5});
    Combat().ServerHateLine(kBoss, kPlayerA);
    Frame();
    // The line drops its effect when recycled, so the pointer is kept here to look at the pooled
    // effect afterwards.
    EffectCache* effect = line()->effect;
    ASSERT_NE(effect, nullptr);
    player.fms->changeStatus(CharacterStatusType::DIE, true);
    // The death itself does not touch the line; the next frame is given the chance to notice it
    // and recycle the effect.
    Frame();
    EXPECT_EQ(line()->effect, nullptr);
    EXPECT_EQ(effect->owner, nullptr) << "back in the pool";
    EXPECT_FALSE(effect->active);
    EXPECT_FALSE(effect->go->ActiveSelf());
}

TEST_F(ActBatBehaviorTest, ATeleportHidesEveryEffect) {
    Combat().OpenWarningFrame(WarningFrameType::circle, {-5, 0, -5}, 0, {1, 1, 1}, 5);
    EffectCache* frame = ShownOf("zhixiang_101");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->go->ActiveSelf());
    // The call goes through the world's seam and not to the combat component, so the test also
    // covers the wiring that the fixture installs.
    SceneSeams::Instance().hideAllEffects();
    EXPECT_FALSE(frame->go->ActiveSelf());
}

TEST_F(ActBatBehaviorTest, HousekeepingDropsUnusedLinesAndPreloadsOneEffectEveryFifteenFrames) {
    Fighter(kBoss, {-8, 0, -5});
    Fighter(kPlayerA, {-4, 0, -5});
    Combat().ServerHateLine(kBoss, kPlayerA);
    // The map holds the line and unuseLines merely points to it, so housekeeping has to empty
    // both; a pointer left behind would dangle.
    Combat().unuseLines.push_back(Combat().allLines.at(kBoss).get());
    Combat().preloadEffectQueue = {"fx_pre_a", "", "fx_pre_b"};
    CacheEffect("fx_pre_a");
    CacheEffect("fx_pre_b");
    auto frames = [] { return host::Engine::Current()->Time().frameCount; };
    // Housekeeping runs when the frame count is a multiple of m_frame. The do loop steps at least
    // one frame, so a count that already is a multiple does not end it before any work is done.
    do {
        Frame();
    } while (frames() % ActBatBehavior::m_frame != 0);
    EXPECT_TRUE(Combat().allLines.empty());
    EXPECT_TRUE(Combat().unuseLines.empty());
    EXPECT_EQ(EffectHelper::pool["fx_pre_a"].size(), 1u);
    // One entry was taken, leaving the empty path and fx_pre_b.
    EXPECT_EQ(Combat().preloadEffectQueue.size(), 2u);
    // Twice m_frame frames from a multiple give exactly two more turns: the empty path uses up the
    // first and fx_pre_b is loaded in the second.
    for (int i = 0; i < 2 * ActBatBehavior::m_frame; ++i) Frame();
    EXPECT_EQ(EffectHelper::pool["fx_pre_b"].size(), 1u) << "the empty path is skipped in its turn";
    EXPECT_TRUE(Combat().preloadEffectQueue.empty());
}

}  // namespace
}  // namespace act_bat_behavior_test
