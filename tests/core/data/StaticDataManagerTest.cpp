/*
 * Checks StaticDataManager through its public calls: tests write small tables into a bundle folder
 * of their own, ask the manager for them and watch when a table is parsed, kept, searched or
 * dropped. The fixture owns the clock, the engine and the folder, while the manager, the bundle
 * registry and the data model list are reached statically and have to be reset after each test. A
 * table's bundle must be resident before the table is asked for, and the start-up load moves on
 * only while the engine is stepped.
 */
#include "core/data/StaticDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestRecords.h"
#include "core/model/DataModelManager.h"
#include "core/records/SystemParamPo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"

namespace {

namespace fs = std::filesystem;

// Id 5 stands here twice with different names and levels, so a test can tell which of the two a
// lookup answered. The param "abc" gives the paramLength of 3 that Load must derive.
const char* const kSample = R"(<?xml version="1.0" encoding="utf-8"?>
<RECORDS>
  <RECORD id="5" name="first five" level="1" param="abc"/>
  <RECORD id="6" name="six" level="2" param=""/>
  <RECORD id="5" name="second five" level="3" param="de"/>
</RECORDS>)";

class StaticDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, so that test runs side by side never share files.
        std::string pattern = (fs::temp_directory_path() / "static_data_XXXXXX").string();
        // mkdtemp writes the final name over the X's in the buffer, so `pattern` holds the real
        // folder only after this call. A failure here ends SetUp, and gtest then skips the test
        // body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
    }
    // Runs before the fixture's members are destroyed, so the manager is reset while engine_ still
    // lives. The folder is removed last, after the registry has been cleared.
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        DataModelManager::ResetForTests();
        test::RemoveTree(folder_);
    }

    // Writes config_bundle_normal.bundle with the given tables and makes it resident again.
    void WriteNormalBundle(const std::vector<std::pair<std::string, std::string>>& tables) {
        // A failed ASSERT leaves only this helper: the failure is recorded with its reason, and
        // the calling test runs on.
        std::string error;
        ASSERT_TRUE(WriteNormalTables(tables, error)) << error;
    }

    // Declared before engine_, which takes the clock in its constructor; members are built in this
    // order and destroyed in the reverse one.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    fs::path folder_;
};

TEST_F(StaticDataManagerTest, InstanceIsAKeptObjectRegisteredAsDataModel) {
    StaticDataManager& manager = StaticDataManager::Instance();
    EXPECT_EQ(&StaticDataManager::Instance(), &manager);
    EXPECT_EQ(manager.GetGameObject().Name(), "StaticDataManager");
    EXPECT_EQ(&manager.GetGameObject().GetScene(), &engine_.Scenes().KeptScene());
    const auto& models = DataModelManager::DataModels();
    EXPECT_NE(std::find(models.begin(), models.end(), &manager), models.end());

    // From here on `manager` must not be used. The next Instance() call has to build a new object,
    // and only its name is checked, since a new object may well land at the old address.
    host::Engine::DestroyImmediate(manager.GetGameObject());
    StaticDataManager& again = StaticDataManager::Instance();
    EXPECT_EQ(again.GetGameObject().Name(), "StaticDataManager");
}

TEST_F(StaticDataManagerTest, ParsedOnceAndSharedByEveryCaller) {
    WriteNormalBundle({{"SampleTest", kSample}});
    StaticDataManager& manager = StaticDataManager::Instance();
    EXPECT_FALSE(manager.IsCached<SampleTestPo>());
    std::vector<SampleTestPo>& table = manager.GetStaticData<SampleTestPo>();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_TRUE(manager.IsCached<SampleTestPo>());
    EXPECT_EQ(table[0].loads, 1) << "Load runs once on every record after the parse";
    EXPECT_EQ(table[0].paramLength, 3);

    // Read from the bundle only once: the bundle can go and the table stays.
    host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
    // Addresses are compared, not contents: a caller may hold on to the list, so it has to stay
    // the very same vector.
    EXPECT_EQ(&manager.GetStaticData<SampleTestPo>(), &table);
    manager.ClearCache();  // an ordinary device keeps every table
    EXPECT_EQ(&manager.GetStaticData<SampleTestPo>(), &table);
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(6)->name, "six");
    manager.Reset();
    EXPECT_TRUE(manager.IsCached<SampleTestPo>());
}

// The counter adds up over the calls: 1 from the parse, 2 and 3 from the first two lookups, 4 from
// the third, with nothing from HasStaticData in between. A record's Load therefore has to give the
// same result when run again, as SampleTestPo does by assigning paramLength instead of adding to
// it.
TEST_F(StaticDataManagerTest, LookupByIdFindsTheFirstAndRunsLoadAgain) {
    WriteNormalBundle({{"SampleTest", kSample}});
    StaticDataManager& manager = StaticDataManager::Instance();
    SampleTestPo* five = manager.GetStaticData<SampleTestPo>(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->name, "first five");
    EXPECT_EQ(five->loads, 2);
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5)->loads, 3);
    EXPECT_TRUE(manager.HasStaticData<SampleTestPo>(5));
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5)->loads, 4) << "HasStaticData runs no Load";
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(7), nullptr);
    EXPECT_FALSE(manager.HasStaticData<SampleTestPo>(7));
}

TEST_F(StaticDataManagerTest, ACallersChangeToTheListIsSeenByLookups) {
    WriteNormalBundle({{"SampleTest", kSample}});
    StaticDataManager& manager = StaticDataManager::Instance();
    auto& table = manager.GetStaticData<SampleTestPo>();
    // Levels 1, 2, 3 become 3, 2, 1: second five, six, first five. The manager is not told of the
    // change, so a lookup cannot rely on places noted before it.
    std::stable_sort(table.begin(), table.end(),
                     [](const SampleTestPo& a, const SampleTestPo& b) { return a.level > b.level; });
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5)->name, "second five");
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(6)->name, "six");
    table.erase(table.begin());  // the second five goes
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5)->name, "first five");
    // With the list empty, a place remembered for 6 lies past the end; the lookup has to notice
    // that and answer null.
    table.clear();
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(6), nullptr);
}

// A caller may reorder the shared list in place; every lookup then answers the first record of
// the id in the new order, whatever order the index was built on.
TEST_F(StaticDataManagerTest, LookupsFollowEveryInPlaceReorder) {
    WriteNormalBundle({{"SampleTest", R"(<RECORDS><R id="6" name="six"/><R id="5" name="five a"/>
        <R id="5" name="five b"/><R id="8" name="eight"/><R id="5" name="five c"/></RECORDS>)"}});
    StaticDataManager& manager = StaticDataManager::Instance();
    std::vector<SampleTestPo>& table = manager.GetStaticData<SampleTestPo>();
    // Asked before any reorder, so that whatever the manager keeps for its lookups matches the
    // parsed order 6, 5, 5, 8, 5 when the swap comes.
    ASSERT_EQ(manager.GetStaticData<SampleTestPo>(5)->name, "five a");

    // The place indexed for 5 holds a 5 again, but not the first one.
    std::swap(table[0], table[2]);  // five b, five a, six, eight, five c
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5)->name, "five b");

    // A copy, because the rounds below overwrite `table` itself.
    const std::vector<SampleTestPo> records = table;
    std::vector<std::size_t> order(records.size());
    // next_permutation visits every order only when it starts from the ascending one.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    int orders = 0;
    do {
        // Assigning element by element keeps the list's size and storage, so nothing but the
        // contents shows that the order changed.
        for (std::size_t i = 0; i < order.size(); ++i) table[i] = records[order[i]];
        for (const std::int32_t id : {5, 6, 8}) {
            // The plain search from the front gives the answer to expect. Addresses are compared
            // below because three records share id 5.
            const auto first = std::find_if(table.begin(), table.end(),
                                            [&](const SampleTestPo& record) { return record.id == id; });
            const SampleTestPo* found = manager.GetStaticData<SampleTestPo>(id);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found, &*first) << "id " << id << " in order " << orders;
        }
        EXPECT_EQ(manager.GetStaticData<SampleTestPo>(7), nullptr);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    // 5! = 120. The places are permuted, not the ids, so the three fives count as different
    // records.
    EXPECT_EQ(orders, 120);
}

// An empty answer is not remembered. Neither the missing bundle nor the bundle without this asset
// marks the table as cached, which is why the third call finds the three records.
TEST_F(StaticDataManagerTest, MissingTableIsEmptyAndLookedForAgain) {
    StaticDataManager& manager = StaticDataManager::Instance();
    EXPECT_TRUE(manager.GetStaticData<SampleTestPo>().empty()) << "no bundle resident";
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>(5), nullptr);
    WriteNormalBundle({{"Other", "<RECORDS/>"}});
    EXPECT_TRUE(manager.GetStaticData<SampleTestPo>().empty()) << "no such asset";
    EXPECT_FALSE(manager.IsCached<SampleTestPo>());
    WriteNormalBundle({{"SampleTest", kSample}});
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>().size(), 3u);
}

TEST_F(StaticDataManagerTest, BadDocumentRaisesAndIsReadAgainNextTime) {
    WriteNormalBundle({{"SampleTest", "<RECORDS><RECORD id=\"1\"></RECORDS>"}});
    StaticDataManager& manager = StaticDataManager::Instance();
    EXPECT_THROW(manager.GetStaticData<SampleTestPo>(), StaticDataError);
    EXPECT_FALSE(manager.IsCached<SampleTestPo>());
    EXPECT_EQ(manager.AllStaticDataTxt().count("SampleTest"), 0u) << "the text left the text table";
    // The lookup by id raises as well instead of answering null, so a broken table is not mistaken
    // for an unknown id.
    EXPECT_THROW(manager.GetStaticData<SampleTestPo>(1), StaticDataError);
    WriteNormalBundle({{"SampleTest", kSample}});
    EXPECT_EQ(manager.GetStaticData<SampleTestPo>().size(), 3u);
}

TEST_F(StaticDataManagerTest, StartUpReadsEveryTextThenCallsBackOnTheMainThreadAtTheNextFrame) {
    WriteNormalBundle({{"SampleTest", kSample}, {"Ai", "<RECORDS/>"}});
    StaticDataManager& manager = StaticDataManager::Instance();
    int calls = 0;
    bool onMain = false;
    const auto mainThread = std::this_thread::get_id();
    // The callback is kept over several frames and refers to locals, which must outlive the steps
    // below.
    manager.LoadAllStaticDataAsync([&] {
        onMain = std::this_thread::get_id() == mainThread;
        ++calls;
    });
    EXPECT_TRUE(manager.AllStaticDataTxt().empty()) << "texts arrive after a frame-driven step";
    // The 100 would show if this callback ran: `calls` would end at 100 or 101 instead of 1.
    manager.LoadAllStaticDataAsync([&] { calls += 100; });  // still reading: the first callback stays
    int frames = 0;
    // The limit of ten frames turns a load that does not finish into a failed assertion instead of
    // an endless loop.
    while (!manager.StartupTextsRead() && frames < 10) {
        engine_.Step();
        ++frames;
    }
    ASSERT_TRUE(manager.StartupTextsRead());
    EXPECT_EQ(manager.AllStaticDataTxt().size(), 2u);
    EXPECT_EQ(calls, 0) << "the callback waits for the next frame";
    engine_.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(manager.IsCached<SampleTestPo>()) << "nothing is parsed at start-up";

    // A callback handed over after the start-up load is not run at all; two frames give it the
    // time to show up.
    manager.LoadAllStaticDataAsync([&] { ++calls; });  // the start-up load ran already
    engine_.Step();
    engine_.Step();
    EXPECT_EQ(calls, 1);

    manager.GetStaticData<SampleTestPo>();
    EXPECT_EQ(manager.AllStaticDataTxt().count("SampleTest"), 0u) << "parsing takes the text out";
    EXPECT_EQ(manager.AllStaticDataTxt().count("Ai"), 1u);
}

// The load is stopped between its last two stages: the texts are read, the callback is still
// waiting. Resetting the manager there must also drop the callback, however many frames follow.
TEST_F(StaticDataManagerTest, AStartUpCallbackIsDroppedWhenTheManagerGoesFirst) {
    WriteNormalBundle({{"SampleTest", kSample}});
    StaticDataManager& manager = StaticDataManager::Instance();
    int calls = 0;
    manager.LoadAllStaticDataAsync([&] { ++calls; });
    for (int frame = 0; frame < 10 && !manager.StartupTextsRead(); ++frame) engine_.Step();
    ASSERT_TRUE(manager.StartupTextsRead());
    StaticDataManager::ResetForTests();
    engine_.Step();
    engine_.Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(StaticDataManagerTest, TheFixtureBundleServesTuningParameters) {
    // Replaces the temporary folder from SetUp for this test only; TearDown still removes folder_,
    // not this one.
    host::BundleRegistry::SetFolder(CLIENT_BUNDLE_DIR);
    StaticDataManager& manager = StaticDataManager::Instance();
    // Start-up has to work with an empty callback too.
    manager.LoadAllStaticDataAsync({});
    for (int frame = 0; frame < 10 && !manager.StartupTextsRead(); ++frame) engine_.Step();
    EXPECT_TRUE(manager.StartupTextsRead());
    EXPECT_TRUE(host::BundleRegistry::Find(StaticDataManager::kSceneDeployBundle));
    SystemParamPo* slots = manager.GetStaticData<SystemParamPo>(474);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->param, "1,2,3");
    EXPECT_EQ(manager.GetStaticData<SystemParamPo>(1)->name, "背包格子上限");
    // An empty param is still a record that is found, unlike an unknown id, which gives null.
    EXPECT_EQ(manager.GetStaticData<SystemParamPo>(177)->param, "");
}

}  // namespace
