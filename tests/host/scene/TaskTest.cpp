/*
 * Checks coroutine tasks: when each kind of wait resumes, how errors travel, and when a task and
 * its frame are freed. A task started on a component or on the engine runs at once to its first
 * wait, and later frames resume it. Tests observe this through a journal, tick counters and the
 * engine's count of running tasks. State passed to a task by reference must live until the task
 * ends or is stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "SceneFixture.h"

using Journal = std::vector<std::string>;

namespace {

// Notes when its frame is freed, to show that a stopped task does not leak or run on.
struct FrameGuard {
    explicit FrameGuard(Journal& journal) : journal(journal) {}
    // A local variable of a coroutine is destroyed when the body finishes or when its suspended
    // frame is destroyed, so this entry appears in both cases.
    ~FrameGuard() { journal.push_back("freed"); }
    Journal& journal;
};

class Host : public host::Component {};

}  // namespace

TEST_F(SceneTest, EachWaitResumesWhenItsClockSaysSo) {
    struct Case {
        const char* name;
        std::function<host::Task(Journal&)> task;
        double timeScale;
        // Empty means that the task must not resume within the frames the test runs.
        std::vector<int> resumedAfterFrame;  // frames of 0.25 s after which the journal grows
    };
    const std::vector<Case> cases = {
        {"next frame",
         [](Journal& j) -> host::Task {
             co_await host::NextFrame{};
             j.push_back("1");
             co_await host::NextFrame{};
             j.push_back("2");
         },
         1,
         {1, 2}},
        {"scaled seconds",
         [](Journal& j) -> host::Task {
             // At scale 0.5 a frame of 0.25 s adds 0.125 s of game time, so half a second is
             // reached in the fourth frame.
             co_await host::WaitForSeconds{0.5};
             j.push_back("1");
         },
         0.5,
         {4}},
        {"real seconds ignore the scale",
         [](Journal& j) -> host::Task {
             // The same length and scale as the case above, but measured in unscaled time: 2 ×
             // 0.25 = 0.5, so the second frame is enough.
             co_await host::WaitForSecondsRealtime{0.5};
             j.push_back("1");
         },
         0.5,
         {2}},
        {"zero seconds wait one frame",
         [](Journal& j) -> host::Task {
             // A wait of zero still suspends; it does not fall through within the StartCoroutine
             // call.
             co_await host::WaitForSeconds{0};
             j.push_back("1");
         },
         1,
         {1}},
        {"scale zero stops scaled waits",
         [](Journal& j) -> host::Task {
             // With a scale of zero, game time stands still and even a short wait does not end.
             co_await host::WaitForSeconds{0.1};
             j.push_back("1");
         },
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.SetTimeScale(c.timeScale);
        journal.clear();
        auto& object = host::GameObject::Create(c.name);
        object.AddComponent<Host>().StartCoroutine(c.task(journal));
        std::vector<int> grew;
        // Six frames go past the longest expected wait, four, so a task that resumed late or twice
        // would show up.
        for (int frame = 1; frame <= 6; ++frame) {
            const std::size_t before = journal.size();
            Frame(0.25);
            if (journal.size() != before) grew.push_back(frame);
        }
        EXPECT_EQ(grew, c.resumedAfterFrame);
        // Removes the owner and with it a task that is still waiting, such as that of the zero
        // scale case, before the next case changes the scale.
        host::Engine::DestroyImmediate(object);
    }
}

TEST_F(SceneTest, TasksRunAtOnceToTheirFirstWaitAndResumeInTheirPhase) {
    struct Phases : host::Component {
        explicit Phases(Journal& journal) : journal(journal) {}
        Journal& journal;
        void Update() override { journal.push_back("Update"); }
        void LateUpdate() override { journal.push_back("LateUpdate"); }
    };
    auto& phases = host::GameObject::Create("o").AddComponent<Phases>(journal);
    // The lambda captures nothing and takes the journal as a parameter. Parameters are kept in the
    // coroutine's frame, whereas captures stay in the lambda object, which here is a temporary
    // that is gone before the first resume.
    phases.StartCoroutine([](Journal& j) -> host::Task {
        j.push_back("begin");
        co_await host::WaitForEndOfFrame{};
        j.push_back("end of frame");
        // Awaited at the end of one frame, this resumes in the following one, after its Update
        // pass and before LateUpdate.
        co_await host::NextFrame{};
        j.push_back("after update");
    }(journal));
    EXPECT_EQ(journal, (Journal{"begin"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"begin", "Update", "LateUpdate", "end of frame"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"begin", "Update", "LateUpdate", "end of frame", "Update", "after update",
                                "LateUpdate"}));
}

TEST_F(SceneTest, ConditionsFixedStepsAndAsyncOperationsCanBeAwaited) {
    bool open = false;
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    host.StartCoroutine([](Journal& j, bool& open) -> host::Task {
        // The predicate refers to the test's own variable, so a change made between frames is seen
        // at the next check.
        co_await host::WaitUntil{[&open] { return open; }};
        j.push_back("until");
        co_await host::WaitWhile{[&open] { return open; }};
        j.push_back("while");
    }(journal, open));
    // A fixed step of 0.5 s with frames of 0.25 s means the first fixed update falls in the second
    // frame. That is why the journal is still empty after the first.
    engine.SetFixedDeltaTime(0.5);
    host.StartCoroutine([](Journal& j) -> host::Task {
        co_await host::WaitForFixedUpdate{};
        j.push_back("fixed");
    }(journal));
    Frame(0.25);
    EXPECT_TRUE(journal.empty());
    open = true;
    Frame(0.25);
    // Both tasks resume in the same frame. The one waiting for the fixed update goes first
    // although it was started second.
    EXPECT_EQ(journal, (Journal{"fixed", "until"}));
    open = false;
    Frame(0.25);
    EXPECT_EQ(journal, (Journal{"fixed", "until", "while"}));

    // The builder is empty; a scene may be registered without anything to create.
    engine.Scenes().RegisterScene("next", {});
    auto load = engine.Scenes().LoadSceneAsync("next", host::LoadSceneMode::Additive);
    // The operation is passed by value, so the coroutine's frame shares ownership of it for as
    // long as it waits.
    host.StartCoroutine([](Journal& j, std::shared_ptr<host::AsyncOperation> op) -> host::Task {
        co_await op;
        j.push_back("loaded");
    }(journal, load));
    // The loop is bounded, so a load that does not finish fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 4 && !load->IsDone(); ++i) Frame();
    EXPECT_TRUE(load->IsDone());
    // One more frame lets the waiting task resume if the load was completed after the tasks had
    // their turn.
    Frame();
    EXPECT_EQ(journal.back(), "loaded");
}

TEST_F(SceneTest, NestedTasksRunInPlaceAndPassTheirErrorsOut) {
    auto inner = [](Journal& j, bool fail) -> host::Task {
        j.push_back("inner start");
        co_await host::NextFrame{};
        if (fail) throw std::runtime_error("inner failed");
        j.push_back("inner end");
    };
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    // The inner lambda is copied into the outer task's frame, so it exists for both calls made
    // after suspensions.
    host.StartCoroutine([](Journal& j, auto inner) -> host::Task {
        co_await inner(j, false);
        j.push_back("outer after ok");
        try {
            // The exception leaves the inner task and is raised again at this co_await, where an
            // ordinary catch handles it. Nothing reaches the engine.
            co_await inner(j, true);
        } catch (const std::runtime_error& error) {
            j.push_back(std::string("caught ") + error.what());
        }
    }(journal, inner));
    EXPECT_EQ(journal, (Journal{"inner start"}));
    Frame();
    // One frame ends the first inner task, resumes the outer one and starts the second inner task.
    // Nesting costs no additional frame.
    EXPECT_EQ(journal, (Journal{"inner start", "inner end", "outer after ok", "inner start"}));
    Frame();
    EXPECT_EQ(journal.back(), "caught inner failed");
    EXPECT_EQ(engine.Tasks().Count(), 0u);
}

TEST_F(SceneTest, AnUncaughtTaskErrorEndsTheTaskAtTheBarrier) {
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    int resumed = 0;
    const auto coroutine = host.StartCoroutine([](int& resumed) -> host::Task {
        co_await host::NextFrame{};
        ++resumed;
        throw std::runtime_error("task failed");
    }(resumed));
    Frame();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(engine.Tasks().IsRunning(coroutine));
    // The error is logged once and ends just the task; the next frame runs without resuming it.
    EXPECT_EQ(logged, (std::vector<std::string>{"Exception: task failed"}));
    Frame();
    EXPECT_EQ(resumed, 1);
}

TEST_F(SceneTest, TasksStopAndAreFreedWhenTheirOwnerGoesOrIsDeactivated) {
    auto endless = [](Journal& j, int& ticks) -> host::Task {
        FrameGuard guard(j);
        // The loop has no exit, so "freed" can come only from the engine destroying the suspended
        // frame.
        for (;;) {
            co_await host::NextFrame{};
            ++ticks;
        }
    };
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        journal.clear();
        int ticks = 0;
        auto& object = host::GameObject::Create("o");
        host::Handle<host::GameObject> handle(object);
        object.AddComponent<Host>().StartCoroutine(endless(journal, ticks));
        Frame();
        EXPECT_EQ(ticks, 1);
        if (destroy) {
            // Destroy takes effect at the end of the next frame, so the task resumes once more and
            // ticks reaches 2. Deactivation stops it immediately and leaves 1.
            host::Engine::Destroy(*handle);
        } else {
            handle->SetActive(false);
        }
        Frame();
        Frame();
        EXPECT_EQ(ticks, destroy ? 2 : 1);  // a destroyed owner lives out its last frame
        EXPECT_EQ(journal, (Journal{"freed"}));
        EXPECT_EQ(engine.Tasks().Count(), 0u);
        // A deactivated object is still alive and has to be removed before the next round; a
        // destroyed one already reads as gone.
        if (handle) host::Engine::DestroyImmediate(*handle);
    }
}

TEST_F(SceneTest, ATaskCanStopItselfAndStoppedTasksNeverResume) {
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    int ticks = 0;
    host.StartCoroutine([](Host& host, int& ticks) -> host::Task {
        co_await host::NextFrame{};
        ++ticks;
        // This stops the task that is running. Its frame cannot be destroyed while its code
        // executes, so control returns here and the body goes on to the next wait, from which it
        // does not resume.
        host.StopAllCoroutines();
        co_await host::NextFrame{};
        ++ticks;
    }(host, ticks));
    const auto other = host.StartCoroutine([](int& ticks) -> host::Task {
        co_await host::WaitForSeconds{100};
        ticks += 100;
    }(ticks));
    Frame();
    Frame();
    EXPECT_EQ(ticks, 1);
    // The stop covers the component's other task as well, which was suspended in a long wait at
    // that moment.
    EXPECT_FALSE(engine.Tasks().IsRunning(other));
}

TEST_F(SceneTest, ATaskIsNotStartedOnAnInactiveObject) {
    auto& object = host::GameObject::Create("sleeper");
    auto& host = object.AddComponent<Host>();
    object.SetActive(false);
    bool ran = false;
    // Refused at the start: the body does not run even to its first wait, and the returned value
    // tests false.
    const auto coroutine = host.StartCoroutine([](bool& ran) -> host::Task {
        ran = true;
        co_return;
    }(ran));
    EXPECT_FALSE(coroutine);
    EXPECT_FALSE(ran);
    EXPECT_EQ(logged,
              (std::vector<std::string>{
                  "Error: Coroutine couldn't be started because the game object 'sleeper' is inactive!"}));
}

TEST_F(SceneTest, EngineTasksBelongToNoObject) {
    int ticks = 0;
    // Started on the engine without an owner, so no object's end stops it; it runs until
    // StopCoroutine is called.
    const auto coroutine = engine.StartCoroutine([](int& ticks) -> host::Task {
        for (;;) {
            co_await host::NextFrame{};
            ++ticks;
        }
    }(ticks));
    Frame();
    Frame();
    EXPECT_EQ(ticks, 2);
    engine.StopCoroutine(coroutine);
    Frame();
    EXPECT_EQ(ticks, 2);
    // An owner that is already gone starts nothing.
    EXPECT_FALSE(engine.StartCoroutine([]() -> host::Task { co_return; }(), host::Handle<host::Object>{}));
}

TEST_F(SceneTest, AConditionHoldingSharedStateIsFreedOnce) {
    auto flag = std::make_shared<bool>(false);
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    host.StartCoroutine([](std::shared_ptr<bool> flag) -> host::Task {
        // The lambda shares ownership of the flag, so the use count reveals how many copies of the
        // condition are still alive.
        const auto ready = [flag] { return *flag; };
        co_await host::WaitUntil(ready);
    }(flag));
    Frame();
    EXPECT_GT(flag.use_count(), 1);
    *flag = true;
    Frame();
    EXPECT_EQ(engine.Tasks().Count(), 0u);
    // Back to the test's own pointer. A leaked condition would leave the count higher, and one
    // released twice would bring it too low.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(SceneTest, StoppingAnOuterTaskFreesTheInnerOneItWaitsOn) {
    auto inner = [](Journal& j) -> host::Task {
        FrameGuard guard(j);
        co_await host::WaitForSeconds{100};
        j.push_back("inner ran on");
    };
    auto& host = host::GameObject::Create("o").AddComponent<Host>();
    const auto coroutine = host.StartCoroutine([](Journal& j, auto inner) -> host::Task {
        co_await inner(j);
        j.push_back("outer ran on");
    }(journal, inner));
    Frame();
    // Stopping the outer task frees the inner one within this call, as the journal is checked
    // before another frame runs.
    host.StopCoroutine(coroutine);
    EXPECT_EQ(journal, (Journal{"freed"}));
    // 200 seconds exceed the inner wait of 100, so a wait still registered would come due here and
    // try to resume a freed frame.
    Frame(200);
    EXPECT_EQ(journal, (Journal{"freed"}));
}
