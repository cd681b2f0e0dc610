/*
 * Runs the HudParams text helpers over pipe-separated fields, checking how one field becomes an
 * integer, how a field is picked by index and how lists are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hud/HudParams.h"

namespace {

TEST(HudParams, FieldsReadAsWholeIntsOrNotAtAll) {
    struct Case {
        const char* field;
        std::optional<std::int32_t> value;
    };
    // Spaces and a carriage return around the number are dropped, but one stray character inside
    // it voids the field. 99999999999 does not fit 32 bits, while -2147483648 is the smallest
    // value that does.
    for (const Case& c :
         {Case{"2001", 2001}, Case{" 2001 ", 2001}, Case{"+7", 7}, Case{"-3", -3}, Case{"", std::nullopt},
          Case{"20x1", std::nullopt}, Case{"x", std::nullopt}, Case{"99999999999", std::nullopt},
          Case{"-2147483648", -2147483648}, Case{"1.5", std::nullopt}, Case{"2001\r", 2001}})
        EXPECT_EQ(HudParams::Int(c.field), c.value) << '"' << c.field << '"';
}

TEST(HudParams, AFieldAtAnIndexNeedsThatManyFields) {
    struct Case {
        const char* text;
        std::size_t index;
        std::int32_t value;
        bool is;
    };
    // Indexes count from zero, so 7 is the eighth field. An empty field keeps its place and is not
    // 0.
    for (const Case& c :
         {Case{"1|2|3|4|5|6|7|2001", 7, 2001, true}, Case{"1|2|3|4|5|6|7|2001", 8, 2001, false},
          Case{"2001|2001|2001|2001|2001|2001|2001", 7, 2001, false},
          Case{"1|2|3|4|5|6|7||2001", 7, 0, false}, Case{"1|2|3|4|5|6|7||2001", 8, 2001, true},
          Case{"", 0, 0, false}, Case{"|", 1, 0, false}})
        EXPECT_EQ(HudParams::FieldIs(c.text, c.index, c.value), c.is) << c.text << " @" << c.index;
    EXPECT_EQ(HudParams::Split("").size(), 1u);
    EXPECT_EQ(HudParams::Split("a||b|").size(), 4u);
}

TEST(HudParams, ListsKeepTheirNumbersInOrderAndSkipTheRest) {
    // Duplicates stay, so 9001 comes back twice.
    EXPECT_EQ(HudParams::Ints("9001|x|9002||9001"), (std::vector<std::int32_t>{9001, 9002, 9001}));
    EXPECT_TRUE(HudParams::ListHolds("3001|3294", 3294));
    EXPECT_FALSE(HudParams::ListHolds("3001|32940", 3294));
    EXPECT_FALSE(HudParams::ListHolds("", 0));
}

}  // namespace
