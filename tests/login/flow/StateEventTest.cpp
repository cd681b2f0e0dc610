/*
 * Drives the animator state hook with controllers written as JSON and a fake creation model that
 * records the calls it gets. The fixture registers the hook type first, since a controller names
 * its behaviours by type, and the tests then step a manual clock through the engine. They check
 * the order of enter and exit calls, when a hook looks up its model, and what it holds when the
 * model is absent, destroyed or added late.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/StateEvent.h"

namespace {

// What the hook asks of the creation model, noted in order.
class ShowModel : public host::Component {
public:
    std::vector<std::string> calls;
    void PlayEffect(int index) { calls.push_back("effect " + std::to_string(index)); }
    void PlayCameraShake(int index) { calls.push_back("shake " + std::to_string(index)); }
};

using Hook = StateEventOn<ShowModel>;

// A creation controller as data: the idle state, the show on "IsShow" with hook 1, back to idle
// when the show's clip ends.
constexpr const char* kController = R"({"name": "CreateRole_Test", "states": [
    {"name": "Idle", "length": 2, "behaviours": [{"type": "StateEvent", "index": 0}]},
    {"name": "Show", "length": 1, "loop": false, "next": "Idle",
     "behaviours": [{"type": "StateEvent", "index": 1}, {"type": "StateEvent"}]}],
  "transitions": [{"from": "Idle", "to": "Show", "parameter": "IsShow"}]})";

class StateEventTest : public ::testing::Test {
protected:
    // The type table is static and outlives a test, so it is emptied before the registration and
    // again in the destructor; otherwise one test's hook type could answer for the name in
    // another.
    StateEventTest() {
        host::StateMachineBehaviour::ResetTypesForTests();
        Hook::RegisterType();
    }
    ~StateEventTest() override { host::StateMachineBehaviour::ResetTypesForTests(); }

    std::shared_ptr<const host::AnimatorController> Controller(const char* text = kController) {
        std::string error;
        auto controller = host::ModelTemplate::ParseController(text, error);
        EXPECT_NE(controller, nullptr) << error;
        return controller;
    }
    void Frame(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }

    // The engine is built on the clock, so the clock has to stay declared before it: members are
    // constructed in this order and destroyed in reverse.
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(StateEventTest, EnteringAStatePlaysItsEffectAndLeavingItAsksForTheShake) {
    host::GameObject& object = host::GameObject::Create("Model");
    ShowModel& model = object.AddComponent<ShowModel>();
    auto& animator = object.AddComponent<host::Animator>();
    animator.SetRuntimeController(Controller());
    EXPECT_EQ(model.calls, (std::vector<std::string>{"effect 0"})) << "the default state is entered";

    animator.SetTrigger("IsShow");
    // 0.1 is enough to take the transition but well short of the show's length of 1, so the show's
    // own exit is not yet in the list.
    Frame(0.1);
    EXPECT_EQ(model.calls, (std::vector<std::string>{"effect 0", "shake 0", "effect 1", "effect 0"}))
        << "the old state's exit before the new state's hooks, a missing index counting as 0";
    model.calls.clear();
    // The show has now run about 1.1 against a length of 1 and does not loop, so it moves on to
    // its next state: both of its hooks exit, then idle enters.
    Frame(1.0);
    EXPECT_EQ(model.calls, (std::vector<std::string>{"shake 1", "shake 0", "effect 0"}))
        << "the show's end goes back to idle";
    EXPECT_EQ(animator.GetBehaviours<Hook>().size(), 3u);
    for (Hook* hook : animator.GetBehaviours<Hook>()) EXPECT_EQ(hook->mHero.Get(), &model);
}

TEST_F(StateEventTest, AnObjectWithoutACreationModelPlaysNothingAndAModelAddedLaterIsFound) {
    host::GameObject& object = host::GameObject::Create("Bare");
    auto& animator = object.AddComponent<host::Animator>();
    animator.SetRuntimeController(Controller());
    animator.SetTrigger("IsShow");
    Frame(0.1);  // enter and exit run without a model, and nothing fails
    for (Hook* hook : animator.GetBehaviours<Hook>()) EXPECT_EQ(hook->mHero.Get(), nullptr);

    // The show is still the current state here, entered before the model existed. Its hooks look
    // for the model on entry and not on exit, so only idle's entry yields a call.
    ShowModel& model = object.AddComponent<ShowModel>();
    Frame(1.0);
    EXPECT_EQ(model.calls, (std::vector<std::string>{"effect 0"}))
        << "no shake for a state entered without a model; idle finds it on entry";
}

TEST_F(StateEventTest, AModelDestroyedUnderTheAnimatorIsNotReachedAgain) {
    host::GameObject& object = host::GameObject::Create("Model");
    object.AddComponent<ShowModel>();
    auto& animator = object.AddComponent<host::Animator>();
    animator.SetRuntimeController(Controller());
    // Idle was entered with the model in place, so its hook holds a reference that must turn null
    // here rather than dangle.
    host::Engine::DestroyImmediate(*object.GetComponent<ShowModel>());
    animator.SetTrigger("IsShow");
    Frame(0.1);
    for (Hook* hook : animator.GetBehaviours<Hook>()) EXPECT_EQ(hook->mHero.Get(), nullptr);
}

TEST_F(StateEventTest, AnIndexThatIsNoWholeNumberLeavesTheStateWithoutTheHook) {
    // A string, a fraction, a number one past the largest unsigned 32-bit value, and null. A null
    // index is refused, while an index left out counts as 0.
    const char* cases[] = {R"("one")", "1.5", "4294967296", "null"};
    for (const char* index : cases) {
        SCOPED_TRACE(index);
        const std::string text = std::string(R"({"name": "C", "states": [{"name": "Idle", "behaviours": [)") +
                                 R"({"type": "StateEvent", "index": )" + index + "}]}]}";
        host::GameObject& object = host::GameObject::Create("Model");
        ShowModel& model = object.AddComponent<ShowModel>();
        auto& animator = object.AddComponent<host::Animator>();
        animator.SetRuntimeController(Controller(text.c_str()));
        EXPECT_TRUE(animator.GetBehaviours<Hook>().empty());
        EXPECT_TRUE(model.calls.empty());
    }
}

TEST_F(StateEventTest, TheCreationScenesHookFindsTheCreationModel) {
    // The fixture registered the hook for the fake model; it is replaced so that the same type
    // name in the controller now yields the hook for Hero_Create.
    host::StateMachineBehaviour::ResetTypesForTests();
    StateEvent::RegisterType();
    host::GameObject& object = host::GameObject::Create("CreateModel");
    Hero_Create& hero = object.AddComponent<Hero_Create>();  // no effects listed: nothing to play
    auto& animator = object.AddComponent<host::Animator>();
    animator.SetRuntimeController(Controller());
    animator.SetTrigger("IsShow");
    Frame(0.1);
    const std::vector<StateEvent*> hooks = animator.GetBehaviours<StateEvent>();
    ASSERT_EQ(hooks.size(), 3u);
    EXPECT_EQ(hooks[0]->mHero.Get(), &hero);
    EXPECT_EQ(hooks[1]->index, 1);
    EXPECT_EQ(hooks[1]->mHero.Get(), &hero);
}

}  // namespace
