/*
 * Parses fixture tables with the client's own XML reader and compares chosen rows with fixed
 * values, so a changed row or column mapping fails here. Rows turns a file into a map by id, and
 * the single test runs the same checks on both folders.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/data/XMLUtils.h"
#include "core/records/DungeonPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/TeamPo.h"
#include "support/FileText.h"

namespace {

std::string Fixture(const std::string& folder, const std::string& table) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/" + folder + "/" + table + ".xml");
}

// T needs an id field and a default constructor. If two rows share an id, the later one wins.
template <class T>
std::map<std::int32_t, T> Rows(const std::string& folder, const std::string& table) {
    std::map<std::int32_t, T> rows;
    for (T& row : XMLUtils::RapidParse<T>(Fixture(folder, table), "RECORDS")) rows[row.id] = row;
    return rows;
}

// The demo's tables, as shipped and as the realm patches them, read the way the client reads
// them (the first row's attributes name the columns): the arrival's scenes keep their kinds.
TEST(ArrivalFixtures, TheArrivalScenesParametersTargetsAndDungeonsReadAsWritten) {
    for (const char* folder : {"config/normal", "resources/normal"}) {
        // Adds the folder to each failure message, since both passes run the same checks.
        SCOPED_TRACE(folder);
        const auto scenes = Rows<ScenePo>(folder, "Scene");
        struct Case {
            std::int32_t id, type, subType, teamEnable;
        };
        for (const Case c :
             {Case{1001, 1, 0, 1}, Case{4005, 4, 5, 1}, Case{4006, 4, 6, 1}, Case{1010, 1, 0, 0},
              Case{2001, 5, 0, 1}, Case{2002, 5, 0, 1}, Case{3103, 6, 0, 1}, Case{3242, 2, 0, 1}}) {
            // Without this, at() would throw for a missing scene and the message would not name
            // its id.
            ASSERT_TRUE(scenes.count(c.id)) << c.id;
            const ScenePo& row = scenes.at(c.id);
            EXPECT_EQ(row.type, c.type) << c.id;
            EXPECT_EQ(row.subType, c.subType) << c.id;
            EXPECT_EQ(row.teamEnable, c.teamEnable) << c.id;
        }
        const auto params = Rows<SystemParamPo>(folder, "SystemParam");
        EXPECT_EQ(params.at(103).param, "3103");
        EXPECT_EQ(params.at(205).param, "1|2|3|4|5|6|7|2001|2002");
        EXPECT_EQ(params.at(242).param, "9001|9002");
        // Scene 3242 is also among the scenes checked above, so the dungeon's target is known to
        // exist in the same folder.
        EXPECT_EQ(Rows<DungeonPo>(folder, "Dungeon").at(9002).sceneId, 3242);
        const auto targets = Rows<TeamPo>(folder, "Team");
        EXPECT_EQ(targets.at(102).showMinLv, 1);
        EXPECT_EQ(targets.at(102).showMaxLv, 100);
    }
}

}  // namespace
