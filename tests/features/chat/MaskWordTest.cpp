#include <gtest/gtest.h>

#include "features/chat/MaskWord.h"
#include "features/chat/MaskWordPo.h"

namespace {

TEST(MaskWord, TheWordListTakesEveryRowSplitAtCommasWithTheDataQuotesMadeAscii) {
    const std::vector<MaskWordPo> rows = MaskWordPo::XmlParse(
        "<RECORDS><R id=\"1\" content=\"坏蛋,外挂\"/><R id=\"2\" "
        "content=\"\xE2\x80\x9C引号\xE2\x80\x9C,,逗\xEF\xBC\x8C号\"/>"
        "<R id=\"3\" content=\"两\xE2\x80\x9C者\xEF\xBC\x8C\"/></RECORDS>");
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
