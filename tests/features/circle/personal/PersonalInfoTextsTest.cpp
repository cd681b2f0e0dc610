// How the personal page reads a stored record's tags, birthday and places, and the edit text it
// sends with 6102, separators in the values included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/PersonalInfoTexts.h"

namespace {

// Runs ParseTags on a fresh record holding the text and returns the tag strings in order, so the
// table below can compare plain strings. Each parsed tag must also come back chosen and with color
// 0; these are EXPECT checks, so a failure names the source text and the remaining tags are still
// collected.
std::vector<std::string> Tags(const std::string& text) {
    PersonalInfoVO record;
    record.tags = text;
    std::vector<std::string> texts;
    for (const CircleTips& tip : record.ParseTags()) {
        EXPECT_TRUE(tip.isChoose) << text;
        EXPECT_EQ(tip.color, 0) << text;
        texts.push_back(tip.tip);
    }
    return texts;
}

// Neighbouring underscores leave an empty tag between them and a leading one leaves an empty first
// tag, while an underscore in last place is kept as text: "a_" stays one tag and a lone "_" is
// itself a tag. Empty text gives no tags, not one empty tag.
TEST(ParseTagsTest, AnUnderscoreEndsATagUnlessItIsTheLastCharacter) {
    const struct {
        std::string text;
        std::vector<std::string> tags;
    } cases[] = {
        {"", {}},       {"x", {"x"}}, {"a_b_c", {"a", "b", "c"}}, {"a__b", {"a", "", "b"}},
        {"a_", {"a_"}}, {"_", {"_"}}, {"_a", {"", "a"}},          {"宅_话痨", {"宅", "话痨"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Tags(c.text), c.tags) << c.text;
}

// The date is read as a whole or not at all: "1990-5" falls back to 1970-1-1 and does not keep its
// year. Only the first two dashes split, so "1990-5-3-9" leaves "3-9" as the day, and "--" counts
// as a date with three empty parts.
TEST(PersonalInfoTextsTest, ABirthdayReadsOnlyWithTwoDashes) {
    const struct {
        std::string text;
        std::string year, mon, day;
    } cases[] = {
        {"1990-5-3", "1990", "5", "3"}, {"", "1970", "1", "1"}, {"1990", "1970", "1", "1"},
        {"1990-5", "1970", "1", "1"},   {"--", "", "", ""},     {"1990-5-3-9", "1990", "5", "3-9"},
    };
    for (const auto& c : cases) {
        const PersonalInfoTexts::Birthday read = PersonalInfoTexts::ReadBirthday(c.text);
        EXPECT_EQ(read.year, c.year) << c.text;
        EXPECT_EQ(read.mon, c.mon) << c.text;
        EXPECT_EQ(read.day, c.day) << c.text;
    }
}

// The default pair belongs to empty text alone. Text without a dash is all province with an empty
// city, and a lone dash gives two empty strings, not the default.
TEST(PersonalInfoTextsTest, APlaceIsProvinceAndTheRestAfterTheFirstDash) {
    const struct {
        std::string text;
        std::string province, city;
    } cases[] = {
        {"广东-广州", "广东", "广州"},
        {"", "外太空", "外星球"},
        {"广东", "广东", ""},
        {"a-b-c", "a", "b-c"},
        {"-", "", ""},
    };
    for (const auto& c : cases) {
        const PersonalInfoTexts::Place read = PersonalInfoTexts::ReadPlace(c.text);
        EXPECT_EQ(read.province, c.province) << c.text;
        EXPECT_EQ(read.city, c.city) << c.text;
    }
}

TEST(PersonalInfoTextsTest, TheEditTextListsItsFivePartsInOrder) {
    PersonalInfoTexts::Edit edit;
    edit.birthday = {"1990", "5", "3"};
    edit.liveCity = {"P", "X"};
    edit.homeTown = {"Q", "Y"};
    edit.gender = 2;
    edit.tags = {"A", "B"};
    EXPECT_EQ(PersonalInfoTexts::EditText(edit),
              "birthday|1990-5-3,liveCity|P-X,homeTown|Q-Y,gender|2,tags|A_B");

    // Birthday, gender and tags keep the values a new Edit starts with; only the places are filled
    // through ReadPlace. The tags part keeps its name and bar when the list is empty, so the text
    // still has five parts.
    PersonalInfoTexts::Edit untouched;
    untouched.liveCity = PersonalInfoTexts::ReadPlace("");
    untouched.homeTown = PersonalInfoTexts::ReadPlace("");
    EXPECT_EQ(PersonalInfoTexts::EditText(untouched),
              "birthday|1970-1-1,liveCity|外太空-外星球,homeTown|外太空-外星球,gender|0,tags|");
}

// A value that held a separator would add or shift a part of the text the server splits.
TEST(PersonalInfoTextsTest, ValuesWithSeparatorsAreLeftOut) {
    // In a place only the bad half is emptied: "P,gender|1" goes and X stays, giving "-X". Of the
    // tags, "a,b", "c|d" and "e_f" drop out, but the empty one is kept, hence the two underscores
    // in "ok__宅".
    PersonalInfoTexts::Edit edit;
    edit.birthday = {"1990", "5", "3"};
    edit.liveCity = {"P,gender|1", "X"};
    edit.homeTown = {"Q", "Y|Z"};
    edit.tags = {"a,b", "ok", "c|d", "e_f", "", "宅"};
    EXPECT_EQ(PersonalInfoTexts::EditText(edit),
              "birthday|1990-5-3,liveCity|-X,homeTown|Q-,gender|0,tags|ok__宅");

    // One bad part discards the whole birthday: the month "5,tags|x" turns the date into 1970-1-1,
    // although year and day are fine.
    PersonalInfoTexts::Edit birthday;
    birthday.birthday = {"1990", "5,tags|x", "3"};
    birthday.liveCity = birthday.homeTown = {"P", "X"};
    EXPECT_EQ(PersonalInfoTexts::EditText(birthday),
              "birthday|1970-1-1,liveCity|P-X,homeTown|P-X,gender|0,tags|");
}

}  // namespace
