/*
 * Checks how placement rows and refresh points come out of bundles and answer queries. Before each
 * test the fixture writes two bundles to a folder, points the registry at it and loads both, so
 * the lookups under test find their records resident. The tests trace the few rows below through
 * loading, random picking, averaging and searching, and also ask for a scene and monsters that
 * have no row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/data/StaticDataManager.h"
#include "core/records/MonsterFreshPo.h"
#include "core/records/SceneDeployEntitiesPo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "support/TestFolder.h"

namespace {

// Placement and configuration bundles written to a temporary folder and made resident.
class SceneDeployTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    // Built from the clock, so the clock must stay declared above it: members are constructed in
    // this order and destroyed in reverse.
    host::Engine engine{clock};
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("scene_deploy_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        std::string error;
        host::BundleWriter placements;
        placements.Add("Config/SceneDeploy/201003.xml",
                       R"(<RECORDS>
                            <R monsterid="7" priority="2" x="0" y="0" z="0"/>
                            <R monsterid="7" priority="2" x="10" y="2" z="4"/>
                            <R monsterid="8" priority="1" x="5" y="5" z="5"/>
                            <R monsterid="9" priority="0" x="9" y="9" z="9"/>
                            <R monsterid="9" priority="3" x="9" y="9" z="9"/>
                          </RECORDS>)");
        ASSERT_TRUE(placements.Write(folder / StaticDataManager::kSceneDeployBundle, error)) << error;
        host::BundleWriter normal;
        // Type 3 keeps monster 8 off the map points, although its row has a priority above 0;
        // monsters 7 and 9 share type 1.
        normal.Add(
            "Config/Normal/NewMonster.xml",
            R"(<RECORDS><R id="7" monsterType="1"/><R id="8" monsterType="3"/><R id="9" monsterType="1"/></RECORDS>)");
        normal.Add(
            "Config/Normal/MonsterFresh.xml",
            R"(<RECORDS><R id="1" sceneId="5" monsterId="7" x="1"/><R id="2" sceneId="5" monsterId="7" x="2"/></RECORDS>)");
        ASSERT_TRUE(normal.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
        host::BundleRegistry::Clear();
        // Load gets only a bundle's name, so the folder must be set first.
        host::BundleRegistry::SetFolder(folder);
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kSceneDeployBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }
    void TearDown() override {
        host::BundleRegistry::Clear();
        test::RemoveTree(folder);
    }
};

TEST_F(SceneDeployTest, PlacementsAreReadOnceAndPickedAmongTheMonstersPlacements) {
    SceneDeployEntitiesPo table;
    table.LoadSceneEntity(201003);
    ASSERT_TRUE(table.sceneDeployEntityRecordPoList);
    EXPECT_EQ(table.sceneDeployEntityRecordPoList->size(), 5u);
    // The shortened list is a marker: a second read of the file would bring the count back to 5.
    table.sceneDeployEntityRecordPoList->pop_back();
    table.LoadSceneEntity(201003);
    EXPECT_EQ(table.sceneDeployEntityRecordPoList->size(), 4u) << "read only once";

    std::set<float> picked;
    // Stops once both x values were seen. If both rows are equally likely, 200 draws miss one with
    // a chance of 2 in 2^200.
    for (int i = 0; i < 200 && picked.size() < 2; ++i) picked.insert(table.RandomRecordOf(7)->x);
    EXPECT_EQ(picked, (std::set<float>{0, 10}));
    EXPECT_EQ(table.RandomRecordOf(42), nullptr);
}

TEST_F(SceneDeployTest, MapPointsAverageOrdinaryMonstersByAscendingPriority) {
    SceneDeployEntitiesPo table;
    table.LoadSceneEntity(201003);
    const std::map<std::int32_t, glm::vec3> points = table.MapPoints();
    ASSERT_EQ(points.size(), 2u) << "priority 0 and the boss's priority 1 have no point";
    EXPECT_EQ(points.begin()->first, 2);
    // Monster 7 stands at (0,0,0) and (10,2,4), both with priority 2: the sums 10, 2 and 4 halve
    // to 5, 1 and 2.
    EXPECT_EQ(points.at(2), glm::vec3(5, 1, 2));
    EXPECT_EQ(points.at(3), glm::vec3(9, 9, 9));
}

TEST_F(SceneDeployTest, AMissingPlacementFileLeavesTheSceneWithout) {
    SceneDeployEntitiesPo table;
    // The bundle holds a file for 201003 alone. The list pointer stays null here, and both queries
    // must cope with that.
    table.LoadSceneEntity(1);
    EXPECT_FALSE(table.sceneDeployEntityRecordPoList);
    EXPECT_TRUE(table.MapPoints().empty());
    EXPECT_EQ(table.RandomRecordOf(7), nullptr);
}

TEST_F(SceneDeployTest, TheFirstRefreshPointOfSceneAndMonster) {
    // Rows 1 and 2 both match scene 5 and monster 7; x tells them apart, and the earlier row wins.
    const MonsterFreshPo* point = MonsterFreshPo::GetMonsterPoByFreshByFind(5, 7);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 1);
    EXPECT_EQ(MonsterFreshPo::GetMonsterPoByFreshByFind(5, 8), nullptr);
}

}  // namespace
