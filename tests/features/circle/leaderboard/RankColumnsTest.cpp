// The texts of a leaderboard's columns by board: durations, schools, grades, heroes, levels and
// the fixed titles, the podium score and the own-score line of each kind of board.

#include <gtest/gtest.h>

#include <string>

#include "base/text/LocalizationText.h"
#include "core/records/NewClanType.h"
#include "features/circle/leaderboard/RankColumns.h"
#include "features/circle/leaderboard/RankSeams.h"
#include "host/widgets/RichText.h"
#include "tests/features/circle/leaderboard/RankFixture.h"
#include "util/kit/KitLite.h"

namespace {

using rank_test::RankTest;
using rank_test::Row;

// Checks the functions that turn a leaderboard row or the player's own score into display text,
// where the board number decides which field goes into which column and how it is formatted.
// Durations need no fixture; the other tests build on RankTest, whose seams let them replace the
// lookup of a battle group's name. Rows are given as raw texts, so the tables also fix what
// appears when a number does not parse.
TEST(RankColumnsDurationTest, HoursMinutesAndSecondsWithoutDays) {
    // Whole days are dropped: 90061 seconds are a day, an hour, a minute and a second and give
    // "1:1:1". Zero hours are left out unless the minutes are zero too, and parts are not padded:
    // 3725 gives "1:2:5", 600 gives "10:0". Zero minutes read "00", as in "1:00:0".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:0"},      {59, "00:59"},          {600, "10:0"},
        {3600, "1:00:0"}, {3725, "1:2:5"},        {86400 + 3600 + 60 + 1, "1:1:1"},
        {86400, "00:0"},  {7200 + 59, "2:00:59"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RankColumns::Duration(seconds), text) << seconds;
}

class RankColumnsTest : public RankTest {};

TEST_F(RankColumnsTest, EachBoardReadsItsColumns) {
    // The replaced lookup repeats the score it was given, so board 19 shows that the text came
    // from info4, here 950.
    seams.Set(RankSeams::Instance().battleRankGroupName,
              [](std::int32_t score) { return "group of " + std::to_string(score); });
    // The name is optional; the fallback turns a missing school into a failed comparison instead
    // of an access to an empty value.
    const std::string xueshan = NewClanType::GetClanName(1).value_or("?");
    const std::string tangmen = NewClanType::GetClanName(2).value_or("?");
    struct Case {
        std::int32_t board;
        std::int32_t rank;
        const char *info2, *info3, *info4;
        std::string c2, c3, c4;
    };
    // Columns do not simply follow the fields. Board 31 moves info3 and info4 one column to the
    // left and leaves the last blank. Boards 27 and 28 take the title in the third column from the
    // row's place and show info3 as a duration in the fourth. On board 20 the score "bad" gives
    // "-" for the group but is shown as it stands in its own column.
    const Case cases[] = {
        {1, 4, "1", "60", "88000", xueshan, "60", "88000"},
        {3, 1, "2", "12000", "30", tangmen, "12000", KitLite::GetLevelString(30, true)},
        {5, 1, "<i>", "x", "y", host::RichText::Escape("<i>"), "x", "y"},
        {6, 1, "云中鹤", "1002", "9100", "云中鹤", "铁掌僧", "9100"},
        {11, 1, "1", "2", "3", "1", tangmen, "小有名气二段"},
        {11, 2, "1", "2", "", "1", tangmen, ""},
        {12, 1, "a", "7", "b", "a", "", "b"},
        {19, 1, "1", "x", "950", xueshan, "group of 950", "950"},
        {20, 1, "2", "x", "bad", tangmen, "-", "bad"},
        {22, 1, "p", "1", "3725", "p", xueshan, "1:2:5"},
        {23, 1, "p", "1", "", "p", xueshan, ""},
        {27, 1, "1", "59", "0", xueshan, LocalizationText::GetText("Rank_SFJW"), "00:59"},
        {27, 2, "1", "600", "0", xueshan, LocalizationText::GetText("Rank_FMT"), "10:0"},
        {28, 1, "1", "3600", "0", xueshan, LocalizationText::GetText("Rank_MGBF"), "1:00:0"},
        {28, 5, "1", "-5", "0", xueshan, LocalizationText::GetText("Rank_CTH"), "-"},
        {29, 1, "x", "3", "61", "-", "3", "1:1"},
        {31, 1, "帮主", "副帮主", "88", "副帮主", "88", ""},
        {40, 1, "a", "b", "c", "a", "", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board) + " place " + std::to_string(c.rank));
        RankItemVO row = Row(c.rank, "1", "name", "0", c.info2, c.info3, c.info4);
        EXPECT_EQ(RankColumns::Conent2(row, c.board), c.c2);
        EXPECT_EQ(RankColumns::Conent3(row, c.board), c.c3);
        EXPECT_EQ(RankColumns::Conent4(row, c.board), c.c4);
    }
}

TEST_F(RankColumnsTest, ThePodiumScoreAndTheOwnScoreFollowTheBoard) {
    // The values differ so that each result betrays its source: 3725 comes from info3 and 2 from
    // info4. Board 27 therefore gives "1:2:5" and board 21 "00:2".
    const RankItemVO row = Row(1, "1", "n", "0", "1", "3725", "2");
    EXPECT_EQ(RankColumns::PodiumScore(row, 9, "T4", "T5"), "T4 3725");
    EXPECT_EQ(RankColumns::PodiumScore(row, 11, "T4", "T5"), "T5 小有名气一段");
    EXPECT_EQ(RankColumns::PodiumScore(row, 21, "T4", "T5"), "T5 00:2");
    EXPECT_EQ(RankColumns::PodiumScore(row, 27, "T4", "T5"), "T5 1:2:5");
    EXPECT_EQ(RankColumns::PodiumScore(row, 3, "T4", "T5"), "T5 " + KitLite::GetLevelString(2, true));
    EXPECT_EQ(RankColumns::PodiumScore(row, 1, "T4", "T5"), "T5 2");

    struct Case {
        std::int32_t board, filter;
        std::int64_t score;
        std::optional<std::string> text;
    };
    // Board 10 ignores the label "L" and picks its title by the filter. Board 30 reads the lower
    // 32 bits alone: 7 in the upper half and 59 in the lower give "00:59". Grade 99 is not in the
    // table and yields no text at all, which differs from the "-" for a score of -1.
    const Case cases[] = {
        {1, 0, 32, "L  32"},
        {1, 0, -1, "L  -"},
        {10, 0, 5000, LocalizationText::GetText("我的生命") + " 5000"},
        {10, 1, 5, LocalizationText::GetText("我的物理伤害") + " 5"},
        {10, 2, 5, LocalizationText::GetText("我的法术伤害") + " 5"},
        {10, 3, -1, LocalizationText::GetText("我的治疗强度") + " -"},
        {11, 0, 2, "L  小有名气一段"},
        {11, 0, 99, std::nullopt},
        {22, 0, 3725, "L  1:2:5"},
        {30, 0, (std::int64_t{7} << 32) + 59, "L  00:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankColumns::OwnScore(c.board, c.filter, "L", c.score), c.text)
            << c.board << " " << c.score;
    EXPECT_EQ(RankColumns::OwnPlace(1, "L", 7), "L  7");
    // A place of -1 means unranked, and its dash passes through the localization table, unlike the
    // dash of a missing score.
    EXPECT_EQ(RankColumns::OwnPlace(1, "L", -1), "L  " + LocalizationText::GetText("-"));
}

}  // namespace
