// The aiming indicator: its reach, the aimed shape the drag turns and places, the cancel look and
// the point a release leaves in the caster's enemy slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillIndicator.h"
#include "combat/skill/SkillItem.h"
#include "host/scene/Heading.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Renderer.h"
#include "tests/assets/BundleWorld.h"

namespace {

const glm::vec4 kOrigTint{0.2f, 0.4f, 0.6f, 1};
const glm::vec4 kCancelTint{146.0f / 255, 5.0f / 255, 5.0f / 255, 1};

// An indicator whose four objects stand ready, as once its templates have loaded.
class SkillIndicatorTest : public SkillTest {
protected:
    // The hero stands away from the origin, so a shape placed relative to the world and not to the
    // hero would be noticed.
    SkillIndicatorTest() : hero(Make(1, {10, 0, 10}, IdentityType::self)) {
        indicator.backgroundCircle = &host::GameObject::Create("bg");
        indicator.singleCircle = &host::GameObject::Create("circle");
        indicator.dir = &host::GameObject::Create("dir");
        indicator.fan = &host::GameObject::Create("fan");
        for (auto* object :
             {&indicator.backgroundCircle, &indicator.singleCircle, &indicator.dir, &indicator.fan}) {
            indicator.Hide(object->Get());
        }
        host::Material material;
        host::MaterialProperties::SetTintColor(material, kOrigTint);
        indicator.backgroundCircle->AddComponent<host::MeshRenderer>().materials.push_back(material);
        // The original colour is what a cancelled aim is restored to. It is stored by hand here
        // because the objects did not come through loading, as is the ready flag below.
        indicator.backgroundCircleOrigColor = kOrigTint;
        indicator._loadOk = true;
    }

    // A skill of 6 m reach (a 600 cm action) aimed by the kind, with its first ballistic's shape.
    std::unique_ptr<SkillItem> Skill(SkilllIndicatorType kind, const std::string& ballistic,
                                     const std::string& action = R"("range":600)") {
        // The attack and action files must be in place before the item is looked up. Passing
        // another `action` replaces the default range entirely, which the dash test uses to leave
        // the range out.
        Attacks(R"([{"skillId":900,"ballistic":[{)" + ballistic + "}]}]");
        Actions(R"([{"actionId":12,"indicatorType":)" + std::to_string(static_cast<int>(kind)) + "," +
                action + "}]");
        return SkillHelper::GetSkillItem(SkillKey(900, kCfg, ActionID::jineng01));
    }
    static glm::vec3 Scale(const host::Handle<host::GameObject>& object) {
        return object->GetTransform().LocalScale();
    }
    static glm::vec3 At(const host::Handle<host::GameObject>& object) {
        return object->GetTransform().Position();
    }
    glm::vec4 Tint() const { return *host::MaterialProperties::TintColor(*indicator.backgroundCircleMat()); }

    CharacterWrap& hero;
    SkillIndicator indicator;
};

// The bound of 200 by 400 cm is read differently by each kind. A direction bar with collision type
// 2 doubles the 2 m to a width of 4 and takes its length of 6 from the reach, while type 1 uses
// the bound's own 2 by 4. An unlisted collision type leaves a scale of 1.
TEST_F(SkillIndicatorTest, OpeningScalesTheReachOnceAndTheAimedShapeEachTime) {
    struct Case {
        SkilllIndicatorType kind;
        int collision;
        glm::vec3 scale;
    };
    const std::vector<Case> cases = {
        {SkilllIndicatorType::pointSelecter, 1, {2, 1, 4}},
        {SkilllIndicatorType::pointSelecter, 2, {2, 1, 2}},
        {SkilllIndicatorType::pointSelecter, 3, {2, 1, 2}},
        {SkilllIndicatorType::pointSelecter, 4, {1, 1, 1}},
        {SkilllIndicatorType::dirSelecter, 1, {2, 1, 4}},
        {SkilllIndicatorType::dirSelecter, 2, {4, 1, 6}},
        {SkilllIndicatorType::dirSelecter, 3, {2, 1, 6}},
        {SkilllIndicatorType::dirSelecter, 0, {1, 1, 1}},
        {SkilllIndicatorType::fanSelecter, 1, {2, 2, 2}},
        {SkilllIndicatorType::fanSelecter, 3, {2, 2, 2}},
        {SkilllIndicatorType::fanSelecter, 5, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.collision));
        // Closing first is necessary because the reach is scaled only when a closed indicator
        // opens, as the check after the loop shows.
        indicator.hideIndicator();
        const auto skill = Skill(c.kind, R"("moveSpeed":0,"collisionType":)" + std::to_string(c.collision) +
                                             R"(,"collisionBound":{"x":200,"y":100,"z":400})");
        indicator.OpenRangeIndicator(*skill);
        EXPECT_TRUE(indicator.show);
        EXPECT_EQ(Scale(indicator.backgroundCircle), glm::vec3(6, 6, 6));
        host::GameObject* aimed = c.kind == SkilllIndicatorType::pointSelecter ? indicator.singleCircle.Get()
                                  : c.kind == SkilllIndicatorType::dirSelecter ? indicator.dir.Get()
                                                                               : indicator.fan.Get();
        EXPECT_EQ(aimed->GetTransform().LocalScale(), c.scale);
        EXPECT_EQ(indicator._curIndicatorType, SkilllIndicatorType::none) << "a drag sets the kind";
    }
    // Open already: a skill of another reach leaves the background as it was.
    const auto longer =
        Skill(SkilllIndicatorType::pointSelecter,
              R"("moveSpeed":0,"collisionType":2,"collisionBound":{"x":300,"y":0,"z":0})", R"("range":900)");
    indicator.OpenRangeIndicator(*longer);
    EXPECT_EQ(Scale(indicator.backgroundCircle), glm::vec3(6, 6, 6));
    // The aimed circle does follow the new skill, 300 cm giving 3, although the background kept
    // the reach of the earlier one.
    EXPECT_EQ(Scale(indicator.singleCircle), glm::vec3(3, 1, 3));
}

TEST_F(SkillIndicatorTest, APointDraggedToTheRimSitsAtItsShareOfTheReach) {
    const auto skill = Skill(SkilllIndicatorType::pointSelecter,
                             R"("moveSpeed":0,"collisionType":2,"collisionBound":{"x":100,"y":0,"z":0})");
    indicator.OpenRangeIndicator(*skill);
    indicator.Update(Position(hero));
    EXPECT_EQ(At(indicator.backgroundCircle), Position(hero));
    // Opening alone shows the reach and nothing else: no drag has set a kind yet, so the update
    // has no shape to place.
    EXPECT_EQ(At(indicator.singleCircle), SkillIndicator::kHiddenPos) << "nothing aimed before a drag";

    indicator.DragIndicator(*skill, {0, 60});
    indicator.Update(Position(hero));
    // A full drag of 60 does not reach the edge of the 6 m circle but 55/85 of it, about 3.88 m.
    // The drag's y becomes the world's z, and the shape floats 0.1 m above the hero.
    const float share = 6 * 55.0f / 85.0f;
    EXPECT_NEAR(glm::length(At(indicator.singleCircle) - (Position(hero) + glm::vec3(0, 0.1f, share))), 0,
                1e-4f);

    // Half the full drag gives half the distance, about 1.94 m, and a negative x points to the
    // hero's left along -x.
    indicator.DragIndicator(*skill, {-30, 0});
    indicator.Update(Position(hero));
    EXPECT_NEAR(glm::length(At(indicator.singleCircle) - (Position(hero) + glm::vec3(-share / 2, 0.1f, 0))),
                0, 1e-4f);

    indicator.GetTarget(hero, true);
    ASSERT_TRUE(hero.Targets()[1]);
    // An id of -1 marks the slot as holding a place and not a character. The stored point is the
    // circle's own position, including its lift of 0.1 m.
    EXPECT_EQ(hero.Targets()[1]->id, -1);
    EXPECT_NEAR(glm::length(hero.Targets()[1]->pos - (Position(hero) + glm::vec3(-share / 2, 0.1f, 0))), 0,
                1e-4f);
    // Releasing also closes the indicator: the kind is reset and all four objects return to the
    // hidden position, so the next skill starts from a clean state.
    EXPECT_FALSE(indicator.show);
    EXPECT_EQ(indicator._curIndicatorType, SkilllIndicatorType::none);
    for (const auto* object :
         {&indicator.backgroundCircle, &indicator.singleCircle, &indicator.dir, &indicator.fan}) {
        EXPECT_EQ(At(*object), SkillIndicator::kHiddenPos);
    }
}

// Without a drag there is no aimed kind, and the release then leaves the slot alone. An enemy
// chosen earlier survives a simple tap, unlike after a cancelled aim or a locked-target drag.
TEST_F(SkillIndicatorTest, ATapWithoutADragKeepsTheChosenEnemy) {
    const auto skill = Skill(SkilllIndicatorType::pointSelecter, R"("moveSpeed":0)");
    hero.Targets()[1] = BattleTarget(77);
    indicator.OpenRangeIndicator(*skill);
    indicator.GetTarget(hero, true);
    ASSERT_TRUE(hero.Targets()[1]);
    EXPECT_EQ(hero.Targets()[1]->id, 77);
    EXPECT_FALSE(indicator.show);
}

TEST_F(SkillIndicatorTest, TheCancelZoneHidesTheAimTintsTheReachAndReleasesNothing) {
    const auto skill = Skill(SkilllIndicatorType::fanSelecter,
                             R"("moveSpeed":0,"collisionType":3,"collisionBound":{"x":300,"y":0,"z":90})");
    indicator.OpenRangeIndicator(*skill);
    indicator.DragIndicator(*skill, {60, 0});
    indicator.Update(Position(hero));
    EXPECT_EQ(At(indicator.fan), Position(hero));
    // A drag along +x is heading 90. The fan stays centred on the hero and turns, where a point
    // circle would move instead.
    EXPECT_NEAR(host::RotationToHeading(indicator.fan->GetTransform().Rotation()), 90, 1e-3f);

    indicator.CancleIndicator();
    // The shape's place is checked after an update, since the frame update would put the fan back
    // at the hero if the cancel flag were ignored.
    indicator.Update(Position(hero));
    EXPECT_TRUE(indicator.hasCancle);
    EXPECT_EQ(At(indicator.fan), SkillIndicator::kHiddenPos);
    EXPECT_EQ(Tint(), kCancelTint);

    // Back out of the zone: the tint returns and the fan shows again on the next frame.
    indicator.DragIndicator(*skill, {0, 60});
    EXPECT_FALSE(indicator.hasCancle);
    // The tint comes back with the drag itself, before any update. The fan needs the following
    // update to reappear.
    EXPECT_EQ(Tint(), kOrigTint);
    indicator.Update(Position(hero));
    EXPECT_EQ(At(indicator.fan), Position(hero));

    indicator.CancleIndicator();
    // An enemy is put into the slot after the cancel, to show that the release clears it. Keeping
    // it would fire the skill the player had just cancelled.
    hero.Targets()[1] = BattleTarget(77);
    indicator.GetTarget(hero, true);
    EXPECT_FALSE(hero.Targets()[1]) << "cleared, and no point from a hidden shape";
    EXPECT_EQ(Tint(), kOrigTint);
    EXPECT_FALSE(indicator.hasCancle);
}

TEST_F(SkillIndicatorTest, AFanAndABarPointWhereTheFingerPoints) {
    const auto fanSkill = Skill(SkilllIndicatorType::fanSelecter,
                                R"("moveSpeed":0,"collisionType":3,"collisionBound":{"x":300,"y":0,"z":90})");
    indicator.OpenRangeIndicator(*fanSkill);
    // The drag is 40 of 60, yet the stored point is a full metre ahead. For a fan the drag gives
    // only a direction, and its length has no effect on the point.
    indicator.DragIndicator(*fanSkill, {0, -40});
    indicator.Update(Position(hero));
    indicator.GetTarget(hero, true);
    ASSERT_TRUE(hero.Targets()[1]);
    EXPECT_NEAR(glm::length(hero.Targets()[1]->pos - (Position(hero) + glm::vec3(0, 0, -1))), 0, 1e-4f)
        << "one metre ahead along the fan";

    const auto barSkill =
        Skill(SkilllIndicatorType::dirSelecter,
              R"("moveSpeed":0,"collisionType":1,"collisionBound":{"x":100,"y":0,"z":400})");
    indicator.OpenRangeIndicator(*barSkill);
    indicator.DragIndicator(*barSkill, {50, 0});
    indicator.Update(Position(hero));
    indicator.GetTarget(hero, true);
    // The bar is 400 cm long, so its tip is 4 m along +x from the hero. The drag of 50 would
    // otherwise suggest a shorter distance.
    EXPECT_NEAR(glm::length(hero.Targets()[1]->pos - (Position(hero) + glm::vec3(4, 0, 0))), 0, 1e-4f)
        << "the bar's tip";
}

TEST_F(SkillIndicatorTest, ADashBarFollowsTheDragButNeverShrinksBelowOneMetre) {
    struct Case {
        std::string pose;
        glm::vec2 drag;
        float length;
    };
    // The lash covers 1200 cm/s for 500 ms, which is 6 m. A drag of 30 out of 60 gives 3 m, and a
    // drag of 6 would give 0.6 m and is raised to 1 m. A dash that ignores the target position
    // keeps its full length.
    const std::vector<Case> cases = {
        {R"("lashSpeed":1200,"lashTime":500)", {0, 30}, 3},  // half-way: half the reach
        {R"("lashSpeed":1200,"lashTime":500)", {0, 6}, 1},   // never below 1 m
        {R"("lashSpeed":1200,"lashTime":500,"stopByExternalPos":false)", {0, 30}, 6},  // the full dash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        indicator.hideIndicator();
        const auto skill = Skill(SkilllIndicatorType::dirSelecter,
                                 R"("moveSpeed":-1,"collisionType":2,"collisionBound":{"x":100,"y":0,"z":0})",
                                 R"("poseEventDatas":[{)" + c.pose + "}]");
        // No range is written in this action, so the reach has to come from the dash. The expected
        // lengths below depend on it being 6 m.
        ASSERT_FLOAT_EQ(skill->range, 6);
        indicator.OpenRangeIndicator(*skill);
        indicator.DragIndicator(*skill, c.drag);
        EXPECT_EQ(Scale(indicator.dir), glm::vec3(2, 1, c.length));
        // The stored scale must follow the object's scale when a drag changes the length, or later
        // use of it would work with the opening length.
        EXPECT_EQ(indicator.dirScale, Scale(indicator.dir));
    }
    // A reach of the action's own range: the bar keeps its opening length.
    indicator.hideIndicator();
    const auto fixed = Skill(SkilllIndicatorType::dirSelecter,
                             R"("moveSpeed":0,"collisionType":2,"collisionBound":{"x":100,"y":0,"z":0})");
    indicator.OpenRangeIndicator(*fixed);
    indicator.DragIndicator(*fixed, {0, 6});
    // The same small drag that shortened the dash bar changes nothing here, because the length of
    // 6 m comes from the action's range.
    EXPECT_EQ(Scale(indicator.dir), glm::vec3(2, 1, 6));
}

// This kind has no shape of its own, so even after a drag there is no current object, and the
// three shapes stay hidden at their first scale. With nothing to take a point from, the release
// empties the slot.
TEST_F(SkillIndicatorTest, ALockedTargetSkillShowsTheReachOnlyAndClearsTheSlotOnRelease) {
    const auto skill = Skill(SkilllIndicatorType::lockTarget,
                             R"("moveSpeed":0,"collisionType":2,"collisionBound":{"x":100,"y":0,"z":0})");
    indicator.OpenRangeIndicator(*skill);
    indicator.DragIndicator(*skill, {20, 20});
    indicator.Update(Position(hero));
    EXPECT_EQ(indicator._CurIndicator(), nullptr);
    for (const auto* object : {&indicator.singleCircle, &indicator.dir, &indicator.fan}) {
        EXPECT_EQ(At(*object), SkillIndicator::kHiddenPos);
        EXPECT_EQ(Scale(*object), glm::vec3(1, 1, 1));
    }
    hero.Targets()[1] = BattleTarget(77);
    indicator.GetTarget(hero, true);
    EXPECT_FALSE(hero.Targets()[1]);
}

// Runs without a scene or any objects. Every call has to tolerate empty handles, and a scale is
// still remembered in `bgScale` although there is no background to apply it to.
TEST(SkillIndicatorUnloaded, DrawsNothingAndAimsNothingBeforeItsObjectsArrive) {
    SkillIndicator indicator;
    EXPECT_FALSE(indicator._loadOk);
    indicator.Update({1, 0, 1});
    indicator.CancleIndicator();
    indicator.SetScale(SkilllIndicatorType::none, {3, 3, 3});
    EXPECT_EQ(indicator.bgScale, glm::vec3(3, 3, 3));
    EXPECT_EQ(indicator.backgroundCircleMat(), nullptr);
    indicator.hideIndicator();
    EXPECT_FALSE(indicator.show);
}

}  // namespace

namespace {

// The four templates arrive from their effect bundles over frames.
class SkillIndicatorLoadTest : public BundleWorld {};

TEST_F(SkillIndicatorLoadTest, TheFourObjectsLoadUnderTheCombatSceneAndWaitHidden) {
    // One of the four bundles is left out on purpose. The count then stops at 3 and the indicator
    // must not report itself ready, since its bar would be an empty handle.
    for (const char* name : {"zhixiang_001", "zhixiang_002", "zhixiang_003"}) {
        BundleOf(std::string("effect_bundle_") + name + ".bundle",
                 {{std::string("Effect/") + name + ".json", std::string(R"({"name": ")") + name + R"("})"}});
    }
    host::GameObject& scene = host::GameObject::Create("S_ActBatBehavior");
    SkillIndicator indicator(&scene);
    Frames(10);
    EXPECT_EQ(indicator.loadCompleteCount, 3);
    EXPECT_FALSE(indicator._loadOk) << "the direction bar is missing";

    BundleOf("effect_bundle_zhixiang_004.bundle",
             {{"Effect/zhixiang_004.json", R"({"name": "zhixiang_004"})"}});
    // A second indicator is made after the last bundle exists, and it loads all four objects
    // itself without relying on the first one.
    SkillIndicator loaded(&scene);
    Frames(10);
    ASSERT_TRUE(loaded._loadOk);
    for (const auto* object : {&loaded.backgroundCircle, &loaded.singleCircle, &loaded.dir, &loaded.fan}) {
        ASSERT_TRUE(*object);
        // The objects hang under the scene object given to the constructor and start at the hidden
        // position, so nothing shows before a skill is opened.
        EXPECT_EQ((*object)->GetTransform().Parent(), &scene.GetTransform());
        EXPECT_EQ((*object)->GetTransform().Position(), SkillIndicator::kHiddenPos);
    }
    // The numbers in the template names do not follow the order of the members: the circle is 003,
    // the fan 002 and the bar 004. The suffix shows that each object is an instance of its
    // template.
    EXPECT_EQ(loaded.singleCircle->Name(), "zhixiang_003(Clone)");
    EXPECT_EQ(loaded.fan->Name(), "zhixiang_002(Clone)");
    EXPECT_EQ(loaded.dir->Name(), "zhixiang_004(Clone)");
}

// The loads complete after the indicator is gone: nothing may reach it (the sanitizer watches).
TEST_F(SkillIndicatorLoadTest, AnIndicatorGoneBeforeItsTemplatesArriveIsLeftAlone) {
    for (const char* name : {"zhixiang_001", "zhixiang_002", "zhixiang_003", "zhixiang_004"}) {
        BundleOf(std::string("effect_bundle_") + name + ".bundle",
                 {{std::string("Effect/") + name + ".json", std::string(R"({"name": ")") + name + R"("})"}});
    }
    auto indicator = std::make_unique<SkillIndicator>();
    // The indicator is destroyed before a single frame has run, so its loads are still pending.
    // The frames that follow let them finish with no indicator left to receive the objects.
    indicator.reset();
    Frames(10);
    // A second indicator loads from the same bundles. Its success shows that the first part stayed
    // quiet because the late results were ignored, not because the loads had failed.
    SkillIndicator later;
    Frames(10);
    EXPECT_TRUE(later._loadOk) << "the bundles were fine";
}

}  // namespace
