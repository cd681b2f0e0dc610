/*
 * Pins down RandomUtil at its boundaries: inclusive integer ranges, chances of zero and certainty,
 * weighted picks and list shuffles. Tests that draw at random call Seed with a fixed number first,
 * so that a failure can be repeated. The last test subscribes to host::Log and opens the DebugUtil
 * gate to catch the message that a reversed range writes.
 */
#include "base/random/RandomUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/log/Log.h"

namespace {

TEST(RandomUtilTest, GetRandomIntIncludesBothEnds) {
    RandomUtil::Seed(1);
    EXPECT_EQ(RandomUtil::getRandomInt(5, 5), 5);
    std::set<int> seen;
    // Five values are possible, so with 2000 draws a set smaller than 5 means an end is excluded,
    // not bad luck.
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomUtil::getRandomInt(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    // This range holds 2^32 values, one more than 32 bits can count, so its size cannot be worked
    // out in an int.
    const int wide = RandomUtil::getRandomInt(INT32_MIN, INT32_MAX);
    (void)wide;  // the full range must not overflow
}

TEST(RandomUtilTest, ReversedRangeGivesZero) { EXPECT_EQ(RandomUtil::getRandomInt(3, 1), 0); }

TEST(RandomUtilTest, ChancesAtTheirEdges) {
    RandomUtil::Seed(2);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(RandomUtil::randomPercentage(0));
        ASSERT_TRUE(RandomUtil::randomPercentage(100));
        ASSERT_FALSE(RandomUtil::random1W(0));
        ASSERT_TRUE(RandomUtil::random1W(10000));
    }
}

TEST(RandomUtilTest, ByWeight) {
    RandomUtil::Seed(3);
    // The whole weight of 5 lies on index 2, so an entry of weight 0 must not be picked even once.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomUtil::randomByWeight({0, 0, 5}), 2);
    // -1 means no pick, both for an empty list and for weights that sum to 0.
    EXPECT_EQ(RandomUtil::randomByWeight({}), -1);
    EXPECT_EQ(RandomUtil::randomByWeight({0, 0}), -1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(RandomUtil::randomByWeight({1, 0, 1}));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST(RandomUtilTest, ShufflesKeepTheItems) {
    RandomUtil::Seed(4);
    const std::vector<int> items{1, 2, 3, 4, 5, 6};
    auto shuffled = RandomUtil::randomSortList(items);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);

    std::vector<int> rest;
    const int taken = RandomUtil::randomOutList(items, rest);
    // The item taken out plus those left in rest must be the original six, with none lost or
    // doubled.
    rest.push_back(taken);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, items);
    EXPECT_THROW(RandomUtil::randomOutList(std::vector<int>{}, rest), std::logic_error);
}

}  // namespace

#include "base/log/DebugUtil.h"

namespace {

TEST(RandomUtilTest, ReversedRangeLogsWhenTheGateIsOpen) {
    std::vector<std::string> lines;
    host::Log::BindMainThread();
    host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    DebugUtil::isDebug = true;
    EXPECT_EQ(RandomUtil::getRandomInt(3, 1), 0);
    DebugUtil::isDebug = false;
    EXPECT_EQ(lines, (std::vector<std::string>{"RandomUtil.getRandomInt: 中参数，end 小于 start"}));
    // The subscriber holds a reference to the local lines, so it must not be called after this
    // test returns.
    host::Log::ResetForTests();
}

}  // namespace
