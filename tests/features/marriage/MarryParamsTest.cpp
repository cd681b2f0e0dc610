// The one splitter of the marriage parameters and the readers built on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/marriage/MarryParams.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(MarryParamsTest, TheLastCharacterAlwaysBelongsToTheLastPiece) {
    const struct Case {
        std::string text;
        std::string separator;
        Pieces pieces;
    } cases[] = {
        {"", "|", {}},
        {"7", "|", {"7"}},
        {"1|2|3", "|", {"1", "2", "3"}},
        {"1||3", "|", {"1", "", "3"}},
        {"|2", "|", {"", "2"}},
        // A separator in last place stays on the last piece.
        {"1|2|", "|", {"1", "2|"}},
        {"|", "|", {"|"}},
        {"执子之手；与子偕老", "；", {"执子之手", "与子偕老"}},
        {"执子；", "；", {"执子；"}},
        // "；" is one character of three bytes: none of its bytes splits on its own.
        {"a；b", "|", {"a；b"}},
        {"1|2,3|4,", ",", {"1|2", "3|4,"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MarryParams::Split(c.text, c.separator), c.pieces) << c.text;
}

TEST(MarryParamsTest, ParameterOneNinetyNeedsItsCountOfNumbers) {
    const std::string twentyOne =
        "30|99|52000|100000|0|201020|30|10|45|10|100|0|10|1980|30|60|100|1800|300|104013|104014";
    const std::optional<MarryParamVO> all = MarryParams::ParamVO(twentyOne, 21);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->LevelLimit, 30);
    EXPECT_EQ(all->MarryCostCoin, 52000);
    EXPECT_EQ(all->DivoceCostCoin, 100000);
    EXPECT_EQ(all->WeddingScenceId, 201020);
    EXPECT_EQ(all->CandyItemId, 104013);
    EXPECT_EQ(all->YanHuaItemId, 104014);
    // The confirmation's reader takes twenty and leaves the fireworks at 0.
    const std::optional<MarryParamVO> twenty = MarryParams::ParamVO(twentyOne, 20);
    ASSERT_TRUE(twenty);
    EXPECT_EQ(twenty->CandyItemId, 104013);
    EXPECT_EQ(twenty->YanHuaItemId, 0);

    EXPECT_FALSE(MarryParams::ParamVO("30|99|52000", 20));
    EXPECT_FALSE(MarryParams::ParamVO("", 20));
    std::string letter = twentyOne;
    letter.replace(0, 2, "3x");
    EXPECT_FALSE(MarryParams::ParamVO(letter, 20));
    // A value past int32 is no number either.
    EXPECT_FALSE(MarryParams::ParamVO("2147483648" + twentyOne.substr(2), 20));
}

TEST(MarryParamsTest, VowOptionsAreNumberedFromOneWithTheirLinesInOrder) {
    const auto vows = MarryParams::Vows("一；二；三；四|甲；乙；丙；丁；戊");
    ASSERT_EQ(vows.size(), 2u);
    EXPECT_EQ(vows.at(1), (Pieces{"一", "二", "三", "四"}));
    // Five lines are kept; the screen shows four.
    EXPECT_EQ(vows.at(2), (Pieces{"甲", "乙", "丙", "丁", "戊"}));
    EXPECT_TRUE(MarryParams::Vows("").empty());
}

TEST(MarryParamsTest, DressesByCareerAndTheLineBand) {
    const std::string dresses = "2101|2102|2103|2104|2105|2106";
    EXPECT_EQ(MarryParams::Dress(dresses, 1), 2101);
    EXPECT_EQ(MarryParams::Dress(dresses, 6), 2106);
    EXPECT_FALSE(MarryParams::Dress(dresses, 7));
    EXPECT_FALSE(MarryParams::Dress(dresses, 0));
    EXPECT_FALSE(MarryParams::Dress("2101|2102", 3));

    EXPECT_EQ(MarryParams::LineBand("5|15"), (std::pair{5, 15}));
    EXPECT_FALSE(MarryParams::LineBand("5"));
    EXPECT_FALSE(MarryParams::LineBand("5|x"));
}

}  // namespace

namespace {

TEST(MarryParamsTest, TheRouteStartsAtItsFirstPoint) {
    using Point = std::array<std::int32_t, 3>;
    EXPECT_EQ(MarryParams::RouteStart("26000|0|25000,27000|0|26000,"), (Point{26000, 0, 25000}));
    EXPECT_EQ(MarryParams::RouteStart("-100|50|7,"), (Point{-100, 50, 7}));
    EXPECT_FALSE(MarryParams::RouteStart(""));
    EXPECT_FALSE(MarryParams::RouteStart("1|2,3|4|5,"));
    EXPECT_FALSE(MarryParams::RouteStart("1|2|x,"));
}

}  // namespace
