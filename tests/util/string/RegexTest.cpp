/*
 * Pins how the Regex wrapper reports errors, spans, splits and replacements over UTF-8 text.
 * Positions are bytes, yet empty matches step by whole characters, and subjects that are not valid
 * UTF-8 are still searched. A search that hits the match limit counts as no match.
 */
#include "util/string/Regex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Regex, RejectsABadPatternNamingIt) {
    try {
        Regex bad("(unclosed");
        FAIL() << "compiled";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("(unclosed"), std::string::npos);
    }
}

TEST(Regex, SingleLineDotCrossesLineBreaks) {
    EXPECT_TRUE(Regex("a.b", Regex::Singleline).IsMatch("a\nb"));
    EXPECT_FALSE(Regex("a.b").IsMatch("a\nb"));
}

TEST(Regex, GroupsAreByteSpansAndUnmatchedGroupsAreEmpty) {
    Regex re("(x)|(y)");
    std::vector<std::string> seen;
    re.ForEachMatch("中y", [&](const Regex::Match& m) {
        // The first character takes three bytes in UTF-8, so the match begins at byte 3, not 1.
        EXPECT_EQ(m.Group(0).begin, 3u);
        EXPECT_FALSE(m.Group(1).Matched());
        EXPECT_EQ(m.Text(1), "");
        seen.emplace_back(m.Text(2));
        return true;
    });
    EXPECT_EQ(seen, std::vector<std::string>{"y"});
}

TEST(Regex, SplitKeepsCapturedSeparatorsAndEmptyPieces) {
    Regex re("(#\\d*)");
    // The text begins and ends with a separator, which gives the empty first and last pieces.
    EXPECT_EQ(re.Split("#1hi#22"), (std::vector<std::string>{"", "#1", "hi", "#22", ""}));
    EXPECT_EQ(Regex(",").Split("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Regex, EmptyMatchesAdvanceByWholeCharacters) {
    // An empty pattern matches between characters; a multi-byte character is never cut.
    EXPECT_EQ(Regex("").Replace("中a", "-"), "-中-a-");
}

TEST(Regex, InvalidUtf8SubjectsAreSearchedNotRejected) {
    const std::string subject = std::string("\xff\xfe") + "<color=#ffffff>";
    EXPECT_TRUE(Regex("<color=#......>").IsMatch(subject));
}

// A pattern that backtracks exponentially: the limit ends the search instead of letting it run.
TEST(Regex, CatastrophicBacktrackingStopsAtTheMatchLimit) {
    Regex evil("(a+)+$");
    const std::string subject = std::string(64, 'a') + "!";
    EXPECT_FALSE(evil.IsMatch(subject));
    // When the limit ends the search, Replace hands the subject back unchanged.
    EXPECT_EQ(evil.Replace(subject, ""), subject);
}

}  // namespace
