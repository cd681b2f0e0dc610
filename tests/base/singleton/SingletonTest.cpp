/*
 * Checks the two kinds of singleton: components that live on a scene object and are found or made
 * by Instance, and plain objects built on first use. The component tests share a fixture that
 * supplies a fresh engine and clearing of the static state. Both kinds keep their instance between
 * tests, so each needs a reset before its counts and pointers mean anything.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/singleton/ComponentSingleton.h"
#include "base/singleton/Singleton.h"
#include "base/singleton/TestReset.h"
#include "base/singleton/TypeName.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

class AssetLoader : public ComponentSingleton<AssetLoader> {};
class PlacedLoader : public ComponentSingleton<PlacedLoader> {};
// Calls Instance from its own Awake, while the outer Instance call is still creating it, and
// records what it got.
class SelfAsking : public ComponentSingleton<SelfAsking> {
public:
    static inline SelfAsking* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(); }
};

struct Cache {
    // Atomic because the constructor may be reached from several threads at once in the
    // concurrency test.
    static inline std::atomic<int> made{0};
    Cache() { ++made; }
};

namespace inner {
struct Nested {};
}  // namespace inner

class ComponentSingletonTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the resets happen with the new engine already
    // in place. They also undo the lasting "no instance" state that a destroyed singleton leaves
    // behind.
    ComponentSingletonTest() {
        AssetLoader::ResetForTests();
        PlacedLoader::ResetForTests();
        SelfAsking::ResetForTests();
    }
    host::ManualClock clock;
    // The engine is built from the clock, so the clock must be declared first: members are built
    // in order and destroyed in reverse.
    host::Engine engine{clock};
};

TEST(TypeNameTest, NamesTheClassWithoutItsScopes) {
    EXPECT_EQ(TypeName<AssetLoader>(), "AssetLoader");
    EXPECT_EQ(TypeName<inner::Nested>(), "Nested");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST_F(ComponentSingletonTest, TheFirstInstanceMakesAKeptObjectAndLaterOnesReturnIt) {
    AssetLoader* first = AssetLoader::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "S_AssetLoader");
    EXPECT_EQ(first->GetGameObject().GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_EQ(AssetLoader::Instance(), first);

    // Moving to an empty scene would take an ordinary object away; this one stays because it lives
    // in the kept scene.
    engine.Scenes().RegisterScene("next", {});
    engine.Scenes().LoadScene("next");
    clock.Advance(0.1);
    engine.Step();
    EXPECT_EQ(AssetLoader::Instance(), first);
}

TEST_F(ComponentSingletonTest, AnAwakeThatAsksForTheInstanceFindsItself) {
    SelfAsking* made = SelfAsking::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SelfAsking::seenInAwake, made);
    // A nested call that failed to find the component being made would have added a second one.
    EXPECT_EQ(engine.FindObjectsOfType<SelfAsking>().size(), 1u);
}

TEST_F(ComponentSingletonTest, AComponentAlreadyInTheSceneIsTakenAndNotKept) {
    auto& placed = host::GameObject::Create("placed").AddComponent<PlacedLoader>();
    EXPECT_EQ(PlacedLoader::Instance(), &placed);
    // Only an object that Instance makes itself is moved to the kept scene; a found one stays
    // where it was placed.
    EXPECT_EQ(placed.GetGameObject().GetScene().Name(), "Untitled");
}

TEST_F(ComponentSingletonTest, AfterItsDestructionThereIsNoInstanceForGood) {
    AssetLoader* first = AssetLoader::Instance();
    host::Engine::DestroyImmediate(first->GetGameObject());
    EXPECT_TRUE(AssetLoader::applicationIsQuitting());
    EXPECT_EQ(AssetLoader::Instance(), nullptr);
    // Asked twice, to show that the first null does not clear the way for a new instance.
    EXPECT_EQ(AssetLoader::Instance(), nullptr);
}

TEST(SingletonTest, ConcurrentFirstCallsMakeOneInstance) {
    Singleton<Cache>::ResetForTests();
    Cache::made = 0;
    std::vector<std::thread> threads;
    // Sized beforehand so that each thread writes only its own slot and no lock is needed; the
    // slots are read after the joins.
    std::vector<Cache*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[static_cast<std::size_t>(i)] = &Singleton<Cache>::Instance(); });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Cache::made, 1);
    for (Cache* cache : seen) EXPECT_EQ(cache, seen[0]);
    Singleton<Cache>::ResetForTests();
    Singleton<Cache>::Instance();
    EXPECT_EQ(Cache::made, 2);
}

TEST_F(ComponentSingletonTest, AnotherThreadIsRefusedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled out of release builds";
#endif
    std::string refusal;
    std::thread other([&] {
        // Caught inside the thread, since an exception that leaves a thread function ends the
        // process. The text is read only after join.
        try {
            AssetLoader::Instance();
        } catch (const std::logic_error& error) {
            refusal = error.what();
        }
    });
    other.join();
    EXPECT_EQ(refusal, "AssetLoader is used off the main thread");
    EXPECT_NE(AssetLoader::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, OneResetForgetsEverySingletonMadeSoFar) {
    Cache::made = 0;
    Cache& cache = Singleton<Cache>::Instance();
    AssetLoader* loader = AssetLoader::Instance();
    host::Engine::DestroyImmediate(loader->GetGameObject());
    ASSERT_EQ(AssetLoader::Instance(), nullptr);

    TestReset::All();
    EXPECT_NE(AssetLoader::Instance(), nullptr);
    Singleton<Cache>::Instance();
    // One construction before the reset and one after it make 2.
    EXPECT_EQ(Cache::made, 2);
    (void)cache;
}

}  // namespace
