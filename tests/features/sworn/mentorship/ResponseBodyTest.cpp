// The location service's answer as the records read it, and the report of a place as the game
// server receives it.

#include "features/sworn/mentorship/ResponseBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/circle/personal/CitysPo.h"

namespace {

// Feeds literal texts to the two parsers and checks what comes out. ResponseBody::Parse returns an
// optional: a missing or null member leaves a default inside a valid result, while a wrong type,
// broken JSON or an overlong text makes the whole result empty. Nested records are optionals too,
// so the tests check that one is present before reading it. CitysPo::XmlParse is checked for row
// order and content.
constexpr const char* kFull =
    R"({"address":"CN|P|C","content":{"address":"PC","address_detail":{"city":"C","city_code":131,)"
    R"("district":"D","province":"P","street":"S","street_number":"9"},"point":{"x":"1.5","y":"2.5"}},)"
    R"("status":0,"extra":[1,2]})";

// The text repeats the name "address" at two levels with different values, so a mix-up of the
// levels would show. The "extra" array stands for a member without a field.
TEST(ResponseBodyTest, AFullAnswerReadsEveryFieldAndSkipsMembersItDoesNotName) {
    const std::optional<ResponseBody> body = ResponseBody::Parse(kFull);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->address, "CN|P|C");
    EXPECT_EQ(body->status, 0);
    ASSERT_TRUE(body->content);
    EXPECT_EQ(body->content->address, "PC");
    ASSERT_TRUE(body->content->address_detail);
    const Address_Detail& detail = *body->content->address_detail;
    EXPECT_EQ(detail.province, "P");
    EXPECT_EQ(detail.city, "C");
    EXPECT_EQ(detail.city_code, 131);
    EXPECT_EQ(detail.district, "D");
    EXPECT_EQ(detail.street, "S");
    EXPECT_EQ(detail.street_number, "9");
    ASSERT_TRUE(body->content->point);
    // The coordinates stay text; a bare number in their place is refused, as the refusal table
    // below shows.
    EXPECT_EQ(body->content->point->x, "1.5");
    EXPECT_EQ(body->content->point->y, "2.5");
}

TEST(ResponseBodyTest, MissingOrNullMembersKeepTheirDefaults) {
    // The flags say which optional records must be present after parsing, and status is the
    // expected number, 0 where the text has none.
    struct Case {
        const char* text;
        bool content, detail, point;
        std::int32_t status;
    };
    const Case cases[] = {
        {R"({"status":101,"message":"AK error"})", false, false, false, 101},
        {R"({"content":null})", false, false, false, 0},
        {R"({"content":{"address_detail":{"city":"C"}}})", true, true, false, 0},
        {R"({"content":{"point":{"x":"1"},"address_detail":null}})", true, false, true, 0},
        {R"({})", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ResponseBody> body = ResponseBody::Parse(c.text);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->status, c.status);
        EXPECT_EQ(body->content.has_value(), c.content);
        // The detail and the point live inside the content, so without it there is nothing further
        // to read.
        if (!body->content) continue;
        EXPECT_EQ(body->content->address_detail.has_value(), c.detail);
        EXPECT_EQ(body->content->point.has_value(), c.point);
    }
    // A record that is present but incomplete fills its other fields with 0 and empty text.
    const std::optional<ResponseBody> partial =
        ResponseBody::Parse(R"({"content":{"address_detail":{"city":"C"}}})");
    EXPECT_EQ(partial->content->address_detail->city_code, 0);
    EXPECT_EQ(partial->content->address_detail->province, "");
}

TEST(ResponseBodyTest, ATextThatDoesNotReadAsTheRecordsGivesNone) {
    // Well-formed JSON, so its length is the one reason to refuse it: the letters alone number
    // kMaxBody, and the 14 characters around them take it over.
    const std::string tooLong = R"({"address":")" + std::string(ResponseBody::kMaxBody, 'a') + R"("})";
    // Type errors deep in the tree must refuse the whole text. 4294967296 is 2 to the 32nd, one
    // more than 32 bits can hold; cut to its low 32 bits it would pass as 0.
    const std::vector<std::string> texts = {
        "<html>busy</html>",
        "",
        "[1,2]",
        R"("text")",
        R"({"content":{"address_detail":{"city_code":"131"}}})",
        R"({"content":{"address_detail":{"city_code":1.5}}})",
        R"({"content":{"address_detail":{"city_code":4294967296}}})",
        R"({"content":{"point":{"x":1.5,"y":"2.5"}}})",
        R"({"content":{"point":"1.5,2.5"}})",
        R"({"content":[]})",
        R"({"status":"0"})",
        R"({"address":7})",
        R"({"content":{"address_detail":{"city":"C"})",
        tooLong,
    };
    // The message is cut to 80 characters so that the overlong text does not flood the output.
    for (const std::string& text : texts) EXPECT_FALSE(ResponseBody::Parse(text)) << text.substr(0, 80);
}

TEST(CitysPoTest, EachRowIsACityOfItsProvinceInTableOrder) {
    // Two rows share a province to show that they stay separate rows and are not merged.
    const auto rows = CitysPo::XmlParse(
        R"(<RECORDS><R id="1" province="北京市" city="北京市"/><R id="2" province="河北省" city="石家庄市"/>)"
        R"(<R id="3" province="河北省" city="唐山市"/></RECORDS>)");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].province, "河北省");
    EXPECT_EQ(rows[1].city, "石家庄市");
    EXPECT_EQ(rows[2].id, 3);
    EXPECT_EQ(rows[2].city, "唐山市");
}

}  // namespace
