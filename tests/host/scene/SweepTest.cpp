#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"

namespace host {

// Found by argument lookup, for the comparisons and the messages below.
bool operator==(const Engine::ListedEntries& a, const Engine::ListedEntries& b) {
    return a.components == b.components && a.unstarted == b.unstarted && a.passes == b.passes &&
           a.callbacks == b.callbacks;
}

void PrintTo(const Engine::ListedEntries& e, std::ostream* out) {
    *out << "{components " << e.components << ", unstarted " << e.unstarted << ", passes " << e.passes
         << ", callbacks " << e.callbacks << "}";
}

}  // namespace host

namespace {

// Joins all three passes, so that a dead one would stay in each of them.
class Busy : public host::Component {
public:
    explicit Busy(int& ticks) : ticks_(ticks) {}

protected:
    void FixedUpdate() override {}
    void Update() override { ++ticks_; }
    void LateUpdate() override {}

private:
    int& ticks_;
};

// Destroys its target in Update: the target dies in the middle of the frame's passes.
class Killer : public host::Component {
public:
    host::Handle<host::GameObject> target;

protected:
    void Update() override {
        if (target) host::Engine::Destroy(*target);
    }
};

// A monster-like object: a root with two children, each object carrying components of every pass,
// and a frame callback owned by the root.
host::GameObject& Crowd(host::Engine& engine, int& ticks, host::Scene* scene = nullptr) {
    host::GameObject& root = scene ? scene->CreateGameObject("root") : host::GameObject::Create("root");
    root.AddComponent<Busy>(ticks);
    for (const char* name : {"body", "bar"}) {
        host::GameObject& child = host::GameObject::Create(name, &root);
        child.AddComponent<Busy>(ticks);
        child.AddComponent<Busy>(ticks);
    }
    engine.AddFrameCallback([] {}, host::Handle<host::Object>(&root));
    return root;
}

}  // namespace

// Every way an object or a component dies takes its entries out of the lists the frame walks by the
// end of that frame; what stays alive keeps its place and its calls.
TEST_F(SceneTest, EveryWayOfDyingLeavesTheFramesListsByTheEndOfTheFrame) {
    int survivorTicks = 0;
    host::GameObject& survivor = host::GameObject::Create("survivor");
    survivor.AddComponent<Busy>(survivorTicks);
    Frame();
    const host::Engine::ListedEntries idle = engine.Listed();

    struct Case {
        const char* name;
        std::function<void(host::GameObject& root)> kill;
        bool startFirst;  // false: dies before its components started
    };
    const std::vector<Case> cases = {
        {"the object destroyed", [](host::GameObject& root) { host::Engine::Destroy(root); }, true},
        {"the object destroyed at once", [](host::GameObject& root) { host::Engine::DestroyImmediate(root); },
         true},
        {"a child and a component destroyed",
         [](host::GameObject& root) {
             host::Engine::Destroy(*root.FindChild("body"));
             host::Engine::Destroy(*root.GetComponent<Busy>());
             host::Engine::Destroy(root);
         },
         true},
        {"destroyed before it started", [](host::GameObject& root) { host::Engine::Destroy(root); }, false},
        {"destroyed by another component's Update",
         [](host::GameObject& root) {
             host::GameObject& killer = host::GameObject::Create("killer");
             killer.AddComponent<Killer>().target = &root;
             host::Engine::Destroy(killer);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ticks = 0;
        host::GameObject& root = Crowd(engine, ticks);
        if (c.startFirst) {
            Frame();
            EXPECT_GT(ticks, 0);
            EXPECT_GT(engine.Listed().passes, idle.passes);
        }
        c.kill(root);
        Frame();
        EXPECT_EQ(engine.Listed(), idle);
    }

    const int before = survivorTicks;
    Frame();
    EXPECT_EQ(survivorTicks, before + 1);
}

TEST_F(SceneTest, AnUnloadedScenesObjectsLeaveTheFramesLists) {
    int ticks = 0;
    engine.Scenes().RegisterScene("crowd", [&](host::Scene& scene) {
        for (int i = 0; i < 10; ++i) Crowd(engine, ticks, &scene);
    });
    engine.Scenes().RegisterScene("empty", [](host::Scene&) {});
    ASSERT_TRUE(engine.Scenes().LoadScene("empty"));
    Frame();
    const host::Engine::ListedEntries idle = engine.Listed();

    // A load asked for is done at the end of the frame; the scene's objects start in the next.
    ASSERT_TRUE(engine.Scenes().LoadScene("crowd"));
    Frame();
    Frame();
    EXPECT_GT(ticks, 0);
    ASSERT_TRUE(engine.Scenes().LoadScene("empty"));
    Frame();
    EXPECT_EQ(engine.Listed(), idle);
}

// What a long session does: the same spawn and removal many times over leaves the lists as they were.
TEST_F(SceneTest, CyclesOfSpawnAndRemovalLeaveNothingBehind) {
    Frame();
    const host::Engine::ListedEntries idle = engine.Listed();
    int ticks = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<host::Handle<host::GameObject>> crowd;
        for (int i = 0; i < 50; ++i) crowd.emplace_back(&Crowd(engine, ticks));
        Frame();
        for (const auto& root : crowd) host::Engine::Destroy(*root);
        Frame();
        ASSERT_EQ(engine.Listed(), idle) << "after cycle " << cycle;
    }
}

// A death among many is not swept at once: the dead component is never called again, the living
// keep their calls, and the lists take the dead out once they are a share of what is listed, so
// that they never hold more than that share of dead however the deaths come.
TEST_F(SceneTest, DeathsAmongManyAreSkippedAtOnceAndSweptOnceTheyAreAShare) {
    Frame();
    const host::Engine::ListedEntries idle = engine.Listed();
    constexpr int kCount = 100;
    std::vector<int> ticks(kCount, 0);
    std::vector<host::Handle<host::GameObject>> crowd;
    for (int i = 0; i < kCount; ++i) {
        host::GameObject& object = host::GameObject::Create("one");
        object.AddComponent<Busy>(ticks[static_cast<std::size_t>(i)]);
        crowd.emplace_back(&object);
    }
    Frame();
    bool swept = false;
    for (int dead = 1; dead <= kCount / 2; ++dead) {
        SCOPED_TRACE(dead);
        host::Engine::Destroy(*crowd[static_cast<std::size_t>(dead - 1)]);
        const std::vector<int> before = ticks;
        Frame();
        for (int i = 0; i < kCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // A destroy takes effect at the end of the frame: the last one destroyed ticks once more.
            EXPECT_EQ(ticks[at], before[at] + (i < dead - 1 ? 0 : 1)) << "component " << i;
        }
        const std::size_t living = idle.components + static_cast<std::size_t>(kCount - dead);
        const host::Engine::ListedEntries listed = engine.Listed();
        EXPECT_GE(listed.components, living);
        EXPECT_LE(listed.components, living + living / 4);
        EXPECT_LE(listed.passes, idle.passes + (listed.components - idle.components) * 3);
        swept = swept || listed.components == living;
    }
    EXPECT_TRUE(swept);
    for (int i = kCount / 2; i < kCount; ++i) host::Engine::Destroy(*crowd[static_cast<std::size_t>(i)]);
    Frame();
    EXPECT_EQ(engine.Listed(), idle);
}
