/*
 * Checks two ways an Animator calls components on its own object: the IK pass, made once a frame
 * for each listed layer, and clip events added while the animation plays. Looker and Catcher
 * record the calls they get, and frames of chosen length move the animation on. An event added
 * with AddClipEvent belongs to one animator and leaves the shared controller as it was;
 * AddSharedClipEvent writes into the controller, so its other animators fire it as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/anim/Animator.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

// Notes each IK pass it is called for and looks at a fixed point on layer 1.
class Looker : public host::Component, public host::AnimatorIkReceiver {
public:
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (layer != 1) return;
        auto* animator = GetGameObject().GetComponent<host::Animator>();
        animator->SetLookAtPosition({1, 2, 3});
        // The third argument is read back as headWeight and the last as clampWeight. The head
        // weight of 2.5 must come back as given, not cut down to 1.
        animator->SetLookAtWeight(0.25f, 0.1f, 2.5f, 1, 0.5f);
    }
};

class Catcher : public host::Component, public host::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const host::AnimationEvent& event) override { heard.push_back(event.functionName); }
};

// Idle comes first and is therefore the state an animator starts in. It lasts 2 s and loops, and
// the event times in the tests are worked out from that.
std::shared_ptr<host::AnimatorController> TwoStates() {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->states.push_back({"Idle", 2.0f, true, "", {}, {}});
    controller->states.push_back({"Run", 1.0f, true, "", {}, {}});
    return controller;
}

}  // namespace

TEST_F(SceneTest, TheIkPassRunsOnlyForItsLayersAfterTheAnimatorAdvances) {
    host::GameObject& model = host::GameObject::Create("model");
    auto& animator = model.AddComponent<host::Animator>();
    auto& looker = model.AddComponent<Looker>();
    animator.SetRuntimeController(TwoStates());
    Frame();
    EXPECT_TRUE(looker.layers.empty()) << "no layer has its IK pass on";
    // Layers are listed by number, and the receiver is called in the order of the list.
    animator.ikPassLayers = {0, 1};
    Frame();
    EXPECT_EQ(looker.layers, (std::vector<int>{0, 1}));
    EXPECT_EQ(animator.LookAt().position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator.LookAt().headWeight, 2.5f);
    EXPECT_FLOAT_EQ(animator.LookAt().clampWeight, 0.5f);
    looker.SetEnabled(false);
    Frame();
    EXPECT_EQ(looker.layers.size(), 2u) << "a disabled receiver is skipped";
}

TEST_F(SceneTest, AClipEventAddedAtRunTimeFiresForThatAnimatorOnly) {
    auto shared = TwoStates();
    host::GameObject& first = host::GameObject::Create("first");
    auto& animator = first.AddComponent<host::Animator>();
    auto& catcher = first.AddComponent<Catcher>();
    animator.SetRuntimeController(shared);
    host::GameObject& second = host::GameObject::Create("second");
    auto& other = second.AddComponent<host::Animator>();
    auto& otherCatcher = second.AddComponent<Catcher>();
    other.SetRuntimeController(shared);
    Frame(0.5);
    // The controller has states 0 and 1, so index 2 is refused.
    EXPECT_FALSE(animator.AddClipEvent(2, {0.8f, "nothing", "", 0, 0}));
    ASSERT_TRUE(animator.AddClipEvent(0, {0.8f, "playEffect", "", 0, 0}));
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Half a second into a 2 s clip is 0.25. Adding an event must not restart the clip or move its
    // time.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-4f) << "same time";
    Frame(0.2);
    EXPECT_TRUE(catcher.heard.empty());
    // The previous step ended at 0.7 s, short of the event at 0.8 s; this one ends at 0.9 s and
    // passes it.
    Frame(0.2);
    EXPECT_EQ(catcher.heard, std::vector<std::string>{"playEffect"});
    // Once per loop of the clip.
    Frame(2.0);
    // The step ran from 0.9 s to 2.9 s and passed the event's second time, 2.8 s, once.
    EXPECT_EQ(catcher.heard.size(), 2u);
    EXPECT_TRUE(otherCatcher.heard.empty());
    EXPECT_TRUE(shared->states[0].events.empty());
}

// A shared clip event belongs to the controller: every animator running it fires it, and an
// animator that adds it again makes it fire twice.
TEST_F(SceneTest, ASharedClipEventFiresForEveryAnimatorOfTheController) {
    auto shared = TwoStates();
    auto make = [&shared](const char* name) {
        host::GameObject& object = host::GameObject::Create(name);
        object.AddComponent<host::Animator>().SetRuntimeController(shared);
        return &object.AddComponent<Catcher>();
    };
    Catcher* first = make("first");
    Catcher* second = make("second");
    auto* animator = first->GetGameObject().GetComponent<host::Animator>();
    EXPECT_FALSE(animator->AddSharedClipEvent(2, {0.8f, "nothing", "", 0, 0}));
    ASSERT_TRUE(animator->AddSharedClipEvent(0, {0.8f, "playEffect", "", 0, 0}));
    ASSERT_EQ(shared->states[0].events.size(), 1u);
    Frame(1.0);
    EXPECT_EQ(first->heard, std::vector<std::string>{"playEffect"});
    EXPECT_EQ(second->heard, std::vector<std::string>{"playEffect"});
    // The third animator starts at 0 s while the first two already stand at 1 s.
    Catcher* third = make("third");
    ASSERT_TRUE(third->GetGameObject().GetComponent<host::Animator>()->AddSharedClipEvent(
        0, {0.8f, "playEffect", "", 0, 0}));
    // The third goes from 0 to 1 s and meets both copies of the event at 0.8 s. The first goes
    // from 1 to 2 s and meets neither.
    Frame(1.0);
    EXPECT_EQ(third->heard.size(), 2u) << "bound twice, thrown twice";
    EXPECT_EQ(first->heard.size(), 1u) << "the first loop is not over yet";
    Frame(1.0);
    // From 2 to 3 s the first passes 2.8 s, where both copies now fire: one earlier call plus two.
    EXPECT_EQ(first->heard.size(), 3u);
}
