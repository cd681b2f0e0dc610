/*
 * Checks the parsers that turn role table texts into placements, face presets, dress ids and core
 * skills. They are pure functions of their arguments, so each test is a list of inputs with the
 * expected result. Malformed text or an unknown career gives nullopt instead of an exception,
 * while ParseFacePresets returns a plain list that may be empty.
 */
#include <gtest/gtest.h>

#include "core/records/RoleTableTexts.h"

namespace {

using namespace RoleTableTexts;

TEST(RoleTableTexts, PlacementsNeedTwoGroupsOfThreeNumbers) {
    struct Case {
        const char* text;
        std::optional<Placement> expected;
    };
    // A blank before a number and a leading plus are accepted. A wrong number of groups or
    // numbers, an empty number, nan, and 1e40, which is beyond the range of a float, each reject
    // the whole text; no partly filled placement comes back.
    const Case cases[] = {
        {"0,0,0|0,180,0", Placement{{0, 0, 0}, {0, 180, 0}}},
        {"0,1.6,3.2|8,180,0", Placement{{0, 1.6f, 3.2f}, {8, 180, 0}}},
        {"-1.5, 2,+3|-90,0,45", Placement{{-1.5f, 2, 3}, {-90, 0, 45}}},
        {"", std::nullopt},
        {"0,0,0", std::nullopt},
        {"0,0|0,0,0", std::nullopt},
        {"0,0,0,0|0,0,0", std::nullopt},
        {"0,0,0|0,0,0|0,0,0", std::nullopt},
        {"a,0,0|0,0,0", std::nullopt},
        {"0,,0|0,0,0", std::nullopt},
        {"1e40,0,0|0,0,0", std::nullopt},
        {"nan,0,0|0,0,0", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Placement> got = ParsePlacement(c.text);
        // Has to be an ASSERT: past this point a parsed result implies an expected one, so both
        // can be dereferenced.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (!got) continue;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(got->position[i], c.expected->position[i]) << c.text;
            EXPECT_FLOAT_EQ(got->euler[i], c.expected->euler[i]) << c.text;
        }
    }
}

TEST(RoleTableTexts, EachCareerHasItsPresetRow) {
    const std::pair<std::int32_t, std::optional<std::int32_t>> cases[] = {
        {1, 445}, {2, 445},          {3, 445},          {4, 447},          {5, 446},
        {6, 448}, {0, std::nullopt}, {7, std::nullopt}, {-4, std::nullopt}};
    for (const auto& [career, row] : cases) EXPECT_EQ(FacePresetParamId(career), row) << career;
    EXPECT_EQ(ParseFacePresets("1321|2231|3112"), (std::vector<std::string>{"1321", "2231", "3112"}));
    EXPECT_EQ(ParseFacePresets(""), std::vector<std::string>{});
    // An empty code between separators keeps its place, although an empty text gives no codes at
    // all.
    EXPECT_EQ(ParseFacePresets("1321||12"), (std::vector<std::string>{"1321", "", "12"}));
}

TEST(RoleTableTexts, FaceDigitsReadFromTheUnitsUp) {
    EXPECT_EQ(FaceDigits("1321"), (std::array<std::string, 4>{"1", "2", "3", "1"}));
    // No digit repeats here, so the reversed order is unmistakable: 4231 gives 1, 3, 2, 4.
    EXPECT_EQ(FaceDigits("4231"), (std::array<std::string, 4>{"1", "3", "2", "4"}));
    EXPECT_EQ(FaceDigits("91321"), (std::array<std::string, 4>{"1", "2", "3", "1"})) << "the last four count";
    EXPECT_EQ(FaceDigits("132"), std::nullopt);
    EXPECT_EQ(FaceDigits(""), std::nullopt);
}

TEST(RoleTableTexts, TheCreationDressIsValueTwoCMinusTwo) {
    // Twelve values, indexes 0 to 11. Career 4 reads index 2 * 4 - 2 = 6, which is 2004, and
    // career 6 reads index 10. Career 7 would need index 12 and career 0 index -2, so both give
    // nothing. Doubling 2147483647 does not fit in 32 bits, so the range check must not rely on a
    // wrapped index.
    const std::string row = "2001|0|2002|0|2003|0|2004|0|2005|0|2006|0";
    const std::pair<std::int32_t, std::optional<std::int32_t>> cases[] = {{1, 2001},
                                                                          {4, 2004},
                                                                          {6, 2006},
                                                                          {7, std::nullopt},
                                                                          {0, std::nullopt},
                                                                          {-1, std::nullopt},
                                                                          {2147483647, std::nullopt}};
    for (const auto& [career, dress] : cases) EXPECT_EQ(CreationDressId(row, career), dress) << career;
    EXPECT_EQ(CreationDressId("x|0|2002", 1), std::nullopt);
    EXPECT_EQ(CreationDressId("", 1), std::nullopt);
}

// Three valid ids or nothing: an empty part, a stray letter or a number too large for 32 bits
// discards the whole list.
TEST(RoleTableTexts, CoreSkillsAreExactlyThreeIds) {
    const std::pair<const char*, std::optional<std::array<std::int32_t, 3>>> cases[] = {
        {"101|102|103", std::array<std::int32_t, 3>{101, 102, 103}},
        {"101|102", std::nullopt},
        {"101|102|103|104", std::nullopt},
        {"101||103", std::nullopt},
        {"101|1o2|103", std::nullopt},
        {"", std::nullopt},
        {"99999999999|1|2", std::nullopt},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(ParseCoreSkills(text), ids) << text;
}

}  // namespace
