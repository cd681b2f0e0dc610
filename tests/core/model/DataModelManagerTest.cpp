/*
 * Checks the global registry that resets all data models together and calls all updaters once per
 * call, both in the order of registration. The helper classes register themselves when constructed
 * and write to a shared journal, which shows who was called and when. The registry keeps plain
 * pointers to objects owned by the tests, and an object that is destroyed drops out of it. Because
 * the registry is static, the fixture empties it before and after each test; one test does without
 * the fixture so that its model stays registered until the program exits.
 */
#include "core/model/DataModelManager.h"

#include "host/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

// Registers itself in its constructor, as the facade's proxies and mediators do.
class CountingModel : public IDataModel {
public:
    explicit CountingModel(std::string name, bool throws = false) : name_(std::move(name)), throws_(throws) {
        DataModelManager::RegisterDataModel(this);
    }
    void Reset() override {
        journal.push_back("reset:" + name_);
        // The exception comes after the journal entry and before the value is cleared, so a
        // failing model is seen as visited but not as reset.
        if (throws_) throw std::runtime_error("reset failed");
        value = 0;
    }
    // Starts at 1 so that a reset to 0 can be seen.
    int value = 1;

private:
    std::string name_;
    bool throws_;
};

class CountingUpdater : public IDataUpdater {
public:
    explicit CountingUpdater(std::string name) : name_(std::move(name)) {
        DataModelManager::RegisterDataUpdater(this);
    }
    void Update() override {
        journal.push_back("update:" + name_);
        if (onUpdate) onUpdate();
    }
    // Runs inside Update, that is, while the manager is walking its list. Tests use it to add or
    // destroy updaters at that moment.
    std::function<void()> onUpdate;

private:
    std::string name_;
};

class DataModelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataModelManager::ResetForTests();
        journal.clear();
    }
    void TearDown() override { DataModelManager::ResetForTests(); }
};

TEST_F(DataModelManagerTest, ResetsEveryModelOnceInRegistrationOrderAndKeepsThem) {
    CountingModel first("first");
    CountingModel second("second");
    CountingModel third("third");
    DataModelManager::RegisterDataModel(&second);  // a second registration is ignored
    first.value = second.value = third.value = 5;

    DataModelManager::ResetDataModel();

    EXPECT_EQ(journal, (std::vector<std::string>{"reset:first", "reset:second", "reset:third"}));
    // The values are 5 or 0 here, so the sum is 0 only if all three were reset.
    EXPECT_EQ(first.value + second.value + third.value, 0);
    // The registrations outlive the reset: the next logout resets the same objects again.
    ASSERT_EQ(DataModelManager::DataModels().size(), 3u);
    journal.clear();
    DataModelManager::ResetDataModel();
    EXPECT_EQ(journal.size(), 3u);
}

#ifndef NDEBUG
TEST_F(DataModelManagerTest, ADebugBuildLogsTheReset) {
    host::Log::ResetForTests();
    std::vector<std::string> lines;
    // The subscriber refers to a local vector, so the log is reset again before the test ends. The
    // reset before subscribing gives the test a fresh start.
    host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    DataModelManager::ResetDataModel();
    host::Log::ResetForTests();
    EXPECT_EQ(lines, std::vector<std::string>{"Reset DataModel"});
}
#endif

TEST_F(DataModelManagerTest, AFailingResetEndsTheWalkAndReachesTheCaller) {
    CountingModel first("first");
    CountingModel failing("failing", true);
    CountingModel last("last");
    last.value = 9;

    // The manager does not catch the exception, so models behind the failing one are not visited
    // in this call and keep their values.
    EXPECT_THROW(DataModelManager::ResetDataModel(), std::runtime_error);

    EXPECT_EQ(journal, (std::vector<std::string>{"reset:first", "reset:failing"}));
    EXPECT_EQ(last.value, 9);
}

TEST_F(DataModelManagerTest, UnregisterAndDestructionTakeTheModelOut) {
    CountingModel kept("kept");
    CountingModel dropped("dropped");
    DataModelManager::UnregisterDataModel(&dropped);
    DataModelManager::UnregisterDataModel(&dropped);  // absent: nothing happens
    {
        // With "kept" this makes two. The end of the block destroys the model, and the reset below
        // must not reach it any more.
        CountingModel shortLived("short");
        EXPECT_EQ(DataModelManager::DataModels().size(), 2u);
    }
    DataModelManager::ResetDataModel();
    EXPECT_EQ(journal, std::vector<std::string>{"reset:kept"});
    // A null pointer is ignored, so the count stays at 1.
    DataModelManager::RegisterDataModel(nullptr);
    EXPECT_EQ(DataModelManager::DataModels().size(), 1u);
}

// Destroyed during exit, after every function-local static: the registry must still be there.
std::unique_ptr<CountingModel> leftForExit;

// No fixture: the model must still be registered when it goes at exit.
TEST(DataModelManagerExit, AModelDestroyedDuringExitStillLeavesTheRegistry) {
    leftForExit = std::make_unique<CountingModel>("exit");
    // A count of 1 needs an empty registry at the start. GoogleTest runs the tests of a suite
    // together, so by default the fixture tests further down have already run by now and emptied
    // it.
    EXPECT_EQ(DataModelManager::DataModels().size(), 1u);
}

TEST_F(DataModelManagerTest, UpdatersRunOncePerCallInRegistrationOrder) {
    CountingUpdater a("a");
    CountingUpdater b("b");
    // The repeated registration leaves "a" in first place and does not give it a second call.
    DataModelManager::RegisterDataUpdater(&a);

    DataModelManager::UpdateCaller();
    DataModelManager::UpdateCaller();

    EXPECT_EQ(journal, (std::vector<std::string>{"update:a", "update:b", "update:a", "update:b"}));
}

TEST_F(DataModelManagerTest, AnUpdaterAddedDuringTheWalkWaitsForTheNextFrame) {
    std::unique_ptr<CountingUpdater> late;
    CountingUpdater first("first");
    // The new updater registers itself in its constructor, in the middle of the walk. The
    // condition makes sure that later calls do not create another one.
    first.onUpdate = [&] {
        if (!late) late = std::make_unique<CountingUpdater>("late");
    };

    DataModelManager::UpdateCaller();
    EXPECT_EQ(journal, std::vector<std::string>{"update:first"});
    journal.clear();
    DataModelManager::UpdateCaller();
    EXPECT_EQ(journal, (std::vector<std::string>{"update:first", "update:late"}));
}

TEST_F(DataModelManagerTest, AnUpdaterDestroyedDuringTheWalkIsNotCalled) {
    auto doomed = std::make_unique<CountingUpdater>("doomed");
    CountingUpdater killer("killer");
    // The destroyed updater leaves the list during the walk; the one behind it moves up and still
    // runs, and nothing touches freed memory.
    killer.onUpdate = [&] { doomed.reset(); };
    // The constructor put "doomed" in first place. Removing and adding it again moves it behind
    // "killer", so it is destroyed before its turn comes.
    DataModelManager::UnregisterDataUpdater(doomed.get());
    DataModelManager::RegisterDataUpdater(doomed.get());  // order now: killer, doomed
    // The positions are now killer 0, doomed 1 and after 2. Once "doomed" is gone, "after" moves
    // to 1, the place the walk visits next, so it must be neither skipped nor called twice.
    CountingUpdater after("after");

    DataModelManager::UpdateCaller();

    EXPECT_EQ(journal, (std::vector<std::string>{"update:killer", "update:after"}));
}

}  // namespace
