/*
 * Exercises the helpers that search, hide, relayer, animate and clear trees of scene objects,
 * together with the cached grey material and some plane geometry. The fixture builds a small tree
 * under an engine driven by a manual clock, so time passes when a test calls Frame. Helpers that
 * work at once are checked straight after the call, while destruction, tweens and timers need
 * frames in between. The material test replaces the loader through a seam and resets the static
 * cache around itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "util/sceneobject/BehaviourExt.h"
#include "util/sceneobject/SceneObjectSeams.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

// The tree is Panel with the children A and B, and Leaf below A. Tests that need depth use Leaf,
// and tests on direct children use A and B.
class SceneObjects : public ::testing::Test {
protected:
    void SetUp() override {
        host::TweenManager::ResetForTests();
        root = &host::GameObject::Create("Panel");
        a = &host::GameObject::Create("A", root);
        b = &host::GameObject::Create("B", root);
        leaf = &host::GameObject::Create("Leaf", a);
    }
    // Moves the clock before stepping, so that the step sees the new time. The default is one
    // thirtieth of a second, so 15 calls make half a second.
    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine.Step();
    }

    host::ManualClock clock;
    // Holds a reference to the clock, so it must be declared after it. The raw pointers below own
    // nothing.
    host::Engine engine{clock};
    host::GameObject* root = nullptr;
    host::GameObject* a = nullptr;
    host::GameObject* b = nullptr;
    host::GameObject* leaf = nullptr;
};

// The search starts at the given object itself. Switching A off hides Leaf from it although Leaf's
// own flag is still on, and a null root gives null.
TEST_F(SceneObjects, FindByNameSearchesActiveObjectsParentFirst) {
    EXPECT_EQ(SceneObjectUtil::findChildByName(root, "Panel"), root);
    EXPECT_EQ(SceneObjectUtil::findChildByName(root, "Leaf"), leaf);
    a->SetActive(false);
    EXPECT_EQ(SceneObjectUtil::findChildByName(root, "Leaf"), nullptr);
    EXPECT_EQ(SceneObjectUtil::findChildByName(nullptr, "Leaf"), nullptr);
}

TEST_F(SceneObjects, TheTwoRemoveAllChildForms) {
    SceneObjectUtil::removeAllChild(root);
    EXPECT_EQ(root->ChildCount(), 2u);  // the engine destroys them at the end of the frame
    Frame();
    EXPECT_EQ(root->ChildCount(), 0u);

    // The second form empties the parent within the call, so the count is checked without a frame
    // in between.
    host::GameObject::Create("C", root);
    host::GameObject::Create("D", root);
    SceneObjectUtility::removeAllChild(root);
    EXPECT_EQ(root->ChildCount(), 0u);
}

TEST_F(SceneObjects, LayersVisibilityAndHits) {
    leaf->AddComponent<host::Image>();
    b->AddComponent<host::Text>();
    SceneObjectUtil::setSceneObjectChildLayer(root, 5);
    EXPECT_EQ(leaf->Layer(), 5);
    SceneObjectUtil::clearRaycastTarget(*root);
    EXPECT_FALSE(leaf->GetComponent<host::Image>()->raycastTarget);
    EXPECT_FALSE(b->GetComponent<host::Text>()->raycastTarget);
    // This switches the direct children alone: Leaf keeps its own flag and is hidden through A.
    // The layer call above, in contrast, reaches Leaf two levels down.
    SceneObjectUtil::setSceneObjectChildVisibel(root, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(leaf->ActiveSelf());
    SceneObjectUtil::setSceneObjectChildLocalPosition(root, {1, 2, 3});
    EXPECT_EQ(b->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(SceneObjects, ActivationOnlyWhenItChangesTheEffectiveActivity) {
    root->SetActive(false);
    // An active child of an inactive parent is not active in the hierarchy: activation is called
    // (and keeps it active itself).
    ScriptExtension::SetActiveOptimized(*a, true);
    EXPECT_TRUE(a->ActiveSelf());
    ScriptExtension::SetActiveOptimized(*a, false);
    EXPECT_TRUE(a->ActiveSelf()) << "already inactive in the hierarchy: nothing called";
    // With the parent on again, A is active in the hierarchy, so asking for false is now a real
    // change and clears its flag.
    root->SetActive(true);
    ScriptExtension::SetActiveOptimized(*a, false);
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(SceneObjects, ChildrenAndComponentsByPath) {
    leaf->AddComponent<host::Image>();
    // The path is relative to the given object and separates levels with a slash. In the component
    // form, a path that leads nowhere gives null instead of an error.
    EXPECT_EQ(SceneObjectUtility::GetChild(*root, "A/Leaf"), leaf);
    EXPECT_NE(SceneObjectUtility::GetChildComponent<host::Image>(*root, "A/Leaf"), nullptr);
    EXPECT_EQ(SceneObjectUtility::GetChildComponent<host::Image>(*root, "A/Nothing"), nullptr);
    // Despite its name, the call switches off both direct children here, the first as well as the
    // second.
    SceneObjectUtility::hiddenSecondChild(&root->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(SceneObjects, BreathingStartsPausedAndSwingsBack) {
    host::TweenHandle breath = SceneObjectUtil::createBreathAnim(leaf->GetTransform(), 1.2f, 0.5f);
    // A quarter of a second passes before Play and the scale stays at 1, which shows that the
    // tween is created paused.
    Frame(0.25);
    EXPECT_FLOAT_EQ(leaf->GetTransform().LocalScale().x, 1);
    breath.Play();
    // 15 frames make the 0.5 s of one swing, which ends at 1.2. The next 15 bring the scale back
    // to 1.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(leaf->GetTransform().LocalScale().x, 1.2f, 0.01f);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(leaf->GetTransform().LocalScale().x, 1.0f, 0.01f);
}

TEST_F(SceneObjects, TimerEndsWithItsComponent) {
    auto& image = leaf->AddComponent<host::Image>();
    int done = 0;
    BehaviourExt::AttachTimer(image, 1.0f, [&] { ++done; });
    Frame();
    // The timer has run for one frame of its second when its object is destroyed. The 40 frames
    // that follow cover about 1.33 s, long enough for a surviving timer to fire.
    host::Engine::Destroy(*leaf);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ComponentExtensions::layoutRect(
                  *b->AddComponent<host::Text>().GetGameObject().GetComponent<host::Text>()),
              nullptr);
    // A RectTransform is its own layout rect, while the Text above yielded null.
    auto& rect = b->AddComponent<host::RectTransform>();
    EXPECT_EQ(ComponentExtensions::layoutRect(rect), &rect);
}

TEST(SceneObjectGray, TheGreyMaterialIsAskedOfTheResourceManagerUntilItComesThenKept) {
    // The material is kept in static state, so an earlier test could have filled it. The reset at
    // the end keeps this test's material from reaching a later one.
    SceneObjectUtil::ResetForTests();
    EXPECT_EQ(SceneObjectUtil::getUIGray(), nullptr) << "no resource manager";
    std::vector<std::string> asked;
    bool there = false;
    SeamOverride load(SceneObjectSeams::Instance().loadMaterial,
                      [&](const std::string& path) -> std::optional<host::Material> {
                          asked.push_back(path);
                          if (!there) return std::nullopt;
                          host::Material material;
                          material.name = path;
                          return material;
                      });
    EXPECT_EQ(SceneObjectUtil::getUIGray(), nullptr);
    there = true;
    const host::Material* gray = SceneObjectUtil::getUIGray();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->name, "SpriteDefaultGray");
    EXPECT_EQ(SceneObjectUtil::getUIGray(), gray);
    // Three calls were made with the loader in place but it was asked twice: a failed load is not
    // remembered, a successful one is.
    EXPECT_EQ(asked, (std::vector<std::string>{"SpriteDefaultGray", "SpriteDefaultGray"}));
    SceneObjectUtil::ResetForTests();
}

TEST(Areas, QuadrilateralTest) {
    const glm::vec2 a{0, 0}, b{1, 0}, c{1, 1}, d{0, 1};
    EXPECT_FLOAT_EQ(SceneObjectUtil::calArea(a, b, c), 0.5f);
    EXPECT_TRUE(SceneObjectUtil::isInArea({0.5f, 0.5f}, a, b, c, d));
    // A corner of the square counts as inside.
    EXPECT_TRUE(SceneObjectUtil::isInArea({1, 1}, a, b, c, d));
    EXPECT_FALSE(SceneObjectUtil::isInArea({1.5f, 0.5f}, a, b, c, d));
    EXPECT_TRUE(SceneObjectUtil::isHaveListIntByIdx({3, 5}, 5));
    EXPECT_FALSE(SceneObjectUtil::isHaveListIntByIdx({}, 5));
}

}  // namespace

namespace {

TEST(SceneObjectLayerTest, ANamedLayerReachesEveryDescendantInactiveOnesIncluded) {
    host::ManualClock clock;
    host::Engine engine{clock};
    // Returns the static layer names to their defaults, on which the name UI resolves to layer 5.
    host::Layers::ResetForTests();
    host::GameObject& root = host::GameObject::Create("Model");
    host::GameObject& hidden = host::GameObject::Create("Hidden", &root);
    hidden.SetActive(false);
    host::GameObject& deep = host::GameObject::Create("Deep", &hidden);
    ScriptExtension::SetLayerIncludeChildren(root, "UI");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(hidden.Layer(), 5);
    EXPECT_EQ(deep.Layer(), 5);
    ScriptExtension::SetLayerIncludeChildren(root, "NoSuchLayer");
    EXPECT_EQ(deep.Layer(), 5) << "an unknown name changes nothing";
}

}  // namespace
