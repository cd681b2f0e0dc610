/*
 * Checks two ways of reusing game objects. The first is a component that registers for a kind of
 * cell and is reached through static Get and Put; the second is a plain object that keeps copies
 * of several templates and finds them by name. In both, a returned object is parked out of sight
 * below an object of the pool's and is handed out again before a new copy is made. The registry of
 * the first is static, so its fixture clears it after each test, while the second lives and dies
 * with its fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/ObjectPool.h"
#include "assets/ObjectPoolCacheable.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

// Counts the resets that reach a cell through the ICacheReset interface.
class Resets : public host::Component, public ICacheReset {
public:
    int resets = 0;
    void ResetFromCache() override { ++resets; }
};

class CellPools : public testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<host::Engine>(clock); }
    void TearDown() override {
        // The registry outlives a test. A pool left in it would still count as the first of its
        // kind, and the next test's pool would then not serve it. It is cleared while the engine
        // still exists.
        ObjectPoolCacheable::Reset();
        engine.reset();
    }
    ObjectPoolCacheable& Pool(const std::string& name, CacheVars kind, int count = 50) {
        auto& pool = host::GameObject::Create(name).AddComponent<ObjectPoolCacheable>();
        pool.m_Var = kind;
        pool.m_Count = count;
        pool.m_Target = host::Template::Parse(R"({"name": "Cell"})");
        // Init comes after the fields, because it registers the pool under m_Var and raises an
        // error if that is None.
        pool.Init();
        return pool;
    }
    // Gives the message of the exception, or the word nothing if the call returns, so a missing
    // error shows up as a plain text difference.
    std::string Raised(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing";
    }
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
};

TEST_F(CellPools, TheFirstPoolOfAKindServesItAndTheSecondStaysVisible) {
    ObjectPoolCacheable& first = Pool("First", CacheVar::NumSelectItem);
    ObjectPoolCacheable& second = Pool("Second", CacheVar::NumSelectItem);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "hides what it parks";
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_EQ(ObjectPoolCacheable::Registered(CacheVar::NumSelectItem), &first);
    host::GameObject& list = host::GameObject::Create("List");
    // The list gets a layer of its own, so that the cell can be seen to take it over along with
    // the parent.
    list.SetLayer(5);
    host::GameObject& cell = ObjectPoolCacheable::Get(CacheVar::NumSelectItem, list);
    EXPECT_EQ(cell.Parent(), &list);
    EXPECT_EQ(cell.Layer(), 5);
    ObjectPoolCacheable::Put(CacheVar::NumSelectItem, &cell);
    EXPECT_EQ(first.PooledCount(), 1u);
    EXPECT_EQ(second.PooledCount(), 0u);
}

TEST_F(CellPools, ACopyHearsNoResetAndAReusedActiveCellDoes) {
    Pool("Pool", CacheVar::Ticket);
    host::GameObject& list = host::GameObject::Create("List");
    host::GameObject& cell = ObjectPoolCacheable::Get(CacheVar::Ticket, list);
    // Added to the copy after Get, so it starts at 0, and the 1 expected at the end comes from the
    // reuse that follows.
    Resets& resets = cell.AddComponent<Resets>();
    EXPECT_EQ(resets.resets, 0);
    // Moved away from the origin, so that the reuse has a position to clear.
    cell.GetTransform().SetLocalPosition({3, 4, 5});
    ObjectPoolCacheable::Put(CacheVar::Ticket, &cell);
    EXPECT_FALSE(cell.ActiveInHierarchy()) << "parked and hidden";
    host::GameObject& again = ObjectPoolCacheable::Get(CacheVar::Ticket, list);
    EXPECT_EQ(&again, &cell);
    EXPECT_EQ(resets.resets, 1);
    EXPECT_EQ(again.GetTransform().LocalPosition(), glm::vec3(0));
}

TEST_F(CellPools, AFullPoolDestroysItsOldestAndKeepsTheReturnedOne) {
    ObjectPoolCacheable& pool = Pool("Pool", CacheVar::SkillInfoDesItem, 2);
    host::GameObject& list = host::GameObject::Create("List");
    // The pool has nothing parked at any of these calls, so three separate copies come out, one
    // more than it may keep.
    host::GameObject* cells[] = {&pool.Get(list), &pool.Get(list), &pool.Get(list)};
    // The handle turns false once its object is destroyed, which the raw pointer in cells could
    // not tell.
    host::Handle<host::GameObject> oldest(cells[0]);
    // The first two fill the pool. The third pushes out cells[0] and leaves cells[1] and cells[2].
    for (host::GameObject* cell : cells) pool.Put(*cell);
    clock.Advance(0.1);
    // Gives the engine a frame to carry out the destruction before the handle is asked.
    engine->Step();
    EXPECT_FALSE(oldest) << "destroyed";
    EXPECT_EQ(pool.PooledCount(), 2u);
    EXPECT_EQ(cells[2]->Parent(), &pool.GetGameObject());
}

TEST_F(CellPools, ErrorsNameWhatIsMissing) {
    host::GameObject& list = host::GameObject::Create("List");
    EXPECT_EQ(Raised([&] { ObjectPoolCacheable::Get(CacheVar::MultiNewTaskRushItem, list); }),
              "MultiNewTaskRushItem is null.");
    EXPECT_EQ(Raised([&] { Pool("Unset", CacheVar::None); }), "set cacheVar first.");
    // A pool for Ticket has to exist before the null object is tried; without one the message
    // would name the missing kind, as the last case does.
    Pool("Pool", CacheVar::Ticket);
    EXPECT_EQ(Raised([&] { ObjectPoolCacheable::Put(CacheVar::Ticket, nullptr); }),
              "ObjectPoolCacheable.Put: the object is null.");
    EXPECT_EQ(Raised([&] { ObjectPoolCacheable::Put(CacheVar::MultiNewTaskMarryItem, &list); }),
              "MultiNewTaskMarryItem is null.");
}

}  // namespace

namespace {

// Start is left to the tests, because they set amountToBuffer before it. The pool is declared last
// and so destroyed first, ahead of the engine.
class TemplatePool : public testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<host::Engine>(clock);
        for (const char* name : {"Spark", "Smoke", "Ring"})
            pool.objectTemplates.push_back(
                host::Template::Parse(std::string(R"({"name": ")") + name + "\"}"));
    }
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    ObjectPool pool;
};

TEST_F(TemplatePool, StartBuffersTheGivenAmountsAndTheDefaultForTheRest) {
    // One amount for three templates: Spark gets its 2, while Smoke and Ring lie past the end of
    // the list and get the default of 5.
    pool.amountToBuffer = {2};
    pool.Start();
    EXPECT_EQ(pool.PooledCount(0), 2u);
    EXPECT_EQ(pool.PooledCount(1), 5u);
    EXPECT_EQ(pool.PooledCount(2), 5u);
    ASSERT_NE(pool.containerObject(), nullptr);
    EXPECT_EQ(pool.containerObject()->Name(), "ObjectPool");
}

TEST_F(TemplatePool, TakesPooledCopiesFirstAndMakesNewOnesOnlyWhenAsked) {
    pool.amountToBuffer = {1, 0, 0};
    pool.Start();
    // With true as the second argument only a parked copy will do, and null comes back when there
    // is none. With false a new copy is made instead.
    host::GameObject* spark = pool.GetObjectForType("Spark", true);
    ASSERT_NE(spark, nullptr);
    // The copy bears the template's plain name. PoolObject finds the template by that name, so a
    // copy renamed while in use would be left alone on its return.
    EXPECT_EQ(spark->Name(), "Spark");
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_EQ(spark->Parent(), nullptr);
    EXPECT_EQ(pool.GetObjectForType("Spark", true), nullptr) << "only pooled, and none left";
    host::GameObject* fresh = pool.GetObjectForType("Spark", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, spark);
    // Allowing new copies does not help a name that has no template.
    EXPECT_EQ(pool.GetObjectForType("Missing", false), nullptr);
    pool.PoolObject(spark);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(spark->Parent(), pool.containerObject());
    host::GameObject& stranger = host::GameObject::Create("Stranger");
    pool.PoolObject(&stranger);
    EXPECT_EQ(stranger.Parent(), nullptr) << "no template of its name: left alone";
    // Null is accepted and ignored; it is enough that the call returns.
    pool.PoolObject(nullptr);
}

}  // namespace
