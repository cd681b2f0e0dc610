// The team's rows of the shipped tables, in both table folders, read the way the client reads them.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/data/XMLUtils.h"
#include "core/records/SystemParamPo.h"
#include "core/records/TeamPo.h"
#include "features/team/targets/InstanceAiPo.h"
#include "support/FileText.h"

namespace {

std::string Fixture(const std::string& folder, const std::string& table) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/" + folder + "/" + table + ".xml");
}

// Parses every row under RECORDS and indexes it by id. When an id occurs twice the later row wins,
// so duplicates do not show up here.
template <class T>
std::map<std::int32_t, T> Rows(const std::string& folder, const std::string& table) {
    std::map<std::int32_t, T> rows;
    for (T& row : XMLUtils::RapidParse<T>(Fixture(folder, table), "RECORDS")) rows[row.id] = row;
    return rows;
}

TEST(TeamFixtures, TargetsOfBothPlatformsRobotsAndHelpParametersReadAsWritten) {
    // Both folders must satisfy the same expectations; the trace names the folder in a failure
    // message.
    for (const char* folder : {"config/normal", "resources/normal"}) {
        SCOPED_TRACE(folder);
        const auto targets = Rows<TeamPo>(folder, "Team");
        struct Case {
            std::int32_t id, group, platform;
        };
        for (const Case c :
             {Case{0, 0, 1}, Case{1000, 0, 2}, Case{601, 6, 1}, Case{602, 6, 2}, Case{102, 2, 1}}) {
            // Stops before at() would throw for a missing id.
            ASSERT_TRUE(targets.count(c.id)) << c.id;
            EXPECT_EQ(targets.at(c.id).targetGroup, c.group) << c.id;
            EXPECT_EQ(targets.at(c.id).PlatformType, c.platform) << c.id;
        }
        // The two platforms' rows share one activity id, which is how a single activity can mix
        // both.
        EXPECT_EQ(targets.at(601).targetActiveId, targets.at(602).targetActiveId);
        EXPECT_EQ(targets.at(602).tagName, "团");
        EXPECT_EQ(targets.at(601).npcId, 1001);
        const auto robots = Rows<InstanceAiPo>(folder, "InstanceAi");
        ASSERT_TRUE(robots.count(102));
        EXPECT_EQ(robots.at(102).troopsNumber, 2);
        const auto params = Rows<SystemParamPo>(folder, "SystemParam");
        // Three parameters that the help window combines: 289 holds the limits per reward, 290 the
        // amount per help and 295 the number of helps. Each pair is a key and a value around a
        // bar, so 1|20 against 1|100 reaches its limit after five helps.
        EXPECT_EQ(params.at(289).param, "1|100,2|30");
        EXPECT_EQ(params.at(290).param, "1|20,2|5");
        EXPECT_EQ(params.at(295).param, "10");
    }
}

}  // namespace
