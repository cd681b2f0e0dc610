/*
 * Exercises the chat word filter from its raw rows to its final answer. Rows parsed from XML
 * become a flat word list that is searched directly, and a filter object built from rows either
 * masks words or reports that one is present. The calls ending in 02 take a start position and
 * work from a dictionary keyed by a word's first character. Lengths and positions count
 * characters, not UTF-8 bytes, so a Chinese character becomes one asterisk.
 */
#include <gtest/gtest.h>

#include "features/chat/MaskWord.h"
#include "features/chat/MaskWordPo.h"

namespace {

TEST(MaskWord, TheWordListTakesEveryRowSplitAtCommasWithTheDataQuotesMadeAscii) {
    const std::vector<MaskWordPo> rows = MaskWordPo::XmlParse(
        "<RECORDS><R id=\"1\" content=\"坏蛋,外挂\"/><R id=\"2\" "
        "content=\"\xE2\x80\x9C引号\xE2\x80\x9C,,逗\xEF\xBC\x8C号\"/>"
        "<R id=\"3\" content=\"两\xE2\x80\x9C者\xEF\xBC\x8C\"/></RECORDS>");
    // The double comma in row 2 yields an empty word, which stays in the list. A full-width comma
    // does not split: row 3 remains one word and keeps its trailing one.
    const auto words = MaskWord::BuildWordList(rows);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words,
              (std::vector<std::string>{"坏蛋", "外挂", "\"引号\"", "", "逗,号", "两\"者\xEF\xBC\x8C"}));
    EXPECT_EQ(MaskWord::BuildWordList({}), std::nullopt) << "no rows: no list";
}

TEST(MaskWord, ATextIsCaughtByAnyNonEmptyWordItContains) {
    const std::vector<std::string> words = {"", "坏蛋", "GM"};
    struct Case {
        const char* text;
        const char* word;  // nullptr: none
    };
    const Case cases[] = {
        {"大坏蛋", "坏蛋"}, {"GM李", "GM"},  {"李逍遥", nullptr},
        {"", nullptr},      {"gm", nullptr}, {"坏", nullptr},
    };
    for (const Case& c : cases) {
        // The empty word stands first on purpose: it is contained in any text, so a search that
        // did not skip it would catch even "李逍遥". Matching respects case, so "gm" passes although
        // "GM" is listed.
        const std::string* found = MaskWord::FirstWordIn(words, c.text);
        if (!c.word) {
            EXPECT_EQ(found, nullptr) << c.text;
        } else {
            ASSERT_NE(found, nullptr) << c.text;
            EXPECT_EQ(*found, c.word);
        }
    }
}

}  // namespace

namespace {

MaskWordPo Row(const char* content) {
    MaskWordPo row;
    row.content = content;
    return row;
}

TEST(MaskWord, MaskingReplacesEveryOccurrenceOfEveryWord) {
    // The overlap of "abc" and "ab" matters: if "ab" were replaced first in "xxabcxxde", the "c"
    // would stay visible. The empty word and the repeated "ab" must have no effect.
    const MaskWord filter({Row("abc,de"), Row("ab,坏蛋,,ab")});
    struct Case {
        const char* text;
        const char* masked;
    };
    for (const Case c : {Case{"xxabcxxde", "xx***xx**"}, Case{"abab", "****"}, Case{"大坏蛋!", "大**!"},
                         Case{"clean", "clean"}, Case{"", ""}})
        EXPECT_EQ(filter.MaskWords(c.text), c.masked) << c.text;
    EXPECT_TRUE(filter.BlMaskWords("xdex"));
    EXPECT_FALSE(filter.BlMaskWords("d e"));
    const MaskWord none(std::vector<MaskWordPo>{});
    EXPECT_FALSE(none.BlMaskWords("abc"));
    EXPECT_EQ(none.MaskWords("abc"), "abc");
}

TEST(MaskWord, TheDictionaryFindsTheLongestWordAtAPosition) {
    const MaskWord filter({Row("ab,abc,坏蛋,z")});
    // A word is filed under its first character with the remainder as the value, so the
    // one-character word "z" leaves an empty remainder.
    EXPECT_EQ(filter.shiledWordList().at(U"a"), (std::vector<std::u32string>{U"b", U"bc"}));
    EXPECT_EQ(filter.shiledWordList().at(U"z"), (std::vector<std::u32string>{U""}));
    EXPECT_EQ(filter.MaskWords02("xabcx", 0), "x***x");
    EXPECT_EQ(filter.MaskWords02("坏蛋说坏蛋", 0), "**说**");
    // The search starts at position 2 and finds "ab" there, but the replacement also covers the
    // "ab" at position 0, before the start.
    EXPECT_EQ(filter.MaskWords02("abab", 2), "****") << "every occurrence of a found word";
    EXPECT_EQ(filter.MaskWords02("xz", 3), "") << "a start past the end";
    EXPECT_EQ(filter.MaskWords02("", 0), "");
    // A start past the end counts as masked, matching the empty text that MaskWords02 returns for
    // it, while a start equal to the length finds nothing.
    EXPECT_TRUE(filter.BlMaskWords02("xz", 3));
    EXPECT_FALSE(filter.BlMaskWords02("xz", 2)) << "a start at the end";
    EXPECT_FALSE(filter.BlMaskWords02("", 0));
    EXPECT_TRUE(filter.BlMaskWords02("..坏蛋", 1));
    EXPECT_FALSE(filter.BlMaskWords02("a.b", 0));
}

TEST(MaskWord, ChineseTextsHaveNoCharacterBelow127) {
    EXPECT_TRUE(MaskWord::CheckStringChinese("中文"));
    EXPECT_FALSE(MaskWord::CheckStringChinese("中a"));
    // An empty text passes because it has no character that could fail the check.
    EXPECT_TRUE(MaskWord::CheckStringChinese(""));
}

}  // namespace
