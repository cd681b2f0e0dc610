/*
 * Checks when lifecycle calls, destruction, handles, callbacks and pausing take effect relative to
 * a frame. Components write to a shared journal, each test advances the clock and steps the engine
 * through Frame(), and the journal's exact contents then prove both what ran and in which order.
 * Many tests clear the journal partway, so a later comparison covers just the calls made since.
 * Tests on the SceneTest fixture get a ready engine, while the two plain EngineTest cases build
 * their own because they examine its construction and its end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"

using Journal = std::vector<std::string>;

namespace {

// Records Update and LateUpdate only, so frame tests read easily.
class Ticker : public host::Component {
public:
    // The journal is held by reference and must outlive the component. In the fixture it does,
    // being declared before the engine.
    explicit Ticker(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    bool throwInUpdate = false;

protected:
    void Update() override {
        // The entry is written before the throw, so an Update that fails still shows in the
        // journal as having been reached.
        journal_.push_back(label_ + ".Update");
        if (throwInUpdate) throw std::runtime_error("broken " + label_);
    }
    void LateUpdate() override { journal_.push_back(label_ + ".LateUpdate"); }

private:
    Journal& journal_;
    std::string label_;
};

}  // namespace

TEST_F(SceneTest, LifecycleCallsComeInOrderOnAnActiveObject) {
    auto& object = host::GameObject::Create("hero");
    object.AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));

    // Awake and OnEnable came from AddComponent itself. Start waits for the first frame, where it
    // runs ahead of that frame's Update.
    Frame(0.1);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    journal.clear();
    object.SetActive(false);
    // This frame passes while the object is inactive and must add neither Update nor LateUpdate to
    // the journal.
    Frame(0.1);
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneTest, AnInactiveObjectWakesItsComponentsWhenActivated) {
    auto& parent = host::GameObject::Create("parent");
    // The parent is deactivated before the child exists, so the child is never active in the
    // hierarchy while components are added to it. That is what holds their Awake back.
    parent.SetActive(false);
    auto& child = host::GameObject::Create("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    auto& disabled = child.AddComponent<Recorder>(journal, "off");
    // Disabled before it has woken, so the later activation has to tell waking, which depends on
    // the object, from enabling, which depends on the component too.
    disabled.SetEnabled(false);
    Frame();
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays true; the inactive parent alone makes it inactive in the
    // hierarchy.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // A disabled component still wakes, but is not enabled, started or updated.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable", "off.Awake"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"child.Start", "child.Update", "child.LateUpdate"}));

    journal.clear();
    // No second Awake comes, since this component woke with its object. OnEnable runs inside
    // SetEnabled, as no frame is stepped before the check.
    disabled.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"off.OnEnable"}));
}

TEST_F(SceneTest, ReachingThroughADeadHandleThrowsInsteadOfDereferencingNull) {
    auto& object = host::GameObject::Create("doomed");
    host::Handle<host::GameObject> handle(object);
    EXPECT_EQ(handle->Name(), "doomed");
    EXPECT_EQ(&*handle, &object);
    host::Engine::Destroy(object);
    // Destroy just marks the object, so a frame has to end before the handle reads as dead. From
    // here on the reference `object` must not be used.
    Frame();
    EXPECT_THROW(handle->Name(), host::DeadHandleError);
    EXPECT_THROW(*handle, host::DeadHandleError);
    // A handle that was never bound fails with the same error as one whose object has died, so
    // callers have one case to catch.
    host::Handle<host::GameObject> never;
    EXPECT_THROW(never->Name(), host::DeadHandleError);
    // The checked reads stay quiet.
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndThenHandlesReadNone) {
    auto& parent = host::GameObject::Create("parent");
    auto& child = host::GameObject::Create("child", &parent);
    // The child's component is added before the parent's. The expected Update order below, child
    // first, therefore follows the order of adding and not the hierarchy.
    child.AddComponent<Recorder>(journal, "child");
    parent.AddComponent<Recorder>(journal, "parent");
    host::Handle<host::GameObject> parentHandle(parent);
    host::Handle<host::GameObject> childHandle(child);
    // This handle follows a component, to show that destroying the root object also ends handles
    // to components of its children.
    host::Handle<Recorder> recorder(child.GetComponent<Recorder>());
    Frame();
    journal.clear();

    host::Engine::Destroy(parent);
    host::Engine::Destroy(parent);  // twice is harmless
    // Between the request and the end of the frame the object is still alive: handles resolve, and
    // the pending destruction can be read from IsDestroyRequested.
    EXPECT_TRUE(parentHandle);
    EXPECT_TRUE(parent.IsDestroyRequested());
    Frame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder.Get(), nullptr);
    // The frame still ran for them; then the parent's components are disabled, its children torn
    // down, and the parent's components destroyed.
    EXPECT_EQ(journal,
              (Journal{"child.Update", "parent.Update", "child.LateUpdate", "parent.LateUpdate",
                       "parent.OnDisable", "child.OnDisable", "child.OnDestroy", "parent.OnDestroy"}));
    EXPECT_EQ(host::GameObject::Find("parent"), nullptr);
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    auto& object = host::GameObject::Create("o");
    auto& recorder = object.AddComponent<Recorder>(journal);
    // The immediate form runs OnDisable and OnDestroy before it returns, without a frame. The
    // reference `recorder` is dead afterwards, so the checks go through the object.
    host::Engine::DestroyImmediate(recorder);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.Components().size(), 0u);
}

TEST_F(SceneTest, ComponentsAddedDuringAFrameStartInTheNextFrame) {
    struct Spawner : host::Component {
        explicit Spawner(Journal& journal) : journal(journal) {}
        Journal& journal;
        void Update() override {
            // The component is added in the middle of the Update pass, so the pass must cope with
            // a new entry while it runs. The flag limits this to one spawn, which keeps the second
            // frame's journal predictable.
            if (!spawned) GetGameObject().AddComponent<Recorder>(journal, "late");
            spawned = true;
        }
        bool spawned = false;
    };
    host::GameObject::Create("o").AddComponent<Spawner>(journal);
    Frame();
    // Waking and enabling happen within AddComponent, but the new component gets no Start, Update
    // or LateUpdate in the frame that created it, although LateUpdate had not yet run.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, AThrowingStepIsLoggedTheRestOfTheFrameSkippedAndTheNextFrameRuns) {
    auto& first = host::GameObject::Create("a").AddComponent<Ticker>(journal, "a");
    host::GameObject::Create("b").AddComponent<Ticker>(journal, "b");
    first.throwInUpdate = true;
    Frame();
    // The throw ends the whole step: b.Update is missing, and so are both LateUpdate calls,
    // including that of the object which did not throw.
    EXPECT_EQ(journal, (Journal{"a.Update"}));
    EXPECT_EQ(logged, (std::vector<std::string>{"Exception: broken a"}));

    journal.clear();
    first.throwInUpdate = false;
    Frame();
    // The component that threw is still listed and called again, so one failure neither disables
    // nor removes it.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, FrameCallbacksRunAfterUpdateAndStopWithTheirOwner) {
    auto& object = host::GameObject::Create("o");
    object.AddComponent<Ticker>(journal, "t");
    // Registered first yet expected last in the journal: the phase a callback belongs to decides
    // its turn, not the order of registration.
    engine.AddLateFrameCallback([&] { journal.push_back("late"); });
    // Passing the object makes it the owner, which ties the callback's life to it.
    engine.AddFrameCallback([&] { journal.push_back("owned"); }, object);
    const int removed = engine.AddFrameCallback([&] { journal.push_back("removed"); });
    engine.RemoveCallback(removed);
    Frame();
    EXPECT_EQ(journal, (Journal{"t.Update", "owned", "t.LateUpdate", "late"}));

    journal.clear();
    // The ticker and the owned callback both go with the object. The late callback has no owner
    // and keeps running, so its entry is the one left.
    host::Engine::DestroyImmediate(object);
    Frame();
    EXPECT_EQ(journal, (Journal{"late"}));
}

TEST_F(SceneTest, FindObjectOfTypeSeesOnlyActiveObjects) {
    auto& hidden = host::GameObject::Create("hidden");
    hidden.SetActive(false);
    // The search must skip this component because its object is inactive, even though the
    // component itself was not disabled.
    hidden.AddComponent<Recorder>(journal);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    auto& shown = host::GameObject::Create("shown").AddComponent<Recorder>(journal);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &shown);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(SceneTest, ApplicationPauseStopsFramesButNotGameTime) {
    struct PauseListener : host::Component {
        std::vector<bool> heard;
        int updates = 0;
        void OnApplicationPause(bool paused) override { heard.push_back(paused); }
        void Update() override { ++updates; }
    };
    auto& listener = host::GameObject::Create("o").AddComponent<PauseListener>();
    Frame(1);
    engine.SetApplicationPaused(true);
    // The 30 seconds spent paused give no Update, but the clock has moved on and the engine must
    // count them.
    Frame(30);
    engine.SetApplicationPaused(false);
    Frame(1);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener.updates, 2);
    // 1 + 30 + 1 seconds: the paused stretch is included, although Update ran just twice.
    EXPECT_DOUBLE_EQ(engine.Time().time, 32.0);
}

// Uses TEST and not the fixture, which would already have created an engine and so made the first
// check impossible.
TEST(EngineTest, OnlyOneEngineAtATimeAndNoEngineIsAClearError) {
    EXPECT_THROW(host::GameObject::Create("orphan"), std::logic_error);
    host::ManualClock clock;
    host::Engine engine(clock);
    EXPECT_EQ(host::Engine::Current(), &engine);
    EXPECT_THROW(host::Engine second(clock), std::logic_error);
}

TEST(EngineTest, TheEngineTearsEverythingDownWhenItGoes) {
    // Declared outside the block so that it outlives the engine, whose teardown still writes to
    // it.
    Journal journal;
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        auto& kept = host::GameObject::Create("kept");
        kept.AddComponent<Recorder>(journal, "kept");
        engine.Scenes().DontDestroyOnLoad(kept);
        host::GameObject::Create("plain").AddComponent<Recorder>(journal, "plain");
        struct Freed : host::Component {
            explicit Freed(Journal& journal) : journal(journal) {}
            ~Freed() override {
                // Destructors may still ask for the current engine, so it has to stay registered
                // until the components have been freed.
                journal.push_back(host::Engine::Current() ? "freed with engine" : "freed without");
            }
            Journal& journal;
        };
        host::GameObject::Create("freed").AddComponent<Freed>(journal);
        // Drops the entries from waking and enabling, leaving just what the teardown at the
        // closing brace writes.
        journal.clear();
    }
    // The ordinary scene is torn down before the kept objects. The destructor's entry follows
    // kept.OnDestroy although its object was in the ordinary scene, so freeing comes after these
    // OnDestroy calls.
    EXPECT_EQ(journal, (Journal{"plain.OnDisable", "plain.OnDestroy", "kept.OnDisable", "kept.OnDestroy",
                                "freed with engine"}));
    EXPECT_EQ(host::Engine::Current(), nullptr);
}

TEST_F(SceneTest, AnObjectThatDestroysItselfWhileBeingTornDownIsFreedOnce) {
    struct SelfDestroyer : host::Component {
        // OnDisable runs during the destruction of this same object, so the call re-enters the
        // teardown and must not start a second one.
        void OnDisable() override { host::Engine::DestroyImmediate(GetGameObject()); }
    };
    auto& object = host::GameObject::Create("o");
    object.AddComponent<SelfDestroyer>();
    host::Handle<host::GameObject> handle(object);
    host::Engine::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0u);
}

TEST_F(SceneTest, AFrameStepCannotRunInsideAnother) {
    // The callback runs within Step, so the inner call throws. The outer step's handling of
    // exceptions then logs it like any other failure in a frame.
    engine.AddFrameCallback([this] { engine.Step(); });
    Frame();
    EXPECT_EQ(logged, (std::vector<std::string>{"Exception: Engine::Step: a frame step is already running"}));
    // The running mark must be cleared even when the step ends by an exception, or each later
    // frame would be refused.
    EXPECT_FALSE(engine.InFrame());
    // The refused inner step must not count as a frame.
    EXPECT_EQ(engine.Time().frameCount, 1);
}

// Handles made for one object share its target, and a handle tells that it was made for an object
// handed to it, without the lifeline; a handle made for another object, or for none, never.
TEST_F(SceneTest, HandlesTellTheirObjectWithoutReadingItsLifeline) {
    auto& first = host::GameObject::Create("first");
    auto& second = host::GameObject::Create("second");
    const host::Handle<host::GameObject> a(first);
    const host::Handle<host::GameObject> alsoA(first);
    const host::Handle<host::GameObject> b(second);
    const host::Handle<host::GameObject> none;
    EXPECT_EQ(a.Target(), alsoA.Target());
    EXPECT_NE(a.Target(), b.Target());
    EXPECT_EQ(none.Target(), nullptr);
    EXPECT_NE(a.Target(), nullptr);
    EXPECT_TRUE(a.Is(first));
    EXPECT_FALSE(a.Is(second));
    EXPECT_FALSE(none.Is(first));
    // A handle kept past its object's end still holds its target, which no object made while it
    // is held takes.
    host::Engine::Destroy(first);
    Frame();
    EXPECT_FALSE(a);
    EXPECT_EQ(a.Target(), alsoA.Target());
    auto& third = host::GameObject::Create("third");
    // A later object could be given the address of a dead one, so comparing addresses alone could
    // mistake the third object for the first.
    EXPECT_FALSE(a.Is(third));
    EXPECT_NE(host::Handle<host::GameObject>(third).Target(), a.Target());
}
