// The demo's quest tables as shipped, read the way the client reads them (the first row's
// attributes name the columns): every place a demo task walks to is a row that names the demo's
// scene and stands in that scene's deployment, so that the walk has a scene and a point to go to.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/data/XMLUtils.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SceneDeployEntityRecordPo.h"
#include "realm/quests/QuestDesk.h"
#include "support/FileText.h"

namespace {

constexpr std::int32_t kDemoScene = 1001;

std::string Fixture(const std::string& path) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/" + path);
}

template <class T>
std::map<std::int32_t, T> Rows(const std::string& path) {
    std::map<std::int32_t, T> rows;
    for (T& row : XMLUtils::RapidParse<T>(Fixture(path), "RECORDS")) rows[row.id] = row;
    return rows;
}

TEST(QuestFixtures, EveryPlaceADemoTaskWalksToNamesTheDemoSceneAndStandsInItsDeployment) {
    const auto tasks = Rows<NewTaskPo>("resources/normal/NewTask.xml");
    const auto monsters = Rows<NewMonsterPo>("resources/normal/NewMonster.xml");
    const auto deployed = XMLUtils::RapidParse<SceneDeployEntityRecordPo>(
        Fixture("config/scenedeploy/" + std::to_string(kDemoScene) + ".xml"), "RECORDS");
    ASSERT_FALSE(deployed.empty());
    struct Case {
        std::int32_t task;
        // The gathering walks to its para1, the others to their end NPC.
        bool gathers;
    };
    for (const Case c :
         {Case{realm::QuestDesk::kCollect, true}, Case{realm::QuestDesk::kSubmit, false},
          Case{realm::QuestDesk::kHandIn, false}, Case{realm::QuestDesk::kLocalQuiz, false},
          Case{realm::QuestDesk::kMainLine, false}, Case{realm::QuestDesk::kMainLineNext, false}}) {
        SCOPED_TRACE(c.task);
        ASSERT_TRUE(tasks.count(c.task));
        const NewTaskPo& task = tasks.at(c.task);
        const std::int32_t target = c.gathers ? task.para1 : task.endNpcId;
        ASSERT_TRUE(monsters.count(target)) << target;
        EXPECT_EQ(monsters.at(target).sceneId, kDemoScene) << target;
        bool stands = false;
        for (const SceneDeployEntityRecordPo& placed : deployed)
            stands = stands || placed.monsterid == target;
        EXPECT_TRUE(stands) << target;
    }
}

}  // namespace
