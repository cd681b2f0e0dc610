/*
 * Checks that behaviours attached to animator states are created from controller JSON and called
 * at the right moments. A factory registered under the type name "Hooks" makes one for each
 * matching entry, and every hook writes a line to a shared journal, so the order of calls can be
 * compared as text. The tests drive the animator by a trigger, by the end of a clip, by Play and
 * by replacing the controller. They also check what the animator reports about its current state
 * on each layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/StateMachineBehaviour.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

using Journal = std::vector<std::string>;

// Notes each hook with its label, the state and what the animator reports at that moment.
class Hooks : public host::StateMachineBehaviour {
public:
    Hooks(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Optional action for a test to run on entry; left empty, it is skipped.
    std::function<void(host::Animator&)> onEnter;

    // A line reads like "idle enter Idle layer 0 now Idle". On entry the animator already reports
    // the new state. The callback runs last and no member is touched after it, since it may
    // replace the controller this behaviour came with.
    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override {
        journal_.push_back(label_ + " enter " + state.name + " layer " + std::to_string(layer) + " now " +
                           animator.GetCurrentAnimatorStateInfo(0).name);
        ++entered;
        if (onEnter) onEnter(animator);
    }
    // On exit the animator still reports the state being left, so "now" repeats the old name.
    void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& state, int) override {
        journal_.push_back(label_ + " exit " + state.name + " now " +
                           animator.GetCurrentAnimatorStateInfo(0).name);
    }
    int entered = 0;

private:
    // Held by reference so that all the behaviours of a test write to one list and their order
    // relative to each other is kept.
    Journal& journal_;
    std::string label_;
};

// Idle loops; the trigger IsShow leads to Show, whose clip ends back in Idle.
constexpr const char* kShowController = R"({"name": "CreateRole_1", "states": [
    {"name": "Idle", "length": 2, "loop": true, "behaviours": [{"type": "Hooks", "label": "idle"}]},
    {"name": "Show", "length": 1, "loop": false, "next": "Idle",
     "behaviours": [{"type": "Hooks", "label": "show"}, {"type": "Hooks", "label": "show2"}]}],
    "transitions": [{"from": "Idle", "to": "Show", "parameter": "IsShow"}]})";

class StateBehaviourTest : public SceneTest {
protected:
    StateBehaviourTest() {
        // The factory captures the fixture and has to be registered before a controller is set.
        // The destructor resets the types so that no factory outlives the fixture it points to.
        host::StateMachineBehaviour::RegisterType("Hooks", [this](const nlohmann::json& values) {
            return std::make_unique<Hooks>(journal, values.value("label", std::string("?")));
        });
    }
    ~StateBehaviourTest() override { host::StateMachineBehaviour::ResetTypesForTests(); }

    // A parse failure is recorded but does not stop the test; the caller then receives a null
    // controller.
    std::shared_ptr<const host::AnimatorController> Parse(const char* text) {
        std::string error;
        auto controller = host::ModelTemplate::ParseController(text, error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    host::GameObject& model = host::GameObject::Create("Model");
    // Must stay below the model, because members are initialised in declaration order and this one
    // uses it.
    host::Animator& animator = model.AddComponent<host::Animator>();
};

TEST_F(StateBehaviourTest, HooksFireOnEnterAndExitInOrderThroughTriggerAndClipEnd) {
    animator.SetRuntimeController(Parse(kShowController));
    // Setting a controller enters its first state at once, without a frame.
    EXPECT_EQ(journal, (Journal{"idle enter Idle layer 0 now Idle"}));
    journal.clear();

    animator.SetTrigger("IsShow");
    Frame(0.1);
    // The old state's exit comes before the new state's entries, and behaviours of one state run
    // in the order they are listed.
    EXPECT_EQ(journal, (Journal{"idle exit Idle now Idle", "show enter Show layer 0 now Show",
                                "show2 enter Show layer 0 now Show"}));
    journal.clear();

    // The show clip ends and falls back to Idle.
    Frame(0.5);
    EXPECT_TRUE(journal.empty());
    Frame(0.5);
    EXPECT_EQ(journal, (Journal{"show exit Show now Show", "show2 exit Show now Show",
                                "idle enter Idle layer 0 now Idle"}));
    journal.clear();

    // Play re-enters a state, and an unknown state changes nothing.
    EXPECT_TRUE(animator.Play("Idle"));
    EXPECT_EQ(journal, (Journal{"idle exit Idle now Idle", "idle enter Idle layer 0 now Idle"}));
    journal.clear();
    EXPECT_FALSE(animator.Play("Nope"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateBehaviourTest, EachAnimatorHasItsOwnBehaviours) {
    auto controller = Parse(kShowController);
    auto& other = host::GameObject::Create("Other").AddComponent<host::Animator>();
    animator.SetRuntimeController(controller);
    other.SetRuntimeController(controller);
    // Three behaviours: one for Idle and two for Show. Both animators use the same controller, yet
    // each must own separate instances.
    ASSERT_EQ(animator.GetBehaviours<Hooks>().size(), 3u);
    ASSERT_EQ(other.GetBehaviours<Hooks>().size(), 3u);
    EXPECT_NE(animator.GetBehaviours<Hooks>()[0], other.GetBehaviours<Hooks>()[0]);
    animator.Play("Show");
    // Index 1 is the first Show behaviour. Only the animator that played Show may have counted an
    // entry.
    EXPECT_EQ(animator.GetBehaviours<Hooks>()[1]->entered, 1);
    EXPECT_EQ(other.GetBehaviours<Hooks>()[1]->entered, 0);

    // One added in code joins the state's own, after them; a state that is not there refuses it.
    EXPECT_TRUE(animator.AddStateBehaviour("Show", std::make_unique<Hooks>(journal, "extra")));
    EXPECT_FALSE(animator.AddStateBehaviour("Nope", std::make_unique<Hooks>(journal, "lost")));
    journal.clear();
    animator.Play("Show");
    // Show is left and entered again, so the journal holds exits first and then entries; the last
    // line belongs to the behaviour added last.
    EXPECT_EQ(journal.back(), "extra enter Show layer 0 now Show");
    // A new controller drops them all.
    animator.SetRuntimeController(nullptr);
    EXPECT_TRUE(animator.GetBehaviours<Hooks>().empty());
}

TEST_F(StateBehaviourTest, UnknownTypesAreLoggedAndSkipped) {
    // The unknown type comes first, which shows that skipping it does not stop the entries after
    // it from being made.
    animator.SetRuntimeController(Parse(R"({"states": [{"name": "Idle", "behaviours": [
        {"type": "Missing"}, {"type": "Hooks", "label": "known"}]}]})"));
    EXPECT_EQ(animator.GetBehaviours<Hooks>().size(), 1u);
    EXPECT_EQ(journal, (Journal{"known enter Idle layer 0 now Idle"}));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("\"Missing\""), std::string::npos);
}

TEST_F(StateBehaviourTest, AHookThatReplacesTheControllerStopsTheOldOne) {
    animator.SetRuntimeController(Parse(kShowController));
    auto replacement = Parse(R"({"states": [{"name": "Rest", "length": 1}]})");
    // Index 1 is the first of the two Show behaviours, so the controller is swapped while "show2"
    // is still waiting for its entry call.
    animator.GetBehaviours<Hooks>()[1]->onEnter = [&](host::Animator& self) {
        self.SetRuntimeController(replacement);
    };
    animator.SetTrigger("IsShow");
    Frame(0.1);
    // Rest is 1 second long and names no next state, so after 2 seconds the animator must still be
    // there.
    Frame(2.0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Rest");
    // The second show behaviour went with the old controller.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "show2 enter Show layer 0 now Show"), 0);
}

TEST_F(StateBehaviourTest, TheCurrentStateIsReportedPerLayerByNameAndHash) {
    // Without a controller there are no layers, and asking for layer 0 gives an empty state with
    // hash 0 instead of failing.
    EXPECT_EQ(animator.LayerCount(), 0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName(""));

    animator.SetRuntimeController(Parse(kShowController));
    EXPECT_EQ(animator.LayerCount(), 1);
    const host::AnimatorStateInfo idle = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_FALSE(idle.IsName("Show"));
    EXPECT_EQ(idle.shortNameHash, host::Animator::StringToHash("Idle"));
    EXPECT_NE(host::Animator::StringToHash("Idle"), host::Animator::StringToHash("Show"));
    // A layer the animator does not run reports no state.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "");
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).shortNameHash, 0);

    animator.SetTrigger("IsShow");
    Frame(0.25);
    const host::AnimatorStateInfo show = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(show.IsName("Show"));
    EXPECT_EQ(show.shortNameHash, host::Animator::StringToHash("Show"));
    // The frame that takes the trigger also advances the new state: 0.25 seconds of a 1 second
    // clip gives 0.25.
    EXPECT_NEAR(show.normalizedTime, 0.25f, 1e-5);
}

}  // namespace
