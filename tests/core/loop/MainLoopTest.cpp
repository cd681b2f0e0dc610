/*
 * Checks the loop that runs its fixed steps and then the registered callbacks in every frame, and
 * that records how long the application was paused. A test steps the engine by hand and reads the
 * order of calls from a shared journal. Callbacks, steps and pause times belong to the class and
 * not to one component, so the fixture resets them before and after each test.
 */
#include "core/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/net/NetMgr.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

std::vector<std::string> journal;

// Has two methods with the same signature, so that tests can tell whether a callback is identified
// by its object alone or by object and method.
struct Target {
    std::string name;
    void Loop() { journal.push_back(name); }
    void Other() { journal.push_back(name + " other"); }
    // Makes a new binding on each call, so finding or removing a callback has to compare object
    // and method, not the binding itself.
    MainLoop::LoopTarget Bound() { return MainLoop::Bind(this, &Target::Loop); }
};

class MainLoopTest : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        MainLoop::ResetForTests();
        engine = std::make_unique<host::Engine>(clock);
        loop = &host::GameObject::Create("Main").AddComponent<MainLoop>();
    }
    void TearDown() override {
        // The engine and its component go before the static state is reset; the clock, declared
        // first, outlives the engine.
        engine.reset();
        MainLoop::ResetForTests();
    }
    void Frame() { engine->Step(); }

    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    MainLoop* loop = nullptr;
};

TEST_F(MainLoopTest, CallbacksRunFromTheLastRegisteredToTheFirstAndOnlyOnce) {
    Target first{"first"}, second{"second"}, third{"third"};
    MainLoop::RegisterLoopTarget(first.Bound());
    MainLoop::RegisterLoopTarget(second.Bound());
    MainLoop::RegisterLoopTarget(third.Bound());
    // Registering again neither adds a second call nor moves the callback: it still runs between
    // the other two.
    MainLoop::RegisterLoopTarget(second.Bound());
    EXPECT_TRUE(MainLoop::IsRegistered(second.Bound()));
    EXPECT_FALSE(MainLoop::IsRegistered(MainLoop::Bind(&second, &Target::Other))) << "another method";
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"third", "second", "first", "third", "second", "first"}));
}

TEST_F(MainLoopTest, ACallbackMayUnregisterItselfAndNewOnesWaitForTheNextFrame) {
    Target first{"first"}, late{"late"};
    struct Quitter {
        Target* late;
        void Loop() {
            journal.push_back("quitter");
            MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &Quitter::Loop));
            // Callbacks run from the last to the first, so one appended now lies behind the walk
            // and is not reached in this frame. The next frame starts with it, which gives "late"
            // before "first".
            MainLoop::RegisterLoopTarget(late->Bound());
        }
    } quitter{&late};
    MainLoop::RegisterLoopTarget(first.Bound());
    MainLoop::RegisterLoopTarget(MainLoop::Bind(&quitter, &Quitter::Loop));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"quitter", "first"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "first"}));
}

TEST_F(MainLoopTest, TheStepsRunThenTheCallbacksAndNoFrameMakesANetworkManager) {
    Target callback{"callback"};
    MainLoop::RegisterLoopTarget(callback.Bound());
    // The first two steps run in each frame, before the callbacks. The other two belong to pausing
    // and resuming, and an empty step is allowed.
    MainLoop::SetSteps(
        {[] { journal.push_back("cutscene"); }, [] { journal.push_back("tips"); }, nullptr, nullptr});
    Frame();
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"cutscene", "tips", "callback", "cutscene", "tips", "callback"}));
    EXPECT_EQ(NetMgr::Existing(), nullptr) << "a missing network manager is skipped, not made";
    EXPECT_EQ(host::Engine::Current()->FindObjectOfType<NetMgr>(), nullptr);
    EXPECT_EQ(MainLoop::instance(), loop);
}

TEST_F(MainLoopTest, APauseRecordsHowLongItLasted) {
    int ends = 0, resumes = 0;
    // The third step is called when a pause begins and the fourth when it ends, so two pauses with
    // one return give 2 and 1.
    MainLoop::SetSteps({nullptr, nullptr, [&ends] { ++ends; }, [&resumes] { ++resumes; }});
    clock.Advance(10);
    Frame();
    engine->SetApplicationPaused(true);
    EXPECT_TRUE(MainLoop::isPause);
    EXPECT_FLOAT_EQ(MainLoop::pauseTime, 10);
    EXPECT_EQ(MainLoop::resumeTime, 0);
    // The pause starts at second 10 and ends at second 55, so 45 is recorded.
    clock.Advance(45);
    Frame();
    engine->SetApplicationPaused(false);
    EXPECT_FALSE(MainLoop::isPause);
    EXPECT_FLOAT_EQ(MainLoop::resumeTime, 45);
    // At most one of the two times is set: the start while paused, the length after the return.
    EXPECT_EQ(MainLoop::pauseTime, 0);
    engine->SetApplicationPaused(true);
    EXPECT_EQ(MainLoop::resumeTime, 0) << "back to 0 until that pause ends";
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(resumes, 1);
}

}  // namespace
