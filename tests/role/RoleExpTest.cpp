// Experience across level-ups and the server's open day and experience tip.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoleDecoderFeed.h"
#include "RoleTestSupport.h"
#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "host/log/Log.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

namespace {

// Checks the experience gained between two states of a role, and the two messages that hand on the
// open day and the experience tip. A gain is the new experience plus the exp of each level from
// the old one up to, but not including, the new one, less the old experience. Levels without a row
// count as zero and leave a line in the debug log, which the class collects in logs through a
// subscription held from SetUp to TearDown.
class RoleExpTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // Level 8 has no row; the rows need not be in level order.
        WriteTables({{"NewLvConfig", Records(R"(<R id="6" exp="200"/><R id="5" exp="100"/>)"
                                             R"(<R id="7" exp="400"/><R id="9" exp="1600"/>)")}});
        DebugUtil::isDebug = true;  // the missing-row lines go through the debug log
        logSubscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                      host::LogType) { logs.push_back(message); });
    }
    void TearDown() override {
        // The log callback points at this object, so it has to be unsubscribed before the object
        // is destroyed.
        host::Log::Unsubscribe(logSubscription);
        DebugUtil::isDebug = false;
        RoleTestBase::TearDown();
    }

    std::vector<std::string> logs;
    int logSubscription = 0;
};

TEST_F(RoleExpTest, TheGainCountsTheLevelsCrossed) {
    // From level 5 to 7 the rows 5 and 6 are crossed, so 50 + 100 + 200 - 300 gives 50. Within one
    // level the gain is the plain difference, which may be negative.
    struct Case {
        int lastLv, newLv;
        std::int64_t lastExp, curExp, gain;
    } cases[] = {
        {5, 7, 300, 50, 50 + 100 + 200 - 300},
        {7, 7, 300, 250, -50},
        {7, 7, 250, 300, 50},
        {7, 5, 10, 40, 30},  // a fall sums nothing
        {5, 6, 90, 10, 10 + 100 - 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(c.lastLv, c.newLv, c.lastExp, c.curExp), c.gain)
            << c.lastLv << " to " << c.newLv;
    EXPECT_TRUE(logs.empty());
}

TEST_F(RoleExpTest, ALevelWithoutARowCountsZeroAndIsLogged) {
    EXPECT_EQ(RoleInfoProxy::getExpByLevel(6), 200);
    EXPECT_EQ(RoleInfoProxy::getExpByLevel(8), 0);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no row for level 8"), std::string::npos) << logs[0];

    logs.clear();
    // Crosses 7, 8 and 9 but not 10. The missing level 8 adds 0, and the range gets one summary
    // line in the log instead of a line per level.
    EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(7, 10, 0, 0), 400 + 1600);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("1 levels from 7 to 9 have no row"), std::string::npos) << logs[0];
}

TEST_F(RoleExpTest, AWildLevelSumsOnlyTheRowsInRange) {
    const int top = std::numeric_limits<int>::max();
    // The range spans about 4.3 billion levels, far too many to walk one by one, so the sum has to
    // come from the four rows that exist.
    EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(std::numeric_limits<int>::min(), top, 0, 0),
              100 + 200 + 400 + 1600);
    EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(6, top, 5, 5), 200 + 400 + 1600);
}

TEST_F(RoleExpTest, AGainBeyondSixtyFourBitsIsRefusedAndOthersAreExact) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Levels 5 to 7 add 300, which sets the edges: kMax - 299 ends one above the maximum and is
    // refused, while kMax - 300 ends exactly on it. The limit applies to the final gain, not to
    // the steps: kMax + 300 - 300 passes the maximum on the way and must still give kMax. A
    // refusal is an exception, not a wrapped or clamped number.
    struct Case {
        const char* what;
        int lastLv, newLv;
        std::int64_t lastExp, curExp;
        std::optional<std::int64_t> gain;  // none: refused
    } cases[] = {
        {"near the minimum, then a small value", 7, 7, kMin + 5, 10, std::nullopt},
        {"the minimum, then zero", 7, 7, kMin, 0, std::nullopt},
        {"the minimum, then levels crossed", 5, 7, kMin + 299, 0, std::nullopt},
        {"near the maximum with levels crossed", 5, 7, 0, kMax - 299, std::nullopt},
        {"the maximum after a fall below zero", 7, 7, -1, kMax, std::nullopt},
        {"the minimum after a rise", 7, 7, 1, kMin, std::nullopt},
        {"exactly the maximum", 5, 7, 0, kMax - 300, kMax},
        {"exactly the minimum", 7, 7, 0, kMin, kMin},
        {"terms past the limit, the answer within", 5, 7, 300, kMax, kMax},
        {"both near the minimum", 7, 7, kMin + 20, kMin + 30, 10},
        {"normal values", 5, 7, 300, 50, 50 + 100 + 200 - 300},
    };
    for (const Case& c : cases) {
        if (c.gain) {
            EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(c.lastLv, c.newLv, c.lastExp, c.curExp), *c.gain)
                << c.what;
        } else {
            EXPECT_THROW(RoleInfoProxy::calExpChangeByLvl(c.lastLv, c.newLv, c.lastExp, c.curExp),
                         std::out_of_range)
                << c.what;
        }
    }
}

TEST_F(RoleExpTest, TheOpenDayAndTheExperienceTipHandOnTheirValues) {
    NotificationCapture capture(
        {NotificationConstant::SERVER_DAY_UPDATE, NotificationConstant::EXP_ADDREDUCE_TIP});
    CommandManager table;
    Message::ExpAddMessage::RegisterDecoders(table);
    std::vector<std::string> chatLine;
    seams.Set(
        RoleSeams::Instance().receiveExtraExp,
        [&chatLine](const std::string& total, const std::string& serverLv, const std::string& doubleExp) {
            chatLine = {total, serverLv, doubleExp};
        });

    // These values are packed seven bits to a byte, low bits first, with the top bit set while
    // more follow: AC 02 is 44 + 2 * 128 = 300. In the next message E8 07 is 1000 and C8 01 is
    // 200, while 64 fits in one byte as 100.
    ASSERT_TRUE(FeedMessage(table, {0x64, 0x44, 0xAC, 0x02}));  // 17508, day 300
    EXPECT_EQ(Message::ExpAddMessage::ServerDays, 300);
    ASSERT_TRUE(FeedMessage(table, {0x46, 0x4C, 0xE8, 0x07, 0x64, 0xC8, 0x01}));  // 19526: 1000, 100, 200
    ASSERT_EQ(capture.Heard().size(), 2u);
    EXPECT_EQ(capture.Heard()[0].Name(), "SERVER_DAY_UPDATE");
    EXPECT_FALSE(capture.Heard()[0].Body().has_value());
    EXPECT_EQ(capture.Heard()[1].Name(), "EXP_ADDREDUCE_TIP");
    const auto* values = capture.Heard()[1].BodyAs<ExpValueTable>();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(*values, (ExpValueTable{{"total", 1000}, {"serverLvAddValue", 100}, {"doubleAddValue", 200}}));
    EXPECT_EQ(chatLine, (std::vector<std::string>{"1000", "100", "200"})) << "then the chat line";

    // The third value is missing. The exception comes before anything is raised, so the count
    // stays at the two notifications from above.
    EXPECT_THROW(FeedMessage(table, {0x46, 0x4C, 0xE8, 0x07, 0x64}), std::runtime_error);
    EXPECT_EQ(capture.Heard().size(), 2u) << "a short tip raises nothing";
}

}  // namespace
