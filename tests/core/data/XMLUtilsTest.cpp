/*
 * Pins down how XML text becomes records, by running small documents through XMLUtils::RapidParse
 * and the number conversions. In the list form the first record decides which attributes are
 * columns, and later records are matched to them by name; in the keyed form they are matched by
 * position. Documents that are malformed, lack the root element or nest too deeply end in
 * StaticDataError. No bundle or manager takes part, so Load is not run on these records.
 */
#include "core/data/XMLUtils.h"

#include <gtest/gtest.h>

#include "TestRecords.h"

namespace {

// Both defaults differ from 0, so a missing attribute (5 and 0.5) can be told from an empty or
// unreadable one (0).
struct NumbersPo : TableRecord<NumbersPo> {
    static constexpr StaticDataMapping Mapping{"Numbers"};
#define NUMBERS_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, count, 5) \
    COLUMN(float, rate, 0.5f)
    TABLE_COLUMNS(NUMBERS_PO_COLUMNS)
#undef NUMBERS_PO_COLUMNS
};

TEST(XMLUtilsTest, RecordsInDocumentOrderWhateverTheElementName) {
    auto records = XMLUtils::RapidParse<SampleTestPo>(
        R"(<?xml version="1.0" encoding="utf-8"?>
<RECORDS>
  <RECORD id="3" name="甲" level="10" exp="4000000000" speed="1.5" param="a|b"/>
  <row id="1" name="乙 &amp; 丙" level="-2" exp="12" speed="-0.25" param=""/>
  <!-- a comment between records -->
  <RECORD speed="2" level="4" id="2" name="丁"/>
</RECORDS>)",
        "RECORDS");
    // The <row> element counts as a record, the comment does not.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 3);
    EXPECT_EQ(records[0].name, "甲");
    EXPECT_EQ(records[0].level, 10);
    // 4000000000 would fit the column's type but is above 2147483647, and a number out of range
    // converts to 0. The 12 of the next record comes through.
    EXPECT_EQ(records[0].exp, 0) << "64-bit columns take the 32-bit conversion";
    EXPECT_FLOAT_EQ(records[0].speed, 1.5f);
    EXPECT_EQ(records[0].fixedDefault, 7);
    EXPECT_EQ(records[1].name, "乙 & 丙");
    EXPECT_EQ(records[1].level, -2);
    EXPECT_EQ(records[1].exp, 12);
    EXPECT_EQ(records[1].param, "");
    // Attribute order of later records does not matter.
    EXPECT_EQ(records[2].id, 2);
    EXPECT_EQ(records[2].level, 4);
    EXPECT_FLOAT_EQ(records[2].speed, 2.0f);
    EXPECT_EQ(records[2].name, "丁");
    EXPECT_EQ(records[0].loads, 0) << "the parse does not run Load";
}

TEST(XMLUtilsTest, TheFirstRecordFixesTheColumns) {
    // The columns are id, unknown and name. The unknown one is skipped without harm, but level="9"
    // in the second record is lost, so a table's first row has to carry each attribute that later
    // rows use.
    auto records = XMLUtils::RapidParse<SampleTestPo>(
        R"(<RECORDS><r id="1" unknown="x" name="first"/><r id="2" name="second" level="9" param="p"/></RECORDS>)",
        "RECORDS");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "second");
    EXPECT_EQ(records[1].level, 0) << "level is not a column: the first record lacks it";
    EXPECT_EQ(records[1].param, "");
}

TEST(XMLUtilsTest, MissingAndEmptyAttributes) {
    auto records = XMLUtils::RapidParse<NumbersPo>(
        R"(<RECORDS><r id="1" count="2" rate="1.25"/><r id="2"/><r id="3" count="" rate=""/></RECORDS>)",
        "RECORDS");
    ASSERT_EQ(records.size(), 3u);
    // A missing number keeps the record's default; an empty one converts to 0.
    EXPECT_EQ(records[1].count, 5);
    EXPECT_FLOAT_EQ(records[1].rate, 0.5f);
    EXPECT_EQ(records[2].count, 0);
    EXPECT_FLOAT_EQ(records[2].rate, 0.0f);
}

// No attributes in the first record means no columns at all, so id="4" and count="9" of the second
// are not read and even its id stays 0.
TEST(XMLUtilsTest, FirstRecordWithoutAttributesGivesDefaults) {
    auto records =
        XMLUtils::RapidParse<NumbersPo>(R"(<RECORDS><r/><r id="4" count="9"/></RECORDS>)", "RECORDS");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].id, 0);
    EXPECT_EQ(records[1].count, 5);
}

TEST(XMLUtilsTest, RepeatedAttributeInALaterRecordTakesTheFirst) {
    auto records = XMLUtils::RapidParse<NumbersPo>(
        R"(<RECORDS><r id="1" count="1"/><r count="2" id="2" count="3"/></RECORDS>)", "RECORDS");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].count, 2);
}

TEST(XMLUtilsTest, NumberConversions) {
    struct Case {
        const char* text;
        std::int32_t integer;
        float real;
    };
    // Both conversions read the number at the front and drop the rest, so "1.75" is 1 as an
    // integer. One leading blank or "+" is accepted, two signs are not. 2147483648 is one too many
    // for 32 bits and gives 0, while the float takes it.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {" 7", 7, 7.0f},
        {"+8", 8, 8.0f},
        {"-3", -3, -3.0f},
        {"12abc", 12, 12.0f},
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {"2147483647", 2147483647, 2147483647.0f},
        {"2147483648", 0, 2147483648.0f},
        {"1.75", 1, 1.75f},
        {"+-1", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XMLUtils::ToInt32(c.text), c.integer) << c.text;
        EXPECT_FLOAT_EQ(XMLUtils::ToFloat(c.text), c.real) << c.text;
    }
}

TEST(XMLUtilsTest, BadDocumentsRaiseTheLibraryMessage) {
    const char* documents[] = {
        "<RECORDS><r id=\"1\"></RECORDS>",
        "<RECORDS><r id=1/></RECORDS>",
        "",
        "<RECORDS",
    };
    for (const char* text : documents) {
        EXPECT_THROW(XMLUtils::RapidParse<NumbersPo>(text, "RECORDS"), StaticDataError) << text;
    }
    // Nothing here fails if no exception comes, but the loop above already requires one for this
    // same document. The message follows from </RECORDS> closing the open r without a look at its
    // name: RECORDS itself is then still open when the text ends.
    try {
        XMLUtils::RapidParse<NumbersPo>("<RECORDS><r id=\"1\"></RECORDS>", "RECORDS");
    } catch (const StaticDataError& e) {
        EXPECT_STREQ(e.what(), "unexpected end of data");
    }
    // Well-formed, but without the root asked for: that is an error, while a root without records,
    // checked last, is an empty list.
    EXPECT_THROW(XMLUtils::RapidParse<NumbersPo>("<OTHER/>", "RECORDS"), StaticDataError);
    EXPECT_THROW(XMLUtils::RapidParse<NumbersPo>(std::string(100000, '<').insert(0, "<RECORDS>"), "RECORDS"),
                 StaticDataError);
    // rapidxml goes one call deeper for each nested element, so the depth has to be limited before
    // the text reaches it, or the stack could run out.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    EXPECT_THROW(XMLUtils::RapidParse<NumbersPo>(deep, "RECORDS"), StaticDataError);
    EXPECT_TRUE(XMLUtils::RapidParse<NumbersPo>("<RECORDS></RECORDS>", "RECORDS").empty());
}

// Deep nesting is refused however it is dressed up: a "/>" or "</" that the library reads as part
// of an attribute value, a comment, CDATA or a processing instruction closes no element.
TEST(XMLUtilsTest, NestingHiddenBehindTextThatLooksLikeClosingTagsIsRefused) {
    // Each piece opens one element and closes none, so repeating it only goes deeper. A depth
    // count that took the hidden "/>" or "</a>" for a real end would stay low and let the text
    // through.
    const std::pair<const char*, const char*> levels[] = {
        {"<a v=\"/>\">", "attribute value with />"},
        {"<a v='</a>'>", "attribute value with </a>"},
        {"<a><!-- </a> -->", "comment with </a>"},
        {"<a><![CDATA[</a>]]>", "CDATA with </a>"},
        {"<a><?pi </a> ?>", "processing instruction with </a>"},
        {"<a\n>", "blank before >"},
    };
    for (const auto& [level, what] : levels) {
        std::string deep = "<RECORDS>";
        for (int i = 0; i < 100000; ++i) deep += level;
        EXPECT_THROW(XMLUtils::RapidParse<NumbersPo>(deep, "RECORDS"), StaticDataError) << what;
    }
    // As deep as allowed, with the same dressing, still parses.
    std::string allowed = "<RECORDS><r id=\"1\" count=\"2\"/>";
    // Each level is closed again below. Only direct children of the root are records, so the
    // result is the r and the outermost a; the 249 inside it are not counted.
    for (int i = 0; i < 250; ++i) allowed += "<a v=\"/>\"><!-- </a> -->";
    for (int i = 0; i < 250; ++i) allowed += "</a>";
    allowed += "</RECORDS>";
    auto records = XMLUtils::RapidParse<NumbersPo>(allowed, "RECORDS");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].count, 2);
}

namespace {

// A column read from an attribute of another name, and one with its own default.
struct RenamedPo : TableRecord<RenamedPo> {
// The third argument is the default and may be empty, which leaves keyId at 0; the fourth is the
// attribute to read.
#define RENAMED_PO_COLUMNS(COLUMN)         \
    COLUMN(std::int32_t, keyId, , "KeyID") \
    COLUMN(std::int32_t, level, 3, "Lv")   \
    COLUMN(std::string, title)
    TABLE_COLUMNS(RENAMED_PO_COLUMNS)
#undef RENAMED_PO_COLUMNS
};

}  // namespace

TEST(XMLUtilsTest, AColumnCanReadAnAttributeOfAnotherName) {
    EXPECT_EQ(RenamedPo{}.level, 3);
    EXPECT_EQ(RenamedPo{}.keyId, 0);
    // Fields are found by attribute name, not by member name. That is why keyId="5" in the first
    // record does not replace the 1001 from KeyID.
    EXPECT_EQ(RenamedPo::Fields().Find("keyId"), nullptr);
    ASSERT_NE(RenamedPo::Fields().Find("KeyID"), nullptr);
    auto records = RenamedPo::XmlParse(
        R"(<RECORDS><r id="1" KeyID="1001" keyId="5" Lv="7" title="t"/><r id="2" KeyID="9"/></RECORDS>)");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].keyId, 1001);
    EXPECT_EQ(records[0].level, 7);
    EXPECT_EQ(records[0].title, "t");
    EXPECT_EQ(records[1].keyId, 9);
    EXPECT_EQ(records[1].level, 3) << "a missing number keeps the record's default";
}

TEST(XMLUtilsTest, KeyedParseReadsByPosition) {
    auto records = XMLUtils::RapidParse<NumbersPo>(
        R"(<RECORDS><r id="10" count="1" rate="0.5"/><r id="20" rate="2" count="3"/></RECORDS>)", "RECORDS",
        "id");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.at(10).count, 1);
    // By position: the second attribute fills `count` whatever its name.
    EXPECT_EQ(records.at(20).count, 2);
    // The third attribute is named count, but the first record has rate at that place.
    EXPECT_FLOAT_EQ(records.at(20).rate, 3.0f);

    // Both records have id 10, yet no key repeats, because the keys are the counts 1 and 2.
    auto byCount = XMLUtils::RapidParse<NumbersPo>(
        R"(<RECORDS><r id="10" count="1"/><r id="10" count="2"/></RECORDS>)", "RECORDS", "count");
    EXPECT_EQ(byCount.size(), 2u);
    // No attribute is called "nothing", so the first attribute serves as the key, here id with 10.
    auto byFirst =
        XMLUtils::RapidParse<NumbersPo>(R"(<RECORDS><r id="10" count="1"/></RECORDS>)", "RECORDS", "nothing");
    EXPECT_EQ(byFirst.count(10), 1u);

    // A repeated key fails the whole parse instead of keeping one of the records; the list form
    // has no such rule. ADD_FAILURE is reached only if nothing was thrown.
    try {
        XMLUtils::RapidParse<NumbersPo>(R"(<RECORDS><r id="1"/><r id="1"/></RECORDS>)", "RECORDS", "id");
        ADD_FAILURE() << "a repeated key must fail";
    } catch (const StaticDataError& e) {
        EXPECT_STREQ(e.what(), "找不到key");
    }
}

TEST(XMLUtilsTest, Utf8Bytes) {
    const std::string text = "静态数据";
    EXPECT_EQ(XMLUtils::UTF8ByteArrayToString(XMLUtils::StringToUTF8ByteArray(text)), text);
    // One character but two bytes in UTF-8: the array counts bytes.
    EXPECT_EQ(XMLUtils::StringToUTF8ByteArray("é").size(), 2u);
}

}  // namespace
