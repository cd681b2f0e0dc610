/*
 * Checks the helpers that read the circle's JSON answers, where numbers, flags and whole records
 * may arrive as text. A body is parsed into an object, and its fields are read as text, numbers, a
 * success flag or a nested record. Input that does not fit ends in one fault type, while a blank
 * nested record simply yields none.
 */
#include "features/circle/service/CircleJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CircleJsonTest, ValuesAreReadThroughTheirTextForm) {
    // The big value is 2^53 + 1, which a double cannot hold; reading it through floating point
    // would give a neighbouring number.
    const nlohmann::json object = CircleJson::Object(
        R"({"s":"7","n":7,"big":9007199254740993,"neg":-3,"t":true,"f":false,"z":null,"x":"abc","o":{"a":1}})");
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {{"s", "7"},     {"n", "7"}, {"big", "9007199254740993"}, {"neg", "-3"}, {"t", "True"},
                 {"f", "False"}, {"z", ""},  {"o", R"({"a":1})"}};
    for (const Case& c : cases) EXPECT_EQ(CircleJson::Text(object, c.key), c.text) << c.key;
    EXPECT_EQ(CircleJson::Long(object, "s"), 7);
    EXPECT_EQ(CircleJson::Long(object, "big"), 9007199254740993LL);
    EXPECT_EQ(CircleJson::Int(object, "neg"), -3);
    // Numbers are parsed from the text form, so "abc" fails, and so does a JSON true, whose text
    // is "True".
    EXPECT_THROW(CircleJson::Long(object, "x"), CircleJson::Fault);
    EXPECT_THROW(CircleJson::Long(object, "t"), CircleJson::Fault);
    EXPECT_THROW(CircleJson::Int(object, "big"), CircleJson::Fault) << "out of an int's range";
    EXPECT_THROW(CircleJson::Text(object, "missing"), CircleJson::Fault);
    EXPECT_THROW(CircleJson::Text(nlohmann::json::array(), "s"), CircleJson::Fault);
}

// A JSON true reads as "True" with a capital and so is not success; only the lower-case string is.
// A missing field is a fault, not a plain false.
TEST(CircleJsonTest, SuccessIsTheTextTrueOnly) {
    struct Case {
        const char* body;
        bool success;
    } cases[] = {{R"({"success":"true"})", true},
                 {R"({"success":true})", false},
                 {R"({"success":"True"})", false},
                 {R"({"success":"false"})", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CircleJson::Success(CircleJson::Object(c.body)), c.success) << c.body;
    EXPECT_THROW(CircleJson::Success(CircleJson::Object("{}")), CircleJson::Fault);
}

TEST(CircleJsonTest, NestedRecordsAreParsedAgainAndBlankIsNone) {
    // The value of "say" is a string that itself holds JSON, so it takes a second parse to reach
    // its fields. "zan" is a space and a tab, while "bad" is an unclosed brace and must throw
    // rather than count as blank.
    const nlohmann::json object = CircleJson::Object(
        R"({"say":"{\"words\":\"hi\",\"time\":\"5\"}","zan":" \t","list":"[1,2]","bad":"{"})");
    const auto say = CircleJson::Nested(object, "say");
    ASSERT_TRUE(say);
    EXPECT_EQ(CircleJson::Text(*say, "words"), "hi");
    EXPECT_EQ(CircleJson::Long(*say, "time"), 5);
    EXPECT_FALSE(CircleJson::Nested(object, "zan")) << "blank stands for an empty record";
    EXPECT_EQ(CircleJson::Nested(object, "list")->size(), 2u);
    EXPECT_THROW(CircleJson::Nested(object, "bad"), CircleJson::Fault);
}

TEST(CircleJsonTest, MalformedDeepOrLongBodiesAreFaults) {
    // Builds balanced brackets, for example "[[]]" for depth 2; the deepest allowed level itself
    // still parses.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(CircleJson::Parse(nested(CircleJson::kMaxDepth)));
    EXPECT_THROW(CircleJson::Parse(nested(CircleJson::kMaxDepth + 1)), CircleJson::Fault);
    // Brackets inside strings do not count.
    EXPECT_NO_THROW(
        CircleJson::Parse("[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]"));
    // The last two differ in kind: one is cut off, while the other is valid JSON but not an
    // object.
    const char* bad[] = {"", "true false", "<html>busy</html>", "{\"a\":", "\"text\""};
    for (const char* body : bad) EXPECT_THROW(CircleJson::Object(body), CircleJson::Fault) << body;
    // The two quotes push the body to kMaxBody + 2 characters, over the limit although the JSON is
    // well formed.
    EXPECT_THROW(CircleJson::Parse("\"" + std::string(CircleJson::kMaxBody, 'a') + "\""), CircleJson::Fault);
}

}  // namespace
